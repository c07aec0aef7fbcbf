// Whether a round cable can go into a wireway at all, whatever the areas say: it
// must pass the inside's narrowest dimension m, the diameter D of a round inside
// or the smaller of the width W and height H of a rectangular one. Every step is
// rounded to a Real:
//   given by diameter d   passes when d <= m
//   given as an area a    passes when a <= x, x = m × m, x = x / 4, x = x × π
//                         (CircleArea: the one π, not cut to two decimals)
//   its diameter          d, or for an area x = a / π, x = √x, x = x × 2
#pragma once

#include <string>

#include "numbers/number_format.h"
#include "numbers/number_types.h"
#include "wiring_rules/cable_size.h"
#include "wiring_rules/wireway_fit.h"

namespace sizing {

enum class CableGivenBy { kDiameter, kArea };

struct RoundCable {
  CableGivenBy given_by = CableGivenBy::kDiameter;
  Real size;  // the outside diameter in mm, or the cross-section in mm²
};

// An outside diameter or a list entry is given by its diameter, an area by itself.
RoundCable RoundCableOf(const CableSize& size);

// m: D, or the smaller of W and H.
Real NarrowestInside(const InsideSize& inside);

// Throws EOverflow only where InsideArea would for the same inside.
bool CablePasses(const InsideSize& inside, const RoundCable& cable);

// What the cables are checked against, worked out once for a reader of many runs.
struct PassBounds {
  Real narrowest;    // m
  Real circle_area;  // CircleArea(m)
};
PassBounds PassBoundsOf(const InsideSize& inside);
bool CablePasses(const PassBounds& bounds, const RoundCable& cable);

// The diameter of the cable, or of the round cable of its area.
Real CableDiameter(const RoundCable& cable);

// The inside as the refusal names it, by its narrowest dimension: the diameter of
// a round inside; of a rectangular one the height when it is no wider than high,
// or else the width. Numbers are written in `format`.
//   InsideWords(InsideSizeOf("20"), '.')       →  "an inside diameter of 20 mm"
//   InsideWords(InsideSizeOf("100x10"), '.')   →  "an inside 10 mm high"
//   InsideWords(InsideSizeOf("7,5x60"), ',')   →  "an inside 7,5 mm wide"
std::string InsideWords(const InsideSize& inside, NumberFormat format);

// Why a cable does not pass, by its diameter (CableDiameter).
//   NotPassingWords(InsideSizeOf("100x10"), {kDiameter, 12}, '.')
//     →  "a cable 12 mm across does not pass an inside 10 mm high"
std::string NotPassingWords(const InsideSize& inside, const RoundCable& cable, NumberFormat format);

}  // namespace sizing
