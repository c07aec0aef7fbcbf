// Reading Integers and Reals from text: what each reader accepts, the values it
// gives, and the exact message of a failure.
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/errors.h"
#include "tests/support/number_formats.h"

using sizing::EConvertError;
using sizing::Integer;
using sizing::Real;
using sizing::TextToInteger;
using sizing::TextToReal;

namespace {

// Pairs a text with the Integer TextToInteger must give for it; PrintTo makes gtest name each case
// by its quoted text.
struct IntegerCase {
  std::string text;
  Integer value;
  friend void PrintTo(const IntegerCase& c, std::ostream* out) { *out << "'" << c.text << "'"; }
};

class ReadsInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadsInteger, GivesValue) { EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value); }

// Leading blanks and a sign are accepted, and leading zeros do not count against the range, so a
// 29-character text still reads as 2147483647. The lowest value is spelled -2147483647 - 1 because
// 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Decimal, ReadsInteger,
                         testing::Values(IntegerCase{"42", 42}, IntegerCase{"  42", 42},
                                         IntegerCase{"+42", 42}, IntegerCase{"-42", -42},
                                         IntegerCase{"007", 7}, IntegerCase{"0", 0},
                                         IntegerCase{"-0", 0}, IntegerCase{"0000000123", 123},
                                         IntegerCase{"2147483647", 2147483647},
                                         IntegerCase{"-2147483648", -2147483647 - 1},
                                         IntegerCase{"00000000000000000002147483647", 2147483647}));

// The hex digits are taken as 32 bits, so $FFFFFFFF gives -1 and $80000000 the lowest value. A
// minus sign then negates that, so -$FFFFFFFF gives 1 and -$80000000 wraps back to itself. Leading
// zeros may run past eight digits.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ReadsInteger,
    testing::Values(IntegerCase{"$1F", 31}, IntegerCase{"x1f", 31}, IntegerCase{"X1F", 31},
                    IntegerCase{"0x1F", 31}, IntegerCase{"0X1f", 31}, IntegerCase{"-$10", -16},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", -2147483647 - 1},
                    IntegerCase{"-$80000000", -2147483647 - 1}, IntegerCase{"-$FFFFFFFF", 1},
                    IntegerCase{"$000000001", 1}, IntegerCase{" +$7fffffff", 2147483647},
                    IntegerCase{"$0000000000000000FFFFFFFF", -1}));

class RejectsInteger : public testing::TestWithParam<std::string> {};

// FAIL() returns from the test, so only a throw reaches the catch, and the message must quote the
// text exactly as passed.
TEST_P(RejectsInteger, NamesWholeText) {
  const std::string& text = GetParam();
  try {
    TextToInteger(text);
    FAIL() << "read '" << text << "'";
  } catch (const EConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
  }
}

// A trailing blank, a tab, decimal values beyond 32 bits and hex with nine significant digits are
// rejected. So are a prefix with no digits or after a digit, fractions, exponents, group
// separators, empty text and bytes outside ASCII.
INSTANTIATE_TEST_SUITE_P(Invalid, RejectsInteger,
                         testing::Values("42 ", "\t42", "4 2", "--4", "+-4", "- 4", "2147483648",
                                         "-2147483649", "4294967295", "99999999999", "$100000000",
                                         "$", "0x", "-", "+", "$G", "0$1", "1.5", "1e3", "1,000",
                                         "", " ", "42\xC2\xA0", "\xEF\xBC\x94\xEF\xBC\x92", "0x-1",
                                         "$ 1", "1\n"));

struct RealCase {
  std::string text;
  Real value;
  friend void PrintTo(const RealCase& c, std::ostream* out) { *out << "'" << c.text << "'"; }
};

class ReadsRealWithPoint : public testing::TestWithParam<RealCase> {};

// Values are compared exactly, so the expected Real must match the read one to the last bit.
TEST_P(ReadsRealWithPoint, GivesValue) {
  EXPECT_EQ(TextToReal(GetParam().text, kPoint), GetParam().value) << GetParam().text;
}

// Blanks are allowed on both sides, and a lone separator reads as 0. An exponent letter or sign
// with no digits after it counts as exponent 0, so "1E" gives 1. An exponent far below the range
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, ReadsRealWithPoint,
    testing::Values(RealCase{"2.5", Real(2.5)}, RealCase{" 2.5 ", Real(2.5)},
                    RealCase{"+2.5", Real(2.5)}, RealCase{"-2.5", -Real(2.5)},
                    RealCase{".5", Real(0.5)}, RealCase{"5.", Real(5)}, RealCase{".", Real(0)},
                    RealCase{"1e3", Real(1000)}, RealCase{"1E+3", Real(1000)},
                    RealCase{"1E03", Real(1000)},
                    RealCase{"1.5E-3", Real::FromBits(0x3FF5, 0xC49BA5E353F7CED9) /* 0.0015 */},
                    RealCase{"1E", Real(1)}, RealCase{"1e-", Real(1)}, RealCase{"1e+", Real(1)},
                    RealCase{"2.50", Real(2.5)},
                    RealCase{"0.1", Real::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD) /* 0.1 */},
                    RealCase{"1E-4990", Real(0)}, RealCase{"1E0000000000000003", Real(1000)},
                    RealCase{".E5", Real(0)}));

// 10^500 reached by the reader's own three steps: 10^(500 mod 32) × 10^(32 × 15).
TEST(TextToReal, LargeExponentStopsAtFiveHundred) {
  // 500 mod 32 is 20 and the rest is 32 × 15 = 480. The expected value is built with the same
  // multiplication, so both sides round alike.
  const Real expected = Real(1e20) * Real::FromBits(0x4639, 0xB83ED8DC0795A262) /* 1e480 */;
  EXPECT_EQ(TextToReal("1E500", kPoint), expected);
  EXPECT_EQ(TextToReal("1E0500", kPoint), expected);
}

