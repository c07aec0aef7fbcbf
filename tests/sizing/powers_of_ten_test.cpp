// The power-of-ten tables against the C library's correctly rounded reading of
// "1eN" (no decimal point, so no locale is involved).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "sizing/decimal_scaling.h"
#include "sizing/powers_of_ten_table.h"

namespace {

sizing::Real Nearest(int n) { return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr); }

TEST(PowersOfTen, AreTheRealsNearestToTheirExactValues) {
  using namespace sizing::powers_of_ten;
  for (int i = 0; i < 32; ++i) EXPECT_EQ(kUnits[i], Nearest(i)) << i;
  for (int j = 0; j < 16; ++j) EXPECT_EQ(kThirtyTwos[j], Nearest(32 * j)) << 32 * j;
  for (int m = 0; m < 10; ++m) EXPECT_EQ(kFiveTwelves[m], Nearest(512 * m)) << 512 * m;
}

TEST(ScaleByPowerOfTen, CombinesTheThreeTablesInOrder) {
  using sizing::ScaleByPowerOfTen;
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, 0), 3.0L);
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, 2), 300.0L);
  EXPECT_EQ(ScaleByPowerOfTen(250.0L, -2), 2.5L);
  // 10^545 = 10^1 × 10^32 × 10^512, each product rounded.
  const sizing::Real stepwise = (2.0L * 10.0L) * Nearest(32) * Nearest(512);
  EXPECT_EQ(ScaleByPowerOfTen(2.0L, 545), stepwise);
  EXPECT_EQ(ScaleByPowerOfTen(2.0L, -545), 2.0L / 10.0L / Nearest(32) / Nearest(512));
  EXPECT_EQ(ScaleByPowerOfTen(1e4000L, -5120), 0.0L);
  EXPECT_TRUE(std::signbit(ScaleByPowerOfTen(-1e4000L, -5120)));
}

}  // namespace
