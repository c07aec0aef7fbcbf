// Writing Reals and Integers as text, and truncation toward zero.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "numbers/number_text.h"
#include "tests/support/number_formats.h"

using sizing::IntegerToText;
using sizing::Real;
using sizing::RealToText;
using sizing::TextToReal;
using sizing::WholePart;

namespace {

// One value and the exact text RealToText must write for it with kPoint; PrintTo lets gtest name
// each parameter by that text instead of dumping its bytes.
struct WriteCase {
  Real value;
  std::string text;
  friend void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.text; }
};

class WritesReal : public testing::TestWithParam<WriteCase> {};

TEST_P(WritesReal, InGeneralFormat) {
  EXPECT_EQ(RealToText(GetParam().value, kPoint), GetParam().text);
}

// Both zeros write as "0". At most fifteen significant digits are kept, rounded in the last (2/3
// ends in 7). E notation starts at 1E15 and below 0.0001 (0.000015 gives "1.5E-5"). Rounding to
// fifteen digits can carry into a new digit, as 999999999999999.5 becoming "1E15" and
// 99999.99999999999 becoming "100000" show.
INSTANTIATE_TEST_SUITE_P(
    Examples, WritesReal,
    testing::Values(WriteCase{Real(0), "0"}, WriteCase{-Real(0), "0"},
                    WriteCase{Real::FromBits(0x4007, 0x9D13333333333333) /* 314.15 */, "314.15"},
                    WriteCase{Real::FromBits(0x4009, 0xF56FAE147AE147AE) /* 1963.49 */, "1963.49"},
                    WriteCase{Real(75), "75"},
                    WriteCase{Real::FromBits(0x3FF9, 0xA3D70A3D70A3D70A) /* 0.02 */, "0.02"},
                    WriteCase{-Real(30), "-30"},
                    WriteCase{Real::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD) /* 0.1 */, "0.1"},
                    WriteCase{Real(1) / 3, "0.333333333333333"},
                    WriteCase{Real(2) / 3, "0.666666666666667"},
                    WriteCase{Real::FromBits(0x402B, 0xCFE26ECE49248F5C) /* 28571428571428.57 */,
                              "28571428571428.6"},
                    WriteCase{Real(999999999999999LL), "999999999999999"},
                    WriteCase{Real(1e15), "1E15"}, WriteCase{Real(2.5e20), "2.5E20"},
                    WriteCase{Real::FromBits(0x3FF1, 0xD1B71758E219652C) /* 0.0001 */, "0.0001"},
                    WriteCase{Real::FromBits(0x3FEE, 0xFBA8826AA8EB4635) /* 0.000015 */, "1.5E-5"},
                    WriteCase{Real(123456789012345678LL), "1.23456789012346E17"},
                    WriteCase{Real::FromBits(0x3EB2, 0xDFF9772470297EBD) /* 1e-100 */, "1E-100"},
                    WriteCase{Real(100000000000000.5), "100000000000001"},
                    WriteCase{Real(999999999999999.5), "1E15"},
                    WriteCase{Real::FromBits(0x3FF1, 0xBCBE61CFFEB074A7) /* 0.00009 */, "9E-5"},
                    WriteCase{-Real::FromBits(0x3FF1, 0xD1B71758E219652C) /* 0.0001 */, "-0.0001"},
                    WriteCase{Real(10), "10"}, WriteCase{Real(1), "1"}, WriteCase{Real(100), "100"},
                    WriteCase{Real::FromBits(0x3FF5, 0x83126E978D4FDF3B) /* 0.001 */, "0.001"},
                    WriteCase{Real::FromBits(0x3FF1, 0xD1B71758E219652C) /* 1e-4 */, "0.0001"},
                    WriteCase{Real::FromBits(0x400F, 0xC34FFFFFFFFFFA81) /* 99999.99999999999 */,
                              "100000"},
                    WriteCase{-Real::FromBits(0x43E3, 0xBF21E44003ACDD2D) /* 1e300 */, "-1E300"},
                    WriteCase{Real::FromBits(0x402D, 0xA1B01D4B1C71C28F) /* 88888888888888.88 */,
                              "88888888888888.9"}));

// The range of n stays inside what a Real can hold at both ends.
TEST(RealToText, BoundariesOfTheDecimalExponent) {
  // Every power of ten the Real range holds is written as exactly that power,
  // whether the Real read for it lies a little below or a little above it.
  for (int n = -4931; n <= 4931; ++n) {
    const Real power = TextToReal("1E" + std::to_string(n), kPoint);
    // Plain digits for 10^0 to 10^14, a leading "0." for 10^-1 to 10^-4, E notation otherwise: n =
    // 3 gives "1000", n = -3 gives "0." then two zeros then "1", that is "0.001", and n = 15 gives
    // "1E15".
    const std::string expected =
        n >= 0 && n < 15   ? "1" + std::string(static_cast<std::size_t>(n), '0')
        : n < 0 && n >= -4 ? "0." + std::string(static_cast<std::size_t>(-n - 1), '0') + "1"
                           : "1E" + std::to_string(n);
    // ASSERT stops at the first power written wrongly instead of reporting thousands of
    // neighbours.
    ASSERT_EQ(RealToText(power, kPoint), expected) << n;
  }
}

