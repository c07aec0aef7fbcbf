// The number types of the sizing rules: 32-bit Integers for counts and factors,
// 80-bit extended Reals for all real arithmetic, and the exact 64-bit conductor total.
#pragma once

#include <cstdint>
#include <limits>

#include "numbers/extended_real.h"

namespace sizing {

using Integer = std::int32_t;

// Counts times factors, summed in 64 bits so that no count a user can type wraps
// the total around to a small or zero value.
using ConductorTotal = std::int64_t;

static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE 754 binary64");

}  // namespace sizing
