// Pulling guidance, not part of the fill rule: three cables of one diameter d in a
// round inside of diameter D can wedge across each other when pulled round a bend
// if D / d (rounded to a Real) lies from 2.8 to 3.2, both included, each bound the
// Real nearest it. The words show D / d to two decimals, to the nearest and ties to
// even as the fit check shows its areas (NearestWhole of x × 100, then / 100).
#pragma once

#include <span>
#include <string>

#include "numbers/number_format.h"
#include "numbers/number_types.h"
#include "wiring_rules/wireway_fit.h"

namespace sizing {

// The advice for the cables of a run, one diameter per cable (CableDiameter), or
// an empty text: the inside is not round, the run has not exactly three cables, or
// their diameters differ. Numbers are written in `format`.
//   JamAdvisory(InsideSizeOf("25"), {8.6, 8.6, 8.6}, '.')
//     →  "three cables of 8.6 mm in 25 mm can jam when pulled round a bend
//         (inside / cable 2.91)"
std::string JamAdvisory(const InsideSize& inside, std::span<const Real> cable_diameters,
                        NumberFormat format);

}  // namespace sizing
