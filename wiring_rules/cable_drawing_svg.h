// A run's cross-section drawing as a standalone SVG document: the inside's outline
// and each placed cable as a circle, to scale. The user unit is the millimetre, the
// view box the inside's bounding box (origin at its top left corner, y downwards,
// as the placement's coordinates), and the document is as wide and high in mm, so
// it prints at 1:1. Numbers are written by RealToText with "." whatever the decimal
// separator in force; the document holds no text but numbers.
#pragma once

#include <span>
#include <string>

#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

namespace sizing {

// The inside is one <circle> or <rect> with class="inside"; each cable, in the
// order given, a <circle cx cy r> with its row number in data-row.
std::string CableDrawingSvg(const InsideSize& inside, std::span<const PlacedCable> placed);

}  // namespace sizing
