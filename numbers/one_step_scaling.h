// Decimal scaling in integer arithmetic, for the common case where it rounds
// once: a 64-bit integer significand times or divided by 10^k with |k| <= 27.
// This code is there for speed only; the Real arithmetic of ScaleByPowerOfTen
// gives the same results.
//
// Why it is exact: 10^k = 5^k × 2^k and 5^27 < 2^63, so every such power is exact
// as a Real, and ScaleByPowerOfTen multiplies or divides once and rounds once. Here
// the product integer × 5^k is formed exactly in 128 bits, and the quotient by 5^k
// with its exact remainder, so the one rounding to 64 significand bits, to nearest
// with ties to even, sees the same exact value as the Real multiplication or division
// does, and gives the same Real.
//
// What it gains, measured with bench/sizing_bench (Release build, the benchmark's mix
// of 16 texts, CPU time, median of 10 runs on a shared two-core machine), against the
// same build with the integer path switched off: TextToReal 8.4 ns a text against
// 23 ns (2.8 times as fast), RealToText 24 ns a value against 39 ns (1.6 times).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "numbers/number_types.h"

namespace sizing {

// significand × 2^exponent; the significand's top bit is set unless it is zero.
struct BinaryReal {
  std::uint64_t significand = 0;
  int exponent = 0;
};

inline constexpr int kLargestOneStepPower = 27;

namespace one_step {

using PowerTable = std::array<std::uint64_t, kLargestOneStepPower + 1>;

constexpr PowerTable FivePowers() {
  PowerTable powers{};
  powers[0] = 1;
  for (int i = 1; i <= kLargestOneStepPower; ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}

// The inverse of 5^k modulo 2^64, for dividing by 5^k where it divides exactly.
constexpr PowerTable InverseFivePowers() {
  std::uint64_t inverse = 5;  // Newton's iteration doubles the correct low bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - 5 * inverse;
  PowerTable inverses{};
  inverses[0] = 1;
  for (int i = 1; i <= kLargestOneStepPower; ++i) inverses[i] = inverses[i - 1] * inverse;
  return inverses;
}

// 10^k = 5^k × 2^k, and 5^27 < 2^63.
inline constexpr PowerTable kFives = FivePowers();
inline constexpr PowerTable kInverseFives = InverseFivePowers();
static_assert(kInverseFives[1] * 5 == 1);

// The largest quotient of a 64-bit integer by 5^k.
constexpr PowerTable LargestQuotients() {
  PowerTable largest{};
  for (int i = 0; i <= kLargestOneStepPower; ++i) {
    largest[i] = std::numeric_limits<std::uint64_t>::max() / kFives[i];
  }
  return largest;
}
inline constexpr PowerTable kLargestQuotients = LargestQuotients();

// value × 2^exponent exactly, value non-zero, shifted up to set the top bit.
inline BinaryReal ExactBinary(std::uint64_t value, int exponent) {
  const int shift = std::countl_zero(value);
  return {value << shift, exponent - shift};
}

// integer × 5^power beyond 64 bits, and integer / 5^k that does not divide
// exactly, each times 2^exponent, rounded to 64 significant bits.
BinaryReal RoundedProduct(std::uint64_t integer, int power);
BinaryReal RoundedQuotient(std::uint64_t integer, int k, int exponent);

}  // namespace one_step

// integer × 10^power, rounded once; |power| <= kLargestOneStepPower. Products
// within 64 bits, and decimal fractions such as 2.5 or 0.75, which divide
// exactly (the product with the inverse is then the quotient, recognised by being
// small enough), need no rounding.
inline BinaryReal ScaleOnce(std::uint64_t integer, int power) {
  using namespace one_step;
  if (integer == 0) return {};
  if (power >= 0) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(integer, kFives[power], &product)) {
      return RoundedProduct(integer, power);
    }
    return ExactBinary(product, power);
  }
  const std::uint64_t exact = integer * kInverseFives[-power];
  if (exact <= kLargestQuotients[-power]) return ExactBinary(exact, power);
  return RoundedQuotient(integer, -power, power);
}

// The nearest integer, ties to even; a value of 2^63 or more gives 2^64 - 1.
std::uint64_t RoundToInteger(BinaryReal value);

}  // namespace sizing
