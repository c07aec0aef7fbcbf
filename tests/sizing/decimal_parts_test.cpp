// The parts between text and Real: a text taken apart by ParseDecimalText, and a
// Real as the digits RealToDigits gives for writing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "numbers/real_to_digits.h"
#include "numbers/text_to_real.h"

namespace {

using namespace sizing;

// Each case holds one text's expected parse: its sign, its first digits gathered as a whole number
// in leading, where the first digit left out of leading sits, and scale, which counts every digit
// after the point, gathered or not. So leading × 10^scale is the value only when no digit is left
// out: " -2.5e1 " gives 25 with scale 0, because the point's −1 and the exponent's +1 cancel.
struct ParseCase {
  std::string text;
  bool negative;
  std::uint64_t leading;
  int first_uncounted;  // its offset in the text, or -1 where every digit is counted
  int scale;
  friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class ParsesDecimalText : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsesDecimalText, IntoSignDigitsAndScale) {
  const ParseCase& c = GetParam();
  DecimalText parsed;
  ASSERT_TRUE(ParseDecimalText(c.text, '.', parsed));
  EXPECT_EQ(parsed.negative, c.negative);
  EXPECT_EQ(parsed.leading, c.leading);
  // first_uncounted is a pointer into the parsed text, so it is compared as an offset from
  // c.text.data(), with nullptr standing for -1.
  EXPECT_EQ(parsed.first_uncounted == nullptr ? -1 : parsed.first_uncounted - c.text.data(),
            c.first_uncounted);
  EXPECT_EQ(parsed.scale, c.scale);
}

// Blanks at either end, a sign, a bare point, a trailing point and an "E" with no digits are all
// accepted. Only nineteen digits fit in leading, so the twentieth digit of both long texts is
// uncounted. The fractional text still has scale −20, one for each of its twenty digits after the
// point.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsesDecimalText,
    testing::Values(ParseCase{" -2.5e1 ", true, 25, -1, 0}, ParseCase{"+.5", false, 5, -1, -1},
                    ParseCase{"7.", false, 7, -1, 0}, ParseCase{"1E", false, 1, -1, 0},
                    ParseCase{"1e-600", false, 1, -1, -600}, ParseCase{".", false, 0, -1, 0},
                    // 2^64 = 18446744073709551616: the twentieth digit would pass it
                    ParseCase{"18446744073709551616", false, 1844674407370955161, 19, 0},
                    ParseCase{"0.18446744073709551616", false, 1844674407370955161, 21, -20}));

// Refused: an empty or blank text, a lone sign, a separator other than the one passed, an inner
// blank, an exponent with no digits before it, trailing text, hexadecimal, and "1e5000", although
// "1e-600" above is accepted.
TEST(ParseDecimalText, RefusesTextsOutOfTheGrammar) {
  for (const char* text : {"", " ", "-", "1,5", "1 2", "E5", "1e5x", "1e5000", "0x1"}) {
    DecimalText parsed;
    EXPECT_FALSE(ParseDecimalText(text, '.', parsed)) << '"' << text << '"';
  }
  DecimalText parsed;
  EXPECT_TRUE(ParseDecimalText("1,5", ',', parsed));
}

// Texts that parse but lie beyond the Real range convert to infinity rather than failing. The
// twenty nines show that the uncounted twentieth digit still lifts the magnitude: nineteen nines
// times 10^4913 alone would stay finite.
TEST(DecimalTextToReal, GivesAnInfinityBeyondTheRange) {
  for (const char* text : {"1E4933", "-1E4933", "99999999999999999999E4913"}) {
    DecimalText parsed;
    ASSERT_TRUE(ParseDecimalText(text, '.', parsed)) << text;
    EXPECT_TRUE(DecimalTextToReal(parsed).IsInfinite()) << text;
  }
  DecimalText parsed;
  ASSERT_TRUE(ParseDecimalText("1E4932", '.', parsed));
  EXPECT_FALSE(DecimalTextToReal(parsed).IsInfinite());
}

// The expected digits read as 0.digits × 10^exponent, with count digits and no trailing zeros:
// 314.15 is 31415, count 5, exponent 3, and 1000 is 1, count 1, exponent 4.
struct DigitsCase {
  const char* name;
  Real value;
  std::uint64_t digits;
  int count;
  int exponent;
  friend void PrintTo(const DigitsCase& c, std::ostream* out) { *out << c.name; }
};

class GivesDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(GivesDigits, WithoutTrailingZeros) {
  const DigitsCase& c = GetParam();
  const DecimalDigits d = RealToDigits(c.value);
  EXPECT_EQ(d.kind, DecimalKind::kDigits);
  EXPECT_EQ(d.negative, c.value < 0);
  EXPECT_EQ(d.digits, c.digits);
  EXPECT_EQ(d.count, c.count);
  EXPECT_EQ(d.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GivesDigits,
    testing::Values(
        DigitsCase{"314.15", Real(31415) / 100, 31415, 5, 3},
        DigitsCase{"one third", Real(1) / 3, 333333333333333, 15, 0},
        DigitsCase{"minus 0.00009", -Real(9) / 100000, 9, 1, -4},
        DigitsCase{"a thousand", Real(1000), 1, 1, 4},
        DigitsCase{"rounded up to the next power", Real(9999999999999995) / 10, 1, 1, 16},
        DigitsCase{"largest Real", std::numeric_limits<Real>::max(), 118973149535723, 15, 4933}));

// kind marks the values that have no digits. Minus infinity keeps its sign, and both negative zero
// and the smallest subnormal come back as kZero.
TEST(RealToDigits, NamesTheSpecialValues) {
  EXPECT_EQ(RealToDigits(std::numeric_limits<Real>::quiet_NaN()).kind, DecimalKind::kNaN);
  EXPECT_EQ(RealToDigits(Real::FromBits(0x3FFF, 1)).kind, DecimalKind::kNaN);  // unnormal
  const DecimalDigits minus_infinity = RealToDigits(-std::numeric_limits<Real>::infinity());
  EXPECT_EQ(minus_infinity.kind, DecimalKind::kInfinite);
  EXPECT_TRUE(minus_infinity.negative);
  EXPECT_EQ(RealToDigits(-Real(0)).kind, DecimalKind::kZero);
  EXPECT_EQ(RealToDigits(std::numeric_limits<Real>::denorm_min()).kind, DecimalKind::kZero);
}

}  // namespace
