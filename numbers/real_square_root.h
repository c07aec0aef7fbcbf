// The square root of a Real, rounded once to a Real as the x87's fsqrt rounds it
// (to nearest, ties to even, on 64 bits) and raising the flags it raises with every
// fault masked. Integer arithmetic only, like the four operations of the Real, so
// the same bits on every processor.
#pragma once

#include "numbers/extended_real.h"

namespace sizing {

// The root of +0 is +0 and of −0 is −0; of +∞, +∞; a NaN comes back quiet. A value
// below 0 (−∞ and negative denormals included) or an encoding the x87 refuses gives
// the default NaN and raises invalid; a root that is not exact raises inexact.
Real SquareRoot(Real value, RealExceptions& raised);

//   SquareRoot(6.25)   →  2.5
//   SquareRoot(2)      →  1.41421356237309505 (the Real nearest √2)
Real SquareRoot(Real value);

}  // namespace sizing
