// The power-of-ten tables against the Reals nearest to the exact powers, which the
// test works out from all the binary digits of each power.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "numbers/decimal_scaling.h"
#include "numbers/powers_of_ten_table.h"

namespace {

using sizing::Real;

// 10^n (n >= 0) rounded to 64 bits, to nearest with ties to even, from its exact
// value in 32-bit words, least significant first.
Real Nearest(int n) {
  std::vector<std::uint32_t> words{1};
  for (int i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : words) {
      const std::uint64_t product = std::uint64_t{word} * 10 + carry;
      word = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
  }
  const auto bit = [&](int i) { return (words[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1; };
  int length = 32 * static_cast<int>(words.size() - 1) + std::bit_width(words.back());
  std::uint64_t significand = 0;
  for (int i = length - 1; i >= std::max(0, length - 64); --i)
    significand = significand << 1 | bit(i);
  if (length < 64) significand <<= 64 - length;
  if (length > 64) {
    const int guard = length - 65;
    bool sticky = false;
    for (int i = 0; i < guard; ++i) sticky = sticky || bit(i) != 0;
    if (bit(guard) != 0 && (sticky || (significand & 1) != 0) && ++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++length;
    }
  }
  return Real::FromBits(static_cast<std::uint16_t>(Real::kExponentBias + length - 1), significand);
}

TEST(PowersOfTen, AreTheRealsNearestToTheirExactValues) {
  using namespace sizing::powers_of_ten;
  for (int i = 0; i < 32; ++i) EXPECT_EQ(kUnits[i], Nearest(i)) << i;
  for (int j = 0; j < 16; ++j) EXPECT_EQ(kThirtyTwos[j], Nearest(32 * j)) << 32 * j;
  for (int m = 0; m < 10; ++m) EXPECT_EQ(kFiveTwelves[m], Nearest(512 * m)) << 512 * m;
}

TEST(ScaleByPowerOfTen, CombinesTheThreeTablesInOrder) {
  using sizing::ScaleByPowerOfTen;
  EXPECT_EQ(ScaleByPowerOfTen(Real(3), 0), Real(3));
  EXPECT_EQ(ScaleByPowerOfTen(Real(3), 2), Real(300));
  EXPECT_EQ(ScaleByPowerOfTen(Real(250), -2), Real(2.5));
  // 10^545 = 10^1 × 10^32 × 10^512, each product rounded.
  const Real stepwise = (Real(2) * Real(10)) * Nearest(32) * Nearest(512);
  EXPECT_EQ(ScaleByPowerOfTen(Real(2), 545), stepwise);
  EXPECT_EQ(ScaleByPowerOfTen(Real(2), -545), Real(2) / Real(10) / Nearest(32) / Nearest(512));
  EXPECT_EQ(ScaleByPowerOfTen(Real::FromBits(0x73E6, 0xD1BA8323FE558C61) /* 1e4000 */, -5120),
            Real(0));
  EXPECT_TRUE((ScaleByPowerOfTen(-Real::FromBits(0x73E6, 0xD1BA8323FE558C61) /* 1e4000 */, -5120))
                  .SignBit());
}

}  // namespace
