// Multiplying or dividing a Real by a power of ten in the three rounded steps that
// both reading and writing Reals use, so that the two agree digit for digit.
#pragma once

#include "numbers/number_types.h"

namespace sizing {

// v × 10^k for k > 0, v / 10^|k| for k < 0; each step rounded to a Real.
// A division by 10^5120 or more gives 0 at once (with the sign of v).
Real ScaleByPowerOfTen(Real v, int k);

}  // namespace sizing
