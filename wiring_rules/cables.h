// Wireway area for cables: the total of size × number over the cable rows, and the
// cross-section a conduit, ducting or trunking needs for it at its fill percentage.
// The precision of every step is part of the result: see cables.cpp. The examples
// under each function are checked as written by tests/sizing/header_examples_test.cpp;
// they leave out the number format, the point.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "numbers/number_format.h"
#include "numbers/number_types.h"
#include "wiring_rules/rows.h"

namespace sizing {

struct WirewayKind {
  std::string_view item;     // as the wireway selector lists it
  int fill_percentage;       // share of the cross-section the cables may take
  std::string_view caption;  // caption of the result
};

inline constexpr std::array<WirewayKind, 3> kWirewayKinds = {{
    {"Conduit", 40, "Conduit size in mm square"},
    {"Ducting", 35, "Ducting size in mm square"},
    {"Trunking", 45, "Trunking size in mm square"},
}};

class CableList;
class KnownDiameters;
struct CableSize;

// The size texts a sum reads beyond areas: outside diameters ("d17.02") and, with a
// list, its entries ("@SWA 4 3c"), as cable_size.h reads them. Without it (the window)
// a size text is an area and nothing else.
struct CableSizeForms {
  const CableList* list = nullptr;
  // The diameters a caller of many sums has read before; null: each is worked out anew.
  KnownDiameters* known_diameters = nullptr;
};

// A row the sum has just added, as it read it.
struct AddedCableRow {
  int row = 0;
  const CableSize& size;  // an area text without size forms: the area alone
  Real number;
  double running_total;  // after the row
};

// Told each time the sum has added a row, so that a caller can show the sum's own
// rounding row by row, or look at each cable, without reading the rows again.
using CableRowAdded = std::function<void(const AddedCableRow& added)>;

// Whether a sum reads the row at all: a row with an empty size or number text is
// skipped, as in a form whose rows are mostly left empty.
inline bool SummedRow(const RowTexts& row) { return !row.size.empty() && !row.amount.empty(); }

// Rows in order, their texts written in the format; a row that is not a SummedRow is
// skipped unread. The size is read before the number. Throws EConvertError for an unreadable text
// and EOverflow when a product leaves the Real range or the total the double range; the failure's
// AtFault() names the row and the field (kSize or kAmount; an overflow is placed at the size of the
// row whose product or running total overflowed). Examples, rows as {size, number}:
//   SumCables({"2.5", "3"})                →  7.5
//   SumCables({"10", ""}, {"2.5", "3"})    →  7.5
//   SumCables({"abc", ""}, {"2.5", "3"})   →  7.5
//   SumCables({"abc", "2"})                →  EConvertError
//   SumCables({"1E200", "1E200"})          →  EOverflow
// With size forms, a size text in one of them gives its area and fails as cable_size.h
// says, placed at the row's size.
double SumCables(const CableRows& rows, NumberFormat format,
                 const CableRowAdded& row_added = nullptr,
                 const CableSizeForms* size_forms = nullptr);
double SumCables(std::span<const RowTexts> rows, NumberFormat format,
                 const CableRowAdded& row_added = nullptr,
                 const CableSizeForms* size_forms = nullptr);

// Cross-section in mm² for the total at the fill percentage of kind 0, 1 or 2,
// truncated to two decimals. Throws EOverflow beyond the double range (placed in no
// row: the total is no row's), and std::out_of_range for another kind.
//   WirewayArea(7.5, 0)     →  18.75      (conduit, 40 %)
//   WirewayArea(7.5, 1)     →  21.42      (ducting, 35 %)
//   WirewayArea(7.5, 2)     →  16.66      (trunking, 45 %)
//   WirewayArea(0.7, 1)     →  1.99
//   WirewayArea(-7.5, 0)    →  -18.75
//   WirewayArea(0.001, 0)   →  0
//   WirewayArea(1E308, 0)   →  EOverflow
double WirewayArea(double total, int kind);

// A total whose size is at most this has a wireway area within the double range, for
// callers that look for the first running total out of range without working out the
// area of each: the area is about total × 100 / fill percentage, so only a total beyond
// half of fill percentage / 100 × the largest double can leave the range.
double LargestTotalSurelyInRange(int kind);

// Whether an area is shown: every area but zero (of either sign) and NaN.
//   WirewayAreaShown(0.01)   →  true
//   WirewayAreaShown(-0)     →  false
bool WirewayAreaShown(double area);

}  // namespace sizing
