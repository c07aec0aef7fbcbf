// Reals as the comparisons with the x87 report them: the bits in the x87 layout
// ("3FFF:8000000000000000"), the raised exception flags as letters (I invalid,
// Z zero divide, O overflow, U underflow, P precision), and equality of bits, which
// tells zeros of both signs and NaNs apart where == would not.
#pragma once

#include <cstdio>
#include <string>

#include "numbers/extended_real.h"

namespace test_support {

inline std::string Bits(sizing::Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", value.sign_exponent(),
                static_cast<unsigned long long>(value.significand()));
  return text;
}

inline std::string Flags(const sizing::RealExceptions& raised) {
  std::string text;
  if (raised.invalid) text += "I";
  if (raised.zero_divide) text += "Z";
  if (raised.overflow) text += "O";
  if (raised.underflow) text += "U";
  if (raised.inexact) text += "P";
  return text.empty() ? "-" : text;
}

inline bool SameBits(sizing::Real a, sizing::Real b) {
  return a.sign_exponent() == b.sign_exponent() && a.significand() == b.significand();
}

}  // namespace test_support
