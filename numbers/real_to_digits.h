// A Real as the fifteen significant decimal digits it is written with: the first
// job of writing a Real, between its bits and the layout of its text. The value is
// scaled to an 18-digit integer and rounded to 15 digits on those 18 digits alone.
#pragma once

#include <cstdint>

#include "numbers/number_types.h"

namespace sizing {

// What a Real is written as: digits, or one of the texts of the special values.
enum class DecimalKind { kDigits, kZero, kInfinite, kNaN };

// ±0.d1 ... dk × 10^exponent, with d1 non-zero and dk the last non-zero digit; only
// `kind` and `negative` count for the special values. Zeros and denormals, which
// lie below every 15-digit value written, are kZero.
struct DecimalDigits {
  DecimalKind kind = DecimalKind::kZero;
  bool negative = false;
  std::uint64_t digits = 0;  // d1 ... dk as one integer
  int count = 0;             // k, from 1 to 15
  int exponent = 0;          // 10^(exponent - 1) <= |x| < 10^exponent
};

DecimalDigits RealToDigits(Real value);

}  // namespace sizing
