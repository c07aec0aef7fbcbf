// Decimal scaling in integers against the Real arithmetic: for every power up to
// 10^27 either way, the integer path gives the very Real that ScaleByPowerOfTen
// gives, ties to even included.
#include "numbers/one_step_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "numbers/decimal_scaling.h"

using namespace sizing;

namespace {

Real ByTheUnit(std::uint64_t integer, int power) {
  return ScaleByPowerOfTen(static_cast<Real>(integer), power);
}

bool SameBits(Real a, Real b) { return a == b && a.SignBit() == b.SignBit(); }

// The value of a BinaryReal by Real arithmetic: its significand times a power of two,
// both exact.
Real ValueOf(BinaryReal binary) {
  const Real power_of_two = Real::FromBits(
      static_cast<std::uint16_t>(Real::kExponentBias + binary.exponent), Real::kIntegerBit);
  return Real(binary.significand) * power_of_two;
}

TEST(ScaleOnce, GivesTheRealOfTheRealArithmetic) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  std::vector<std::uint64_t> integers = {
      1,
      2,
      3,
      7,
      25,
      75,
      1234567890123456789,
      kTop,
      kTop + 2,
      kTop + 6,
      kTop - 1,
      ~0ULL,
      9999999999999999999ULL,
      1ULL << 53,
      5ULL * 5 * 5 * 5 * 5 * 5 * 5};  // kTop + 2 and + 6 times 5 are ties
  // Just below 5^k × 2^j and just below 2^j / 5^k: results that round up out of
  // 64 bits and carry into the exponent.
  std::uint64_t five_power = 1;
  for (int k = 1; k <= kLargestOneStepPower; ++k) {
    five_power *= 5;
    const int length = 64 - __builtin_clzll(five_power);
    integers.push_back((five_power << (64 - length)) - 1);
    integers.push_back(static_cast<std::uint64_t>(
        (static_cast<unsigned __int128>(1) << (63 + length)) / five_power));
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) integers.push_back(random() >> (random() % 64));
  for (const std::uint64_t integer : integers) {
    if (integer == 0) continue;
    for (int power = -kLargestOneStepPower; power <= kLargestOneStepPower; ++power) {
      const Real scaled = ValueOf(ScaleOnce(integer, power));
      ASSERT_TRUE(SameBits(scaled, ByTheUnit(integer, power))) << integer << "e" << power;
    }
  }
}

// Integers whose quotient by 5^k lies within one remainder unit of a half, just where
// the 64 significand bits end, so that the product by the reciprocal, truncated,
// cannot always tell which way to round: digits × 2^(shift + 1) = (2 × quotient + 1)
// × 5^k ± 1 with 2^63 <= quotient < 2^64, for every k and shift that give an integer
// below 2^64.
std::vector<std::uint64_t> NextToAHalf(int k) {
  using Wide = unsigned __int128;
  const std::uint64_t five_power = one_step::kFives[k];
  std::vector<std::uint64_t> integers;
  for (int shift = 0; shift < 64; ++shift) {
    const Wide modulus = Wide{1} << (shift + 1);
    for (const int side : {-1, 1}) {
      // (2 × quotient + 1) × 5^k ≡ -side modulo 2^(shift + 1)
      const std::uint64_t inverse = one_step::kInverseFives[k];
      const Wide odd = Wide{side < 0 ? inverse : 0 - inverse} & (modulus - 1);
      const Wide step = std::max(modulus, Wide{1} << 61);  // a few quotients for each
      for (Wide twice_plus_1 = (Wide{1} << 64) + odd; twice_plus_1 < (Wide{1} << 65);
           twice_plus_1 += step) {
        const Wide numerator = twice_plus_1 * five_power + (side < 0 ? Wide{0} - 1 : Wide{1});
        const Wide integer = numerator >> (shift + 1);
        if (integer == 0 || integer > ~std::uint64_t{0}) continue;
        integers.push_back(static_cast<std::uint64_t>(integer));
      }
    }
  }
  return integers;
}

