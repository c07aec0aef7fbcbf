// A decimal real text taken apart, the first job of reading a Real: its sign, its
// digits as one integer while they fit in 64 bits, and the power of ten that
// scales them. Parsing checks the grammar; converting makes the Real. The text
// itself must outlive the parts, which point into it.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/number_types.h"

namespace sizing {

struct DecimalText {
  bool negative = false;
  // The digits of the integer and fraction parts as one integer, up to the first
  // digit that would pass 2^64; that digit, or null where every digit is counted.
  std::uint64_t leading = 0;
  const char* first_uncounted = nullptr;
  // Where the integer and the fraction digits lie in the text.
  const char* integer_begin = nullptr;
  const char* integer_end = nullptr;
  const char* fraction_begin = nullptr;
  const char* fraction_end = nullptr;
  // The value is the digits × 10^scale; beyond ±6000 the scale is clamped, as any
  // larger one gives the same result.
  int scale = 0;
};

// False when the text is not a decimal real by the reading rules with this
// separator, and the parts are then left unspecified; " -2.5e1 " gives negative, 25
// and the scale 0. The parts are written into the caller's DecimalText, as every
// text read passes through here and a returned one would be copied out once more.
bool ParseDecimalText(std::string_view text, char separator, DecimalText& decimal);

// The nearest Real to the digits × 10^scale, as the reading rules round it; an
// infinity where the value, or any step of its making, passes the Real range.
Real DecimalTextToReal(const DecimalText& decimal);

}  // namespace sizing
