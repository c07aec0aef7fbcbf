/*
 * Works out a circle's area as d × d / 4 × π, checking each multiplication for overflow.
 */
#include "sizing/circle_area.h"

#include "sizing/number_text.h"
#include "sizing/overflow_checks.h"

namespace sizing {

Real CircleArea(Real diameter) {
  Real x = CheckedForOverflow(diameter * diameter);
  x = x / 4;
  return CheckedForOverflow(x * kPi);
}

Real CutToHundredths(Real area) {
  Real x = CheckedForOverflow(area * 100);
  // Cuts rather than rounds: 31415.9… keeps 31415, giving 314.15.
  x = WholePart(x);
  return x / 100;
}

Real CircleAreaInHundredths(Real diameter) { return CutToHundredths(CircleArea(diameter)); }

}  // namespace sizing
