// The overflow fault of the sizing arithmetic: a rounded result beyond the range of
// its destination, a Real or a double. The arithmetic does not trap; an infinity
// right after the rounding that can produce one, from finite operands, is the fault.
#pragma once

#include <cmath>

#include "numbers/errors.h"
#include "numbers/number_types.h"

namespace sizing {

inline Real CheckedForOverflow(Real rounded) {
  if (rounded.IsInfinite()) throw EOverflow();
  return rounded;
}

inline double CheckedForOverflow(double rounded) {
  if (std::isinf(rounded)) throw EOverflow();
  return rounded;
}

// Rounds a Real to double, raising the overflow fault when it leaves the double range.
inline double RoundToDouble(Real value) { return CheckedForOverflow(static_cast<double>(value)); }

}  // namespace sizing
