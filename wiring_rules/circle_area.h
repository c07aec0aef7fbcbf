// The cross-section of a circle from its diameter, in the steps the conduit area
// takes: one place for π and for the order of rounding, shared by the conduit table,
// a cable given by its outside diameter and a round wireway's inside area.
#pragma once

#include "numbers/number_types.h"

namespace sizing {

// π rounded to a Real: C90FDAA22168C235 hexadecimal × 2^-62.
inline constexpr Real kPi = Real::FromBits(0x4000, 0xC90FDAA22168C235);

// x = d × d, x = x / 4, x = x × π, each rounded to a Real. Throws EOverflow when a
// step leaves the Real range.
//   CircleArea(2)   →  3.14159265358979     (π)
Real CircleArea(Real diameter);

// x = area × 100, x = WholePart(x), x = x / 100, each rounded to a Real: cut, never
// rounded, to two decimals. Throws EOverflow when area × 100 leaves the Real range.
//   CutToHundredths(314.159)   →  314.15
//   CutToHundredths(-2.999)    →  -2.99
Real CutToHundredths(Real area);

// The area of a circle of that diameter in mm², cut to two decimals: CircleArea,
// then CutToHundredths.
//   CircleAreaInHundredths(20)      →  314.15
//   CircleAreaInHundredths(17.02)   →  227.51
Real CircleAreaInHundredths(Real diameter);

}  // namespace sizing
