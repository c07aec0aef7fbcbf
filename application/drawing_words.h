// The words that go with a run's cross-section drawing wherever it is shown: the text
// that stands for the drawing for a reader who cannot see it, the legend's sizes, and
// what stands where a conductor run's drawing would be.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_format.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/rows.h"
#include "wiring_rules/wireway_fit.h"

namespace calc {

// A conductor's size is the cross-section of its metal alone: how wide it is over its
// insulation, and so how it lies, is not known.
inline constexpr std::string_view kConductorsNotDrawn =
    "Conductor runs are not drawn: the program knows no conductor diameters.";

// The drawing in words: the cables drawn, the wireway by its inside size and kind, and
// the fill as the check shows it (`fill`, already written in the format). Numbers are
// written in the format.
//   DrawingWords(4, InsideSizeOf("50x50"), 2, "28.1", '.')
//     →  "4 cables drawn in a 50 × 50 mm trunking, fill 28.1 %"
//   DrawingWords(1, InsideSizeOf("80"), 0, "9.5", '.')
//     →  "1 cable drawn in an 80 mm conduit, fill 9.5 %"
std::string DrawingWords(std::size_t drawn, const sizing::InsideSize& inside, int wireway_kind,
                         std::string_view fill, sizing::NumberFormat format);

// A row's size as the legend gives it, from the size text the rules read: "35 mm²"
// for an area, "Ø 17.02 mm" for an outside diameter ("d17.02" or "Ø17.02"), the
// entry's name for a cable of the user's list ("@SWA 4 3c" gives "SWA 4 3c").
// Numbers stand as they were typed.
std::string SizeAsGiven(std::string_view size_text);

// The legend's columns.
inline constexpr std::string_view kLegendRowCaption = "row";
inline constexpr std::string_view kLegendSizeCaption = "cable size";
inline constexpr std::string_view kLegendNumberCaption = "number";

// One line of the legend: a row with cables in the drawing, its tone (an index into
// sizing::kCableTones), its size as given and how many cables it has, drawn or not.
struct LegendLine {
  int row = 0;
  std::size_t tone = 0;
  std::string size;
  std::size_t cables = 0;
};

// The legend of a placement, in row order; `rows` are the run's rows, row n (from 1)
// the nth, as the placement's cables name them.
std::vector<LegendLine> DrawingLegend(const sizing::CablePlacement& placement,
                                      std::span<const sizing::RowTexts> rows);

}  // namespace calc
