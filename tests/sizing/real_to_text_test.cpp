// Writing Reals and Integers as text, and truncation toward zero.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "separator_fixture.h"
#include "sizing/number_text.h"

using sizing::IntegerToText;
using sizing::Real;
using sizing::RealToText;
using sizing::TextToReal;
using sizing::WholePart;

namespace {

struct WriteCase {
  Real value;
  std::string text;
  friend void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.text; }
};

class WritesReal : public testing::TestWithParam<WriteCase> {
  WithSeparator point_{'.'};
};

TEST_P(WritesReal, InGeneralFormat) {
  EXPECT_EQ(RealToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WritesReal,
    testing::Values(
        WriteCase{0.0L, "0"}, WriteCase{-0.0L, "0"}, WriteCase{314.15L, "314.15"},
        WriteCase{1963.49L, "1963.49"}, WriteCase{75.0L, "75"}, WriteCase{0.02L, "0.02"},
        WriteCase{-30.0L, "-30"}, WriteCase{0.1L, "0.1"}, WriteCase{1.0L / 3, "0.333333333333333"},
        WriteCase{2.0L / 3, "0.666666666666667"},
        WriteCase{28571428571428.57L, "28571428571428.6"},
        WriteCase{999999999999999.0L, "999999999999999"}, WriteCase{1e15L, "1E15"},
        WriteCase{2.5e20L, "2.5E20"}, WriteCase{0.0001L, "0.0001"},
        WriteCase{0.000015L, "1.5E-5"}, WriteCase{123456789012345678.0L, "1.23456789012346E17"},
        WriteCase{1e-100L, "1E-100"}, WriteCase{100000000000000.5L, "100000000000001"},
        WriteCase{999999999999999.5L, "1E15"}, WriteCase{0.00009L, "9E-5"},
        WriteCase{-0.0001L, "-0.0001"}, WriteCase{10.0L, "10"}, WriteCase{1.0L, "1"},
        WriteCase{100.0L, "100"}, WriteCase{0.001L, "0.001"}, WriteCase{1e-4L, "0.0001"},
        WriteCase{99999.99999999999L, "100000"}, WriteCase{-1e300L, "-1E300"},
        WriteCase{88888888888888.88L, "88888888888888.9"}));

TEST(RealToText, BoundariesOfTheDecimalExponent) {
  WithSeparator point('.');
  // Every power of ten the Real range holds is written as exactly that power,
  // whether the nearest Real lies a little below or a little above it.
  for (int n = -4931; n <= 4931; ++n) {
    const Real power = std::pow(10.0L, static_cast<Real>(n));
    const std::string expected =
        n >= 0 && n < 15 ? "1" + std::string(static_cast<std::size_t>(n), '0')
        : n < 0 && n >= -4 ? "0." + std::string(static_cast<std::size_t>(-n - 1), '0') + "1"
                            : "1E" + std::to_string(n);
    ASSERT_EQ(RealToText(power), expected) << n;
  }
}

TEST(RealToText, ExtremesOfTheRealRange) {
  WithSeparator point('.');
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::max()), "1.18973149535723E4932");
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::min()), "3.36210314311209E-4932");
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::denorm_min()), "0");
  EXPECT_EQ(RealToText(-std::numeric_limits<Real>::denorm_min()), "0");
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::infinity()), "INF");
  EXPECT_EQ(RealToText(-std::numeric_limits<Real>::infinity()), "-INF");
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::quiet_NaN()), "NAN");
}

// Compilers that classify a Real by comparing it with itself raise the invalid-operation
// flag for a signalling NaN (clang does; GCC examines it without a comparison).
TEST(RealToText, ASignallingNaNRaisesNothingInTheCallersEnvironment) {
  const Real signalling = std::numeric_limits<Real>::signaling_NaN();
  std::feclearexcept(FE_ALL_EXCEPT);
  const std::string text = RealToText(signalling);
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(text, "NAN");
  EXPECT_EQ(raised, 0);
}

TEST(RealToText, WritesTheCurrentSeparator) {
  WithSeparator comma(',');
  EXPECT_EQ(RealToText(314.15L), "314,15");
  EXPECT_EQ(RealToText(1.5e-5L), "1,5E-5");
  EXPECT_EQ(RealToText(0.02L), "0,02");
}

TEST(RealToText, RoundTripsThroughTheReader) {
  WithSeparator point('.');
  EXPECT_EQ(RealToText(TextToReal("12345678901234567890")), "1.23456789012346E19");
  EXPECT_EQ(RealToText(TextToReal("0.1")), "0.1");
  EXPECT_EQ(RealToText(TextToReal("2.50")), "2.5");
  for (const char* text : {"314.15", "1963.49", "0.0001", "1.5E-5", "123456789012345",
                           "9.99999999999999E100", "1E-4000", "-7.25"}) {
    EXPECT_EQ(RealToText(TextToReal(text)), text);
  }
}

TEST(IntegerToText, WritesDecimal) {
  EXPECT_EQ(IntegerToText(20), "20");
  EXPECT_EQ(IntegerToText(-5), "-5");
  EXPECT_EQ(IntegerToText(0), "0");
  EXPECT_EQ(IntegerToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(IntegerToText(2147483647), "2147483647");
}

TEST(WholePart, TruncatesTowardZero) {
  EXPECT_EQ(WholePart(2.9L), 2.0L);
  EXPECT_EQ(WholePart(-2.9L), -2.0L);
  EXPECT_EQ(WholePart(31415.92L), 31415.0L);
  EXPECT_EQ(WholePart(31415.9L), 31415.0L);
  const Real negative_half = WholePart(-0.5L);
  EXPECT_EQ(negative_half, 0.0L);
  EXPECT_TRUE(std::signbit(negative_half));
  EXPECT_EQ(RealToText(negative_half), "0");
  // All 64 significand bits: 2^62 + 0.5 is not a double, yet truncates exactly.
  const Real big = 4611686018427387904.0L + 1.5L;
  EXPECT_EQ(WholePart(big), 4611686018427387905.0L);
  EXPECT_EQ(WholePart(1e30L), 1e30L);
  EXPECT_TRUE(std::isinf(WholePart(std::numeric_limits<Real>::infinity())));
}

TEST(WholePart, IgnoresTheRoundingMode) {
  std::fesetround(FE_UPWARD);
  const Real truncated = WholePart(-2.5L);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(truncated, -2.0L);
  EXPECT_EQ(WholePart(31415.9L) / 100, 314.15L);
}

}  // namespace
