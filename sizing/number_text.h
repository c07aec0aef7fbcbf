// The five number conversions: reading Integers and Reals from text, writing them
// as text, and truncating Reals toward zero. Texts are byte strings (UTF-8 as
// typed); a byte outside a reader's grammar makes the text unreadable, and the
// error message quotes the whole text unchanged.
#pragma once

#include <string>
#include <string_view>

#include "sizing/number_types.h"

namespace sizing {

// Decimal ("-12") or hexadecimal ("$1F", "x1F", "0x1F") 32-bit integer; leading
// blanks allowed, nothing after the digits. Throws EConvertError.
Integer TextToInteger(std::string_view text);

// Decimal real with optional exponent, read with the current decimal separator;
// blanks allowed on both sides. Throws EConvertError, also for values beyond the
// Real range.
Real TextToReal(std::string_view text);

std::string IntegerToText(Integer value);

// General format with 15 significant digits and the current decimal separator.
std::string RealToText(Real value);

// Truncation toward zero on all 64 significand bits.
Real WholePart(Real value);

}  // namespace sizing
