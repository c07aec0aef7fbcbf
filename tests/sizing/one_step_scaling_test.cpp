// Decimal scaling in integers against the Real arithmetic: for every power up to
// 10^27 either way, the integer path gives the very Real that ScaleByPowerOfTen
// gives, ties to even included.
#include "numbers/one_step_scaling.h"

#include <gtest/gtest.h>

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
