// Where the cables of a run lie in a wireway's cross-section, for drawing it: the
// largest first (equal ones in row order), each at the lowest place it can take,
// then the leftmost, resting on the floor, a wall or cables placed before it,
// overlapping none of them and inside the wireway. Coordinates are in mm with the
// origin at the top left corner of the inside's bounding box and y growing
// downwards (a round inside of diameter D has its centre at (D / 2, D / 2)).
//
// Every step is rounded to a Real, with + − × ÷ and √ only, so the coordinates are
// the same to the last bit on every processor. For a cable of radius r = d / 2:
//   walls      x = r and x = W − r, floor y = H − r, ceiling y = r
//   round      its centre within q = D / 2 − r of (D / 2, D / 2); the lowest such
//              point (D / 2, D / 2 + q)
//   on cable i (centre (xi, yi), radius ri): centre at ρ = r + ri from it
//   a line x = X and cable i: h = √(ρ × ρ − dx × dx), dx = X − xi; y = yi ± h
//                             (the same across for a line y = Y); none when |dx| > ρ
//   two circles (cable i and cable j, or the round inside and cable i), c2 − c1 =
//   (dx, dy), dd = dx × dx + dy × dy:
//              t = (dd + (ρ1 × ρ1 − ρ2 × ρ2)) / (dd × 2), k = √(ρ1 × ρ1 / dd − t × t)
//              (k × k down to −2^-50 taken as 0: a touch that rounding pushed apart),
//              centre (x1 + t × dx ∓ k × dy, y1 + t × dy ± k × dx); none when |dx|
//              or |dy| > ρ1 + ρ2, or dd = 0
// These are all the places where a cable can rest; each is checked, and the lowest,
// then the leftmost, that passes is taken. Places whose heights differ by no more
// than the allowance e below count as equally low.
//
// The check, the same for every place taken and for PlacementHolds, with
// e = 2^-50 × the larger side of the bounding box (under 10^-13 mm for 100 mm), which
// takes up the rounding of the places worked out as touching:
//   rectangular    r <= x <= W − r and r <= y <= H − r
//   round          q >= 0 and (x − D / 2)² + (y − D / 2)² <= (q + e)²
//   two cables     (xi − xj)² + (yi − yj)² >= (ri + rj − e)²
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "numbers/number_types.h"
#include "wiring_rules/wireway_fit.h"

namespace sizing {

struct CableToPlace {
  Real diameter;  // mm, above 0
  int row = 0;
};

struct PlacedCable {
  Real x;  // centre
  Real y;
  Real radius;
  int row = 0;
};

struct CablePlacement {
  std::vector<PlacedCable> placed;       // in the order they were placed
  std::vector<CableToPlace> not_placed;  // in the order they were tried
};

// The cables in row order; an inside read by InsideSizeOf.
CablePlacement PlaceCables(const InsideSize& inside, std::span<const CableToPlace> cables);

// Whether every cable lies inside and no two overlap, by the check above.
bool PlacementHolds(const InsideSize& inside, std::span<const PlacedCable> placed);

// What stands in for the cables a drawing could not place.
//   NotPlacedWords(2)  →  "2 cables could not be placed in the drawing; the fill rule
//                          decides whether they fit"
std::string NotPlacedWords(std::size_t count);

}  // namespace sizing
