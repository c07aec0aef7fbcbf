// The five number conversions: reading Integers and Reals from text, writing them
// as text, and truncating Reals toward zero. Texts are byte strings (UTF-8 as
// typed); a byte outside a reader's grammar makes the text unreadable, and the
// error message quotes the whole text unchanged. Reals are read and written in the
// number format given with each call. The examples under each function are checked
// as written by tests/sizing/header_examples_test.cpp; those of Reals leave out the
// format, which is the point, NumberFormat{}.
#pragma once

#include <string>
#include <string_view>

#include "numbers/number_format.h"
#include "numbers/number_types.h"

namespace sizing {

// Decimal ("-12") or hexadecimal ("$1F", "x1F", "0x1F") 32-bit integer; leading
// blanks allowed, nothing after the digits. Throws EConvertError.
//   TextToInteger("-12")          →  -12
//   TextToInteger(" $1F")         →  31
//   TextToInteger("0x1F")         →  31
//   TextToInteger("$FFFFFFFF")    →  -1
//   TextToInteger("12 ")          →  EConvertError
//   TextToInteger("1.5")          →  EConvertError
//   TextToInteger("2147483648")   →  EConvertError
Integer TextToInteger(std::string_view text);

// Decimal real with optional exponent, read with the format's decimal separator;
// blanks allowed on both sides. Throws EConvertError, also for values beyond the
// Real range.
//   TextToReal(" 2.5 ")           →  2.5
//   TextToReal("1E")              →  1
//   TextToReal(".E5")             →  0
//   TextToReal("-.5e1")           →  -5
//   TextToReal("1,5")             →  EConvertError
//   TextToReal("1E5000")          →  EConvertError
Real TextToReal(std::string_view text, NumberFormat format);

//   IntegerToText(-40)            →  "-40"
std::string IntegerToText(Integer value);

// General format with 15 significant digits and the format's decimal separator; the
// exponent form where the plain one would need more digits or lead with 0.0000.
//   RealToText(1/3)               →  "0.333333333333333"
//   RealToText(0.0001)            →  "0.0001"
//   RealToText(0.00009)           →  "9E-5"
//   RealToText(314.15)            →  "314.15"
//   RealToText(123456789012345)   →  "123456789012345"
//   RealToText(1234567890123456)  →  "1.23456789012346E15"
std::string RealToText(Real value, NumberFormat format);

// Truncation toward zero on all 64 significand bits.
//   WholePart(2.7)                →  2
//   WholePart(-2.7)               →  -2
Real WholePart(Real value);

}  // namespace sizing
