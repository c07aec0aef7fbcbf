#include "wiring_rules/circle_area.h"

#include "numbers/number_text.h"
#include "numbers/overflow_checks.h"

namespace sizing {

// Dividing by 4 and multiplying by 1/4 have the same exact result and so round
// alike; the multiplication is the cheaper of the two.
Real CircleArea(Real diameter) {
  constexpr Real kQuarter = Real::FromBits(Real::kExponentBias - 2, Real::kIntegerBit);
  Real x = CheckedForOverflow(diameter * diameter);
  x = x * kQuarter;
  return CheckedForOverflow(x * kPi);
}

Real CutToHundredths(Real area) {
  Real x = CheckedForOverflow(area * 100);
  x = WholePart(x);
  return x / 100;
}

Real CircleAreaInHundredths(Real diameter) { return CutToHundredths(CircleArea(diameter)); }

}  // namespace sizing
