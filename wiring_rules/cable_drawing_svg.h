// A run's cross-section drawing as a standalone SVG document: the inside's outline
// with its dimensions, and each placed cable as a filled circle marked with its row
// number, to scale. The user unit is the millimetre with the origin at the top left
// corner of the inside's bounding box and y downwards, as the placement's
// coordinates; the view box is that bounding box widened by a band above and to the
// left for the dimensions, and the document is as wide and high in mm, so it prints
// at 1:1. Attributes are written by RealToText with "." whatever the decimal
// separator; the dimensions the reader sees are written in the format given. The
// document holds no text but numbers: row numbers and dimensions.
//
// Its look is given by presentation attributes alone, so that it looks right on its
// own, and a page that shows it inline overrides any of them from its style sheet
// by class (a style element or attribute would need a page's content policy to
// allow inline styles):
//   class="inside"      the inside's outline, one <circle> or <rect>
//   class="dimension"   the dimension lines and their numbers
//   class="cable tone-K"     each cable's <circle>, with data-row
//   class="row-label tone-K" the row number on it
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "numbers/number_format.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

namespace sizing {

// How the cables of one row are told apart from the others: a fill and the colour of
// the row number written on it. The fills' grey levels lie well apart, so the rows
// stay apart in greyscale print, and each label keeps a contrast of 4.5:1 or more.
struct CableTone {
  std::string_view fill;
  std::string_view label;
};

inline constexpr std::array<CableTone, 6> kCableTones = {{
    {"#ffe680", "#1b1d21"},
    {"#8fd19e", "#1b1d21"},
    {"#e8894f", "#1b1d21"},
    {"#3f6fb8", "#ffffff"},
    {"#743a86", "#ffffff"},
    {"#1f1f1f", "#ffffff"},
}};

// The tone of the cables of row `row` (from 1), an index into kCableTones: rows take
// the tones in turn and start again after the last.
std::size_t ToneOfRow(int row);

// The inside's dimensions as the drawing writes them, in the format: "50 mm" for a
// width or height, "Ø 25 mm" for a round inside's diameter; or for a number already
// written.
std::string DimensionText(Real millimetres, NumberFormat format);
std::string DiameterText(Real millimetres, NumberFormat format);
std::string DimensionText(std::string_view number);
std::string DiameterText(std::string_view number);

// The inside, then each cable in the order given, then the row numbers; the
// dimensions written in `shown`.
std::string CableDrawingSvg(const InsideSize& inside, std::span<const PlacedCable> placed,
                            NumberFormat shown = {});

}  // namespace sizing
