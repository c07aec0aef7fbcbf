// Whether the cables of a run fit a wireway of a given inside size, how full it is,
// and how much cable cross-section it still takes. Every operation rounds to a Real;
// the rounding points are part of the result:
//   inside area W_A  round: x = D × D, x = x / 4, x = x × π (CircleArea);
//                    rectangular: x = W × H
//   W_h, A_h         the inside area and the minimum area in hundredths of mm², as they
//                    are shown: x × 100, then to the nearest whole number, ties to even
//   fits             W_h >= A_h, so an inside area shown equal to the minimum fits
//   fill             WholePart((T / W_A) × 100 × 100) / 100, percent of the inside area
//   room             WholePart((W_h − A_h) × p / 100) / 100 mm² of cable still to add
//   short by         (A_h − W_h) / 100 mm² of inside area missing
// The examples are checked as written by tests/sizing/header_examples_test.cpp; they
// leave out the number format, the point.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "numbers/errors.h"
#include "numbers/number_format.h"
#include "numbers/number_types.h"

namespace sizing {

// The part of an inside size a failure is about: the size as a whole (a text that is
// no size, an area of 0), or one number of a size given in fields apart.
enum class InsideDimension { kWhole, kDiameter, kWidth, kHeight };

// An inside size that cannot be used: not readable as a size, or not above 0 mm.
class EInsideSizeError : public Exception {
 public:
  explicit EInsideSizeError(std::string message, InsideDimension at_fault = InsideDimension::kWhole)
      : Exception(std::move(message)), dimension_at_fault_(at_fault) {}
  InsideDimension DimensionAtFault() const noexcept { return dimension_at_fault_; }

 private:
  InsideDimension dimension_at_fault_;
};

enum class InsideShape { kRound, kRectangular };

struct InsideSize {
  InsideShape shape = InsideShape::kRound;
  Real diameter;  // round
  Real width;     // rectangular
  Real height;    // rectangular
};

// "17" is a round inside diameter, "50x50" (or "50×50") a rectangular width × height,
// in mm, read in the number format; blanks around the numbers are
// allowed. Throws EInsideSizeError naming the text when it is not such a size, a
// number in it is not above 0 or its area comes out as 0, and EOverflow when the
// area leaves the Real range.
InsideSize InsideSizeOf(std::string_view text, NumberFormat format);

// The same for a shape chosen beforehand, its numbers given apart as a form's fields
// give them: a round inside diameter is one number ("50x50" is refused), a rectangular
// size a width and a height. A message quotes the size as InsideSizeOf reads it ("17",
// "50xabc"), and the failure names the number at fault.
InsideSize RoundInsideSizeOf(std::string_view diameter, NumberFormat format);
InsideSize RectangularInsideSizeOf(std::string_view width, std::string_view height,
                                   NumberFormat format);

// The inside area W_A in mm², not cut. Throws EOverflow beyond the Real range.
//   InsideArea(InsideSizeOf("17"))          →  226.980069221863
//   InsideArea(InsideSizeOf("37.5×25.4"))   →  952.5
Real InsideArea(const InsideSize& size);

// Nearest whole number, ties to even, of a Real, as a Real: exact in every case.
//   NearestWhole(2.5)    →  2
//   NearestWhole(3.5)    →  4
//   NearestWhole(-2.5)   →  -2
//   NearestWhole(2.51)   →  3
Real NearestWhole(Real value);

// The inside area and its hundredths, worked out once for every check against the
// same wireway.
struct PreparedInside {
  Real area;        // W_A
  Real hundredths;  // W_h
  Real shown;       // W_h / 100
};

// Throws EOverflow beyond the Real range.
PreparedInside PrepareInside(const InsideSize& size);

struct WirewayFit {
  Real inside_area;  // W_h / 100, as shown
  Real fill;         // percent of the inside area the cables take
  bool fits = false;
  Real room;      // fits: mm² of cable cross-section that can still be added
  Real short_by;  // does not fit: mm² of inside area missing
  // The room, or the shortfall as a negative number, as one column shows it.
  Real RoomOrShortfall() const { return fits ? room : -short_by; }
};

// The check for a run's cable total T (a double), its minimum area A (the wireway
// area, a double) at fill percentage p. Throws EOverflow when a step leaves the Real
// range (EZeroDivide for an inside area of 0, which InsideSizeOf never gives).
//   CheckFit(InsideSizeOf("50x50"), 33.5, 95.71, 35)  →  "fits 2500, fill 1.34, room 841.5"
//   CheckFit(InsideSizeOf("17"), 90.8, 227, 40)  →  "short 226.98, fill 40, short by 0.02"
WirewayFit CheckFit(const InsideSize& size, double total, double minimum_area, int fill_percentage);
// The same for an inside size prepared once for many checks.
WirewayFit CheckFit(const PreparedInside& inside, double total, double minimum_area,
                    int fill_percentage);

}  // namespace sizing