TEST(RealToText, ExtremesOfTheRealRange) {
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::max(), kPoint), "1.18973149535723E4932");
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::min(), kPoint), "3.36210314311209E-4932");
  // The smallest denormal writes as "0", and its negation does too, with no minus sign, like
  // negative zero.
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::denorm_min(), kPoint), "0");
  EXPECT_EQ(RealToText(-std::numeric_limits<Real>::denorm_min(), kPoint), "0");
  // Infinities and NaNs are written in upper case, with a minus sign only for negative infinity.
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::infinity(), kPoint), "INF");
  EXPECT_EQ(RealToText(-std::numeric_limits<Real>::infinity(), kPoint), "-INF");
  EXPECT_EQ(RealToText(std::numeric_limits<Real>::quiet_NaN(), kPoint), "NAN");
}

// Compilers that classify a Real by comparing it with itself raise the invalid-operation
// flag for a signalling NaN (clang does; GCC examines it without a comparison).
TEST(RealToText, ASignallingNaNRaisesNothingInTheCallersEnvironment) {
  const Real signalling = std::numeric_limits<Real>::signaling_NaN();
  // Every flag is cleared first, so any flag seen afterwards was raised by RealToText itself.
  std::feclearexcept(FE_ALL_EXCEPT);
  const std::string text = RealToText(signalling, kPoint);
  // The flags are read straight after the call, before anything else runs.
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(text, "NAN");
  EXPECT_EQ(raised, 0);
}

TEST(RealToText, WritesTheSeparatorOfTheFormat) {
  // Only the separator follows the format; the digits and the E of the exponent are as with
  // kPoint.
  EXPECT_EQ(RealToText(Real::FromBits(0x4007, 0x9D13333333333333) /* 314.15 */, kComma), "314,15");
  EXPECT_EQ(RealToText(Real::FromBits(0x3FEE, 0xFBA8826AA8EB4635) /* 1.5e-5 */, kComma), "1,5E-5");
  EXPECT_EQ(RealToText(Real::FromBits(0x3FF9, 0xA3D70A3D70A3D70A) /* 0.02 */, kComma), "0,02");
}

TEST(RealToText, RoundTripsThroughTheReader) {
  // A text of twenty significant digits comes back rounded to fifteen, and trailing zeros after
  // the point are dropped, as "2.50" becoming "2.5" shows.
  EXPECT_EQ(RealToText(TextToReal("12345678901234567890", kPoint), kPoint), "1.23456789012346E19");
  EXPECT_EQ(RealToText(TextToReal("0.1", kPoint), kPoint), "0.1");
  EXPECT_EQ(RealToText(TextToReal("2.50", kPoint), kPoint), "2.5");
  // Each text is already in the writer's own form, so reading and then writing must give it back
  // unchanged, down to 1E-4000 and including a negative value.
  for (const char* text : {"314.15", "1963.49", "0.0001", "1.5E-5", "123456789012345",
                           "9.99999999999999E100", "1E-4000", "-7.25"}) {
    EXPECT_EQ(RealToText(TextToReal(text, kPoint), kPoint), text);
  }
}

TEST(IntegerToText, WritesDecimal) {
  EXPECT_EQ(IntegerToText(20), "20");
  EXPECT_EQ(IntegerToText(-5), "-5");
  EXPECT_EQ(IntegerToText(0), "0");
  // -2147483647 - 1 spells the smallest 32-bit int, because the literal 2147483648 does not fit an
  // int and negating it would give a wider type.
  EXPECT_EQ(IntegerToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(IntegerToText(2147483647), "2147483647");
}

TEST(WholePart, TruncatesTowardZero) {
  EXPECT_EQ(WholePart(Real::FromBits(0x4000, 0xB99999999999999A) /* 2.9 */), Real(2));
  EXPECT_EQ(WholePart(-Real::FromBits(0x4000, 0xB99999999999999A) /* 2.9 */), -Real(2));
  EXPECT_EQ(WholePart(Real::FromBits(0x400D, 0xF56FD70A3D70A3D7) /* 31415.92 */), Real(31415));
  EXPECT_EQ(WholePart(Real::FromBits(0x400D, 0xF56FCCCCCCCCCCCD) /* 31415.9 */), Real(31415));
  // Truncating -0.5 leaves a zero that keeps the minus sign, yet it still writes as "0".
  const Real negative_half = WholePart(-Real(0.5));
  EXPECT_EQ(negative_half, Real(0));
  EXPECT_TRUE(negative_half.SignBit());
  EXPECT_EQ(RealToText(negative_half, kPoint), "0");
  // All 64 significand bits: 2^62 + 0.5 is not a double, yet truncates exactly.
  const Real big = Real(4611686018427387904LL) + Real(1.5);
  EXPECT_EQ(WholePart(big), Real(4611686018427387905LL));
  // 1e30 is far above 2^63, so all 64 significand bits lie above the point and truncation gives
  // the value back unchanged.
  EXPECT_EQ(WholePart(Real::FromBits(0x4062, 0xC9F2C9CD04674EDF) /* 1e30 */),
            Real::FromBits(0x4062, 0xC9F2C9CD04674EDF) /* 1e30 */);
  EXPECT_TRUE(WholePart(std::numeric_limits<Real>::infinity()).IsInfinite());
}

TEST(WholePart, IgnoresTheRoundingMode) {
#ifdef FE_UPWARD
  // Upward rounding is set only where the platform defines it, and nearest is restored before the
  // checks, so a failing EXPECT never leaves the changed mode to later tests.
  std::fesetround(FE_UPWARD);
#endif
  const Real truncated = WholePart(-Real(2.5));
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(truncated, -Real(2));
  // Truncating 31415.9 must give exactly 31415, whose quotient by 100 is then the Real nearest
  // 314.15.
  EXPECT_EQ(WholePart(Real::FromBits(0x400D, 0xF56FCCCCCCCCCCCD) /* 31415.9 */) / 100,
            Real::FromBits(0x4007, 0x9D13333333333333) /* 314.15 */);
}

}  // namespace
