// Decimal scaling in integer arithmetic, for the common case where it rounds
// once: a 64-bit integer significand times or divided by 10^k with |k| <= 27.
// This code is there for speed only; the Real arithmetic of ScaleByPowerOfTen
// gives the same results.
//
// Why it is exact: 10^k = 5^k × 2^k and 5^27 < 2^63, so every such power is exact
// as a Real, and ScaleByPowerOfTen multiplies or divides once and rounds once. Here
// the product integer × 5^k is formed exactly in 128 bits, and the quotient by 5^k
// either by a product with its reciprocal close enough to tell the rounding or
// with its exact remainder, so the one rounding to 64 significand bits, to nearest
// with ties to even, sees the same exact value as the Real multiplication or division
// does, and gives the same Real.
//
// What it costs, counted in instructions by callgrind (the machine is shared, so
// times vary more than counts), in bench/sizing_bench, Release build, on the
// benchmark's mix of 16 texts: TextToReal 118 instructions a text, where strtold
// takes 595 (5.0 times as many), and 145 with the quotient rounded by division and
// the digits read one by one. RealToText, driven by the same values, 387 a value
// against 406 with the division.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "numbers/five_power_reciprocals.h"
#include "numbers/number_types.h"
#include "numbers/wide_integer.h"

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

inline constexpr auto kWideReciprocals = WideReciprocals<kLargestOneStepPower>();

// value × 2^exponent exactly, value non-zero, shifted up to set the top bit.
inline BinaryReal ExactBinary(std::uint64_t value, int exponent) {
  const int shift = __builtin_clzll(value);  // no test for zero, unlike std::countl_zero
  return {value << shift, exponent - shift};
}

// integer × 5^power beyond 64 bits, times 2^power, rounded to 64 significant bits.
BinaryReal RoundedProduct(std::uint64_t integer, int power);

// integer / 5^k, which does not divide exactly, times 2^-k, rounded to 64 significant
// bits by division with its remainder.
BinaryReal DividedExactly(std::uint64_t integer, int k);

// integer / 5^k, which does not divide exactly, times 2^-k, rounded to 64 significant
// bits, as a multiplication: true with the result, or false where only the division
// can tell the rounding. The integer, shifted to set its top bit, times the 128-bit
// reciprocal of 5^k: the top 64 bits of the product (once more shifted where its top
// bit is clear) are the quotient's significand, and the 64 bits below them its
// fraction. Both products are truncated, so the fraction read is below the exact one
// by less than 4 units (2 before the shift). The exact quotient is never a tie (5^k
// does not divide the integer), and it lies at least 1 / (2 × 5^k) of a unit from
// one: so a fraction of one half or more rounds up, and one more than 3 units below
// one half rounds down. Only in between may the exact quotient lie on either side of
// the half; that happens rarely, and only for k = 27, the one power where
// 1 / (2 × 5^k) of a unit is less than 4 units of the fraction.
inline bool MultipliedByReciprocal(std::uint64_t integer, int k, BinaryReal& rounded) {
  const WideReciprocal& reciprocal = kWideReciprocals[k];
  const int zeros = __builtin_clzll(integer);  // not zero, as 5^k does not divide it
  const std::uint64_t normalized = integer << zeros;
  const UInt128 top =
      Product(normalized, reciprocal.high) + HighWord(Product(normalized, reciprocal.low));
  std::uint64_t q = HighWord(top);
  std::uint64_t fraction = LowWord(top);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  const int shift = static_cast<int>(~q >> 63);  // 1 where the top bit is clear
  q = q << shift | (fraction >> 1 >> (63 - shift));
  fraction <<= shift;
  constexpr std::uint64_t kUncertain = 3;
  if (fraction - (kHalf - kUncertain) < kUncertain) [[unlikely]]
    return false;
  // Rounding up never carries out of 64 bits: the product is below the exact
  // quotient by less than a unit and its top bit is set where the quotient's is, so
  // the result is the exact quotient's rounding, which never reaches 2^64
  // (DividedExactly says why).
  rounded = {q + (fraction >> 63), 1 - k - shift - zeros - reciprocal.width};
  return true;
}

}  // namespace one_step

// integer × 10^power where it needs no rounding, |power| <= kLargestOneStepPower:
// true, with the result, for products within 64 bits and for decimal fractions
// such as 2.5 or 0.75, which divide exactly (the product with the inverse is then
// the quotient, recognised by being small enough); false where the result must be
// rounded, which ScaleRounded does.
inline bool ScaleExactly(std::uint64_t integer, int power, BinaryReal& scaled) {
  using namespace one_step;
  if (integer == 0) {
    scaled = {};
    return true;
  }
  if (power >= 0) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(integer, kFives[power], &product)) return false;
    scaled = ExactBinary(product, power);
    return true;
  }
  const std::uint64_t exact = integer * kInverseFives[-power];
  if (exact > kLargestQuotients[-power]) return false;
  scaled = ExactBinary(exact, power);
  return true;
}

// integer × 10^power rounded once, where ScaleExactly finds that it must be.
inline BinaryReal ScaleRounded(std::uint64_t integer, int power) {
  using namespace one_step;
  if (power >= 0) return RoundedProduct(integer, power);
  BinaryReal rounded;
  if (MultipliedByReciprocal(integer, -power, rounded)) return rounded;
  return DividedExactly(integer, -power);
}

// integer × 10^power, rounded once; |power| <= kLargestOneStepPower.
inline BinaryReal ScaleOnce(std::uint64_t integer, int power) {
  BinaryReal scaled;
  if (ScaleExactly(integer, power, scaled)) return scaled;
  return ScaleRounded(integer, power);
}

// The nearest integer, ties to even; a value of 2^63 or more gives 2^64 - 1.
std::uint64_t RoundToInteger(BinaryReal value);

}  // namespace sizing
