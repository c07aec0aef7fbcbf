// A Real written by RealToText with a separator chosen by the caller rather than
// the one in force: texts that belong to one page (its own separator) or to a file
// format (always ".") whatever the process's setting is.
#pragma once

#include <string>

#include "numbers/number_types.h"

namespace sizing {

// RealToText(value) with `separator` in place of the separator in force.
//   RealToTextWith(314.15, ',')   →  "314,15"
//   RealToTextWith(0.00009, ',')  →  "9E-5"
std::string RealToTextWith(Real value, char separator);

}  // namespace sizing
