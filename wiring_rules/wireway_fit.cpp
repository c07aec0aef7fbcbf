#include "wiring_rules/wireway_fit.h"

#include <cstdint>
#include <string>

#include "numbers/number_text.h"
#include "numbers/overflow_checks.h"
#include "wiring_rules/circle_area.h"

namespace sizing {
namespace {

constexpr std::string_view kTimesSign = "\xC3\x97";  // ×, U+00D7 in UTF-8

// What a text that is not a size is told: the forms of InsideSizeOf, or for a round
// size given on its own, that it is one number.
constexpr std::string_view kNotASize =
    "is not a size in mm: a round wireway's inside diameter such as 17, or a rectangular "
    "one's inside width x height such as 50x50";
constexpr std::string_view kNotADiameter =
    "is not a round wireway's inside diameter in mm: one number such as 17";

[[noreturn]] void RefuseInsideSize(std::string_view text, std::string_view why,
                                   InsideDimension at_fault = InsideDimension::kWhole) {
  throw EInsideSizeError("The inside size '" + std::string(text) + "' " + std::string(why),
                         at_fault);
}

// One dimension of the inside size: a readable number above 0.
Real Dimension(std::string_view whole_text, std::string_view number_text,
               std::string_view not_a_size, InsideDimension dimension, NumberFormat format) {
  Real value;
  try {
    value = TextToReal(number_text, format);
  } catch (const EConvertError&) {
    RefuseInsideSize(whole_text, not_a_size, dimension);
  }
  if (!(value > 0)) RefuseInsideSize(whole_text, "must be above 0 mm", dimension);
  return value;
}

InsideSize WithArea(InsideSize size, std::string_view text) {
  if (InsideArea(size).IsZero()) RefuseInsideSize(text, "is too small: its area comes out as 0");
  return size;
}

InsideSize Round(std::string_view diameter, std::string_view not_a_size, NumberFormat format) {
  InsideSize size;
  size.shape = InsideShape::kRound;
  size.diameter = Dimension(diameter, diameter, not_a_size, InsideDimension::kDiameter, format);
  return WithArea(size, diameter);
}

InsideSize Rectangular(std::string_view text, std::string_view width, std::string_view height,
                       NumberFormat format) {
  InsideSize size;
  size.shape = InsideShape::kRectangular;
  size.width = Dimension(text, width, kNotASize, InsideDimension::kWidth, format);
  size.height = Dimension(text, height, kNotASize, InsideDimension::kHeight, format);
  return WithArea(size, text);
}

}  // namespace

InsideSize InsideSizeOf(std::string_view text, NumberFormat format) {
  std::size_t times = text.find('x');
  std::size_t sign_length = 1;
  if (times == std::string_view::npos) {
    times = text.find(kTimesSign);
    sign_length = kTimesSign.size();
  }
  if (times == std::string_view::npos) return Round(text, kNotASize, format);
  return Rectangular(text, text.substr(0, times), text.substr(times + sign_length), format);
}

InsideSize RoundInsideSizeOf(std::string_view diameter, NumberFormat format) {
  return Round(diameter, kNotADiameter, format);
}

InsideSize RectangularInsideSizeOf(std::string_view width, std::string_view height,
                                   NumberFormat format) {
  return Rectangular(std::string(width) + "x" + std::string(height), width, height, format);
}

Real InsideArea(const InsideSize& size) {
  if (size.shape == InsideShape::kRound) return CircleArea(size.diameter);
  return CheckedForOverflow(size.width * size.height);
}

// In a normal Real of 1 or more the whole part and the fraction lie side by side in
// the significand: the fraction against one half decides, the whole part's last bit
// settles a tie, and a step up that carries out of the significand is the next power
// of two. Below 1 only a magnitude above one half goes away from zero; the rest (zeros,
// denormals, 2^63 and more, infinities, NaNs) comes out as WholePart gives it.
Real NearestWhole(Real value) {
  const int exponent = value.BiasedExponent() - Real::kExponentBias;  // of the integer bit
  if (value.Class() != RealClass::kNormal || exponent < -1 || exponent >= 63) {
    return WholePart(value);
  }
  if (exponent == -1) {
    const bool above_half = value.significand() > Real::kIntegerBit;
    return above_half ? Real(value.SignBit() ? -1 : 1) : WholePart(value);
  }
  const std::uint64_t unit = std::uint64_t{1} << (63 - exponent);
  const std::uint64_t fraction = value.significand() & (unit - 1);
  std::uint64_t whole = value.significand() & ~(unit - 1);
  const std::uint64_t half = unit >> 1;
  if (fraction > half || (fraction == half && (whole & unit) != 0)) {
    whole += unit;
    if (whole == 0) {
      return Real::FromBits(static_cast<std::uint16_t>(value.sign_exponent() + 1),
                            Real::kIntegerBit);
    }
  }
  return Real::FromBits(value.sign_exponent(), whole);
}

PreparedInside PrepareInside(const InsideSize& size) {
  const Real area = InsideArea(size);
  const Real hundredths = NearestWhole(CheckedForOverflow(area * 100));
  return {area, hundredths, hundredths / 100};
}

WirewayFit CheckFit(const InsideSize& size, double total, double minimum_area,
                    int fill_percentage) {
  return CheckFit(PrepareInside(size), total, minimum_area, fill_percentage);
}

WirewayFit CheckFit(const PreparedInside& inside, double total, double minimum_area,
                    int fill_percentage) {
  const Real inside_area = inside.area;
  if (inside_area.IsZero()) throw EZeroDivide();  // InsideSizeOf refuses such sizes
  const Real inside_hundredths = inside.hundredths;
  const Real minimum_hundredths = NearestWhole(Real(minimum_area) * 100);

  WirewayFit fit;
  fit.inside_area = inside.shown;
  Real x = CheckedForOverflow(Real(total) / inside_area);
  x = CheckedForOverflow(x * 100);
  x = CheckedForOverflow(x * 100);
  fit.fill = WholePart(x) / 100;
  fit.fits = inside_hundredths >= minimum_hundredths;
  if (fit.fits) {
    x = CheckedForOverflow(inside_hundredths - minimum_hundredths);
    x = CheckedForOverflow(x * fill_percentage);
    x = x / 100;
    fit.room = WholePart(x) / 100;
  } else {
    fit.short_by = CheckedForOverflow(minimum_hundredths - inside_hundredths) / 100;
  }
  return fit;
}

}  // namespace sizing
