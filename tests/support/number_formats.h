// The number formats the tests read and write in: the point, as the tables write
// numbers, and the comma of many users' locales.
#pragma once

#include "numbers/number_format.h"

inline constexpr sizing::NumberFormat kPoint{'.'};
inline constexpr sizing::NumberFormat kComma{','};