// Both ways of rounding a quotient, the product by the reciprocal where it decides
// and the exact division that takes over where it does not, give the Real of the
// Real arithmetic.
TEST(ScaleOnce, RoundsQuotientsNextToAHalf) {
  for (int k = 1; k <= kLargestOneStepPower; ++k) {
    for (const std::uint64_t integer : NextToAHalf(k)) {
      ASSERT_TRUE(SameBits(ValueOf(ScaleOnce(integer, -k)), ByTheUnit(integer, -k)))
          << integer << "e-" << k;
      const BinaryReal exact = one_step::DividedExactly(integer, k);
      ASSERT_TRUE(SameBits(ValueOf(exact), ByTheUnit(integer, -k))) << integer << "e-" << k;
      BinaryReal multiplied;
      if (one_step::MultipliedByReciprocal(integer, k, multiplied)) {
        ASSERT_EQ(multiplied.significand, exact.significand) << integer << "e-" << k;
        ASSERT_EQ(multiplied.exponent, exact.exponent) << integer << "e-" << k;
      }
    }
  }
}

// Each reciprocal r of 5^k against its definition, by multiplication:
// r × 5^k <= 2^(127 + b) < (r + 1) × 5^k, with b the bit width of 5^k.
TEST(WideReciprocals, AreTheReciprocalsOfTheFivePowers) {
  using Wide = unsigned __int128;
  for (int k = 1; k <= kLargestOneStepPower; ++k) {
    const std::uint64_t five_power = one_step::kFives[k];
    const one_step::WideReciprocal& reciprocal = one_step::kWideReciprocals[k];
    ASSERT_EQ(reciprocal.width, 64 - __builtin_clzll(five_power)) << k;
    ASSERT_GE(reciprocal.high, std::uint64_t{1} << 63) << k;
    // r × 5^k as three words, and the single bit 2^(127 + b) in the top word.
    const Wide low = Wide{reciprocal.low} * five_power;
    const Wide middle = Wide{reciprocal.high} * five_power + (low >> 64);
    const std::uint64_t top = static_cast<std::uint64_t>(middle >> 64);
    const std::uint64_t power_top = std::uint64_t{1} << (reciprocal.width - 1);
    ASSERT_LT(top, power_top) << k;  // below 2^(127 + b)
    // Adding 5^k once more passes it.
    const Wide lower_sum = (low & ~std::uint64_t{0}) + five_power;
    const Wide middle_sum = (middle & ~std::uint64_t{0}) + (lower_sum >> 64);
    ASSERT_EQ(top + static_cast<std::uint64_t>(middle_sum >> 64), power_top) << k;
  }
}

TEST(ScaleOnce, KeepsZeroAtAnyPower) {
  EXPECT_EQ(ScaleOnce(0, 5000).significand, 0u);
  EXPECT_EQ(ScaleOnce(0, -5000).significand, 0u);
}

TEST(RoundToInteger, TiesGoToEven) {
  const auto half_steps = [](std::uint64_t halves) {  // halves / 2 as a BinaryReal
    const int shift = __builtin_clzll(halves);
    return BinaryReal{halves << shift, -shift - 1};
  };
  EXPECT_EQ(RoundToInteger(half_steps(5)), 2u);  // 2.5
  EXPECT_EQ(RoundToInteger(half_steps(7)), 4u);  // 3.5
  EXPECT_EQ(RoundToInteger(half_steps(1)), 0u);  // 0.5
  EXPECT_EQ(RoundToInteger(half_steps(3)), 2u);  // 1.5
  EXPECT_EQ(RoundToInteger(half_steps(2000000000000000001ULL)), 1000000000000000000u);
  EXPECT_EQ(RoundToInteger(BinaryReal{std::uint64_t{1} << 63, -70}), 0u);  // 2^-7
  EXPECT_EQ(RoundToInteger(BinaryReal{std::uint64_t{1} << 63, 0}),
            std::numeric_limits<std::uint64_t>::max());  // 2^63 saturates
}

}  // namespace