// -1E-4999 falls below the range yet stays negative. Negative zero compares equal to 0, so only
// SignBit shows the sign was kept.
TEST(TextToReal, NegativeZeroKeepsItsSign) {
  for (const char* text : {"-.", "-0", "-0.000", "-1E-4999"}) {
    const Real value = TextToReal(text, kPoint);
    EXPECT_EQ(value, Real(0)) << text;
    EXPECT_TRUE(value.SignBit()) << text;
  }
}

TEST(TextToReal, LongTextsAccumulateEveryDigit) {
  // Zeros by the thousand: the scale is far beyond the table, the value still 0 or 1.
  EXPECT_EQ(TextToReal("0." + std::string(20000, '0'), kPoint), Real(0));
  // Twenty thousand leading zeros add nothing to the value.
  EXPECT_EQ(TextToReal(std::string(20000, '0') + "1", kPoint), Real(1));
  // Every step of the accumulation is rounded, so the value is only near 1.
  EXPECT_EQ(sizing::RealToText(TextToReal("1" + std::string(4000, '0') + "E-4000", kPoint), kPoint),
            "1");
  // Beyond the Real range during accumulation, even though the exponent brings it back.
  EXPECT_THROW(TextToReal("1" + std::string(5000, '0') + "E-4999", kPoint), EConvertError);
  // 19 digits are exact; 12345678901234567890 needs rounding at the last digit.
  EXPECT_EQ(TextToReal("1234567890123456789", kPoint), Real(1234567890123456789LL));
}

class RejectsRealWithPoint : public testing::TestWithParam<std::string> {};

TEST_P(RejectsRealWithPoint, NamesWholeText) {
  const std::string& text = GetParam();
  try {
    TextToReal(text, kPoint);
    FAIL() << "read '" << text << "'";
  } catch (const EConvertError& error) {
    // This mirrors the Integer check, with the floating point wording of the message.
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid floating point value");
  }
}

// Exponents of 4933 and above fail as too large, while 1E-4990 was read as 0. So overflow fails,
// but underflow does not. Neither inf nor nan is accepted.
INSTANTIATE_TEST_SUITE_P(Invalid, RejectsRealWithPoint,
                         testing::Values("E5", "+", "-", "", " ", "1,000", "1 000", "$10", "0x10",
                                         "--1", "1e5x", "5 e3", "2,5", "1E5000", "1E4933", "1E4999",
                                         "e", "1..2", "1.2.3", "\t1", "1\xC2\xA0", "\xEF\xBC\x91",
                                         "inf", "nan", "1E--3"));

TEST(TextToReal, ReadsWithCommaWhenThatIsTheSeparator) {
  EXPECT_EQ(TextToReal("2,5", kComma), Real(2.5));
  EXPECT_EQ(TextToReal(",5", kComma), Real(0.5));
  EXPECT_EQ(TextToReal("-1,5E2", kComma), -Real(150));
  try {
    // With kComma as the separator, the point is an ordinary character and the text is rejected.
    TextToReal("2.5", kComma);
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'2.5' is not a valid floating point value");
  }
}

// A separator that is also a blank, a sign or the exponent letter: the text is still
// read in the grammar's order, blanks and sign first, then digits, separator and
// fraction, then the exponent, on every path through the reader.
struct SeparatorCase {
  char separator;
  std::string text;
  Real value;
};

TEST(TextToReal, ReadsInTheGrammarsOrderWhateverTheSeparator) {
  // Digits are matched before the separator, so with '0' the text "105" stays 105. With 'E' as the
  // separator, "1E5" is 1.5, and "1E5E1" is 1.5 × 10 = 15. With 'x', "2x5e1" is 2.5 × 10 = 25.
  const SeparatorCase cases[] = {
      {' ', " 5", Real(5)},     {' ', "5 5", Real(5.5)},  {' ', "5 ", Real(5)},
      {'E', "1E5", Real(1.5)},  {'E', "1E5E1", Real(15)}, {'-', "-5-5", -Real(5.5)},
      {'+', "+5+5", Real(5.5)}, {'0', "105", Real(105)},  {'x', "2x5e1", Real(25)},
  };
  for (const SeparatorCase& c : cases) {
    // {c.separator} builds the number format from the separator character alone.
    EXPECT_EQ(TextToReal(c.text, {c.separator}), c.value)
        << "'" << c.text << "' with '" << c.separator << "'";
  }
}

// Twenty digits are summed exactly while they stay below 2^64, and in Reals from
// the digit that would pass it.
TEST(TextToReal, TwentyDigitsAreExactBelow2To64) {
  const Real largest_sum(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(TextToReal("18446744073709551615", kPoint), largest_sum);
  // Putting the point before the last digit divides the largest sum by ten, and the leading minus
  // negates it.
  EXPECT_EQ(TextToReal("-1844674407370955161.5", kPoint), -(largest_sum / 10));
  // 2^64 is one past the largest sum, so its last digit is added in Reals.
  EXPECT_EQ(TextToReal("18446744073709551616", kPoint), Real::FromBits(0x403F, Real::kIntegerBit));
}

// TextToInteger takes no format, so a comma is never a separator and "1,5" fails.
TEST(TextToInteger, IgnoresTheSeparator) {
  EXPECT_THROW(TextToInteger("1,5"), EConvertError);
  EXPECT_EQ(TextToInteger("15"), 15);
}

}  // namespace
