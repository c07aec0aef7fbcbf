// The software Real on its own, on every processor: results and exception flags
// at the places where the x87's rules are easiest to get wrong (ties, the sticky
// bit, denormals rounded at their own last bit, overflow after rounding, the
// default NaN and which NaN an operation passes on, refused encodings). The
// expected bits are the x87's; the comparison with the processor itself is
// x87_comparison_test.cpp.
#include "numbers/extended_real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "tests/support/real_bits_text.h"

namespace {

using sizing::Real;
using sizing::RealClass;
using sizing::RealExceptions;

// One x87 extended encoding as the rows write it: sign_exponent holds the sign in bit 15 with the
// exponent, biased by 0x3FFF, below it, and significand holds all 64 bits with the integer bit
// written out as bit 63, so {0x3FFF, 0x8000000000000000} is 1.0.
struct Bits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
  Real Value() const { return Real::FromBits(sign_exponent, significand); }
};

using test_support::Flags;

// The bits of a double and back (std::bit_cast is missing from some standard
// libraries the tests are built with).
std::uint64_t DoubleBits(double value) {
  // memcpy into a zeroed integer of the same size copies the stored pattern, so NaN payloads, the
  // sign of zero and denormal fractions all reach the comparison.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double DoubleFromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Compares the two words instead of using ==, because Real's == calls NaNs unequal and equates +0
// with -0 and a pseudo-denormal with its normal form, which the rows must tell apart.
void ExpectBits(Real value, Bits expected) {
  EXPECT_EQ(value.sign_exponent(), expected.sign_exponent);
  EXPECT_EQ(value.significand(), expected.significand);
}

enum Operation { kAdd, kSubtract, kMultiply, kDivide };

// One row, with result expected from a op b; flags is the text Flags() makes from the raised set,
// letters in the order I, Z, O, U, P and '-' where nothing should be raised.
struct ArithmeticCase {
  const char* name;
  Operation operation;
  Bits a, b, result;
  const char* flags;  // I invalid, Z zero divide, O overflow, U underflow, P inexact
  // GoogleTest prints a parameter through PrintTo, so failures and case listings show the row's
  // name instead of raw bytes.
  friend void PrintTo(const ArithmeticCase& c, std::ostream* out) { *out << c.name; }
};

class RealArithmetic : public testing::TestWithParam<ArithmeticCase> {};

// Each row runs with its own RealExceptions, and both the exact encoding and the flag text must
// match, so a right value with the wrong NaN, the wrong zero sign or a missing inexact flag still
// fails.
TEST_P(RealArithmetic, GivesTheBitsAndFlagsOfTheX87) {
  const ArithmeticCase& c = GetParam();
  RealExceptions raised;
  Real result;
  switch (c.operation) {
    case kAdd:
      result = Real::Add(c.a.Value(), c.b.Value(), raised);
      break;
    case kSubtract:
      result = Real::Subtract(c.a.Value(), c.b.Value(), raised);
      break;
    case kMultiply:
      result = Real::Multiply(c.a.Value(), c.b.Value(), raised);
      break;
    case kDivide:
      result = Real::Divide(c.a.Value(), c.b.Value(), raised);
      break;
  }
  // The NaN rows fix which NaN comes out: of two quiet NaNs the larger significand wins whatever
  // its sign, with equal significands the positive one, a signalling NaN returns with bit 62 set
  // and its payload kept, and an invalid operation on non-NaN operands gives 0xFFFF over
  // 0xC000000000000000.
  ExpectBits(result, c.result);
  EXPECT_EQ(Flags(raised), c.flags);
}

// In the two ties b is 2^-64 (0x3FBF is 64 below 0x3FFF) against a last bit worth 2^-63, so
// exactly half a unit: ...0 is even and stays, ...1 rises to ...2; 0x7FBE is likewise half a unit
// of the largest value, whose tie carries out into infinity. The denormal rows halve (0x3FFE is
// 0.5) an exponent-1 value, shifting right once: 0xC000000000000001 gives 0x6000000000000000 plus
// a half, kept even, and ...03 gives ...01 plus a half, rounded to ...02.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealArithmetic,
    testing::Values(ArithmeticCase{"tie at the last bit stays even",
                                   kAdd,
                                   {0x3FFF, 0x8000000000000000},
                                   {0x3FBF, 0x8000000000000000},
                                   {0x3FFF, 0x8000000000000000},
                                   "P"},
                    ArithmeticCase{"tie at the last bit rounds up to even",
                                   kAdd,
                                   {0x3FFF, 0x8000000000000001},
                                   {0x3FBF, 0x8000000000000000},
                                   {0x3FFF, 0x8000000000000002},
                                   "P"},
                    ArithmeticCase{"far below the last bit: sticky only",
                                   kSubtract,
                                   {0x3FFF, 0x8000000000000000},
                                   {0x3F00, 0xFFFFFFFFFFFFFFFF},
                                   {0x3FFF, 0x8000000000000000},
                                   "P"},
                    ArithmeticCase{"one third",
                                   kDivide,
                                   {0x3FFF, 0x8000000000000000},
                                   {0x4000, 0xC000000000000000},
                                   {0x3FFD, 0xAAAAAAAAAAAAAAAB},
                                   "P"},
                    ArithmeticCase{"two thirds",
                                   kDivide,
                                   {0x4000, 0x8000000000000000},
                                   {0x4000, 0xC000000000000000},
                                   {0x3FFE, 0xAAAAAAAAAAAAAAAB},
                                   "P"},
                    ArithmeticCase{"cancellation to +0",
                                   kSubtract,
                                   {0x3FFF, 0x8000000000000000},
                                   {0x3FFF, 0x8000000000000000},
                                   {0x0000, 0x0000000000000000},
                                   "-"},
                    ArithmeticCase{"-0 plus -0",
                                   kAdd,
                                   {0x8000, 0x0000000000000000},
                                   {0x8000, 0x0000000000000000},
                                   {0x8000, 0x0000000000000000},
                                   "-"},
                    ArithmeticCase{"+0 plus -0",
                                   kAdd,
                                   {0x0000, 0x0000000000000000},
                                   {0x8000, 0x0000000000000000},
                                   {0x0000, 0x0000000000000000},
                                   "-"},
                    ArithmeticCase{"largest times two overflows",
                                   kMultiply,
                                   {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                                   {0x4000, 0x8000000000000000},
                                   {0x7FFF, 0x8000000000000000},
                                   "OP"},
                    ArithmeticCase{"largest plus half a unit rounds to infinity",
                                   kAdd,
                                   {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                                   {0x7FBE, 0x8000000000000000},
                                   {0x7FFF, 0x8000000000000000},
                                   "OP"},
                    ArithmeticCase{"smallest normal halved: exact denormal",
                                   kMultiply,
                                   {0x0001, 0x8000000000000000},
                                   {0x3FFE, 0x8000000000000000},
                                   {0x0000, 0x4000000000000000},
                                   "-"},
                    ArithmeticCase{"denormal rounded at its own last bit, tie to even",
                                   kMultiply,
                                   {0x0001, 0xC000000000000001},
                                   {0x3FFE, 0x8000000000000000},
                                   {0x0000, 0x6000000000000000},
                                   "UP"},
                    ArithmeticCase{"denormal rounded at its own last bit, up",
                                   kMultiply,
                                   {0x0001, 0xC000000000000003},
                                   {0x3FFE, 0x8000000000000000},
                                   {0x0000, 0x6000000000000002},
                                   "UP"},
                    ArithmeticCase{"smallest normal by three",
                                   kDivide,
                                   {0x0001, 0x8000000000000000},
                                   {0x4000, 0xC000000000000000},
                                   {0x0000, 0x2AAAAAAAAAAAAAAB},
                                   "UP"},
                    ArithmeticCase{"rounds up to the smallest normal, still tiny",
                                   kMultiply,
                                   {0x0001, 0xFFFFFFFFFFFFFFFF},
                                   {0x3FFE, 0x8000000000000000},
                                   {0x0001, 0x8000000000000000},
                                   "UP"},
                    ArithmeticCase{"below half the smallest denormal: zero",
                                   kMultiply,
                                   {0x0000, 0x0000000000000001},
                                   {0x3FFD, 0x8000000000000000},
                                   {0x0000, 0x0000000000000000},
                                   "UP"},
                    ArithmeticCase{"denormal plus denormal",
                                   kAdd,
                                   {0x0000, 0x4000000000000000},
                                   {0x0000, 0x4000000000000000},
                                   {0x0001, 0x8000000000000000},
                                   "-"},
                    ArithmeticCase{"pseudo-denormal taken as the normal of exponent 1",
                                   kAdd,
                                   {0x0000, 0x8000000000000001},
                                   {0x0000, 0x0000000000000000},
                                   {0x0001, 0x8000000000000001},
                                   "-"},
                    ArithmeticCase{"infinity minus infinity",
                                   kSubtract,
                                   {0x7FFF, 0x8000000000000000},
                                   {0x7FFF, 0x8000000000000000},
                                   {0xFFFF, 0xC000000000000000},
                                   "I"},
                    ArithmeticCase{"zero times infinity",
                                   kMultiply,
                                   {0x0000, 0x0000000000000000},
                                   {0xFFFF, 0x8000000000000000},
                                   {0xFFFF, 0xC000000000000000},
                                   "I"},
                    ArithmeticCase{"one by zero",
                                   kDivide,
                                   {0xBFFF, 0x8000000000000000},
                                   {0x0000, 0x0000000000000000},
                                   {0xFFFF, 0x8000000000000000},
                                   "Z"},
                    ArithmeticCase{"zero by zero",
                                   kDivide,
                                   {0x0000, 0x0000000000000000},
                                   {0x8000, 0x0000000000000000},
                                   {0xFFFF, 0xC000000000000000},
                                   "I"},
                    ArithmeticCase{"quiet NaN before signalling NaN",
                                   kAdd,
                                   {0x7FFF, 0xA000000000000000},
                                   {0xFFFF, 0xC000000000000001},
                                   {0xFFFF, 0xC000000000000001},
                                   "I"},
                    ArithmeticCase{"larger significand of two quiet NaNs",
                                   kMultiply,
                                   {0xFFFF, 0xC000000000000002},
                                   {0x7FFF, 0xC000000000000001},
                                   {0xFFFF, 0xC000000000000002},
                                   "-"},
                    ArithmeticCase{"equal significands: the positive NaN",
                                   kDivide,
                                   {0xFFFF, 0xC000000000000001},
                                   {0x7FFF, 0xC000000000000001},
                                   {0x7FFF, 0xC000000000000001},
                                   "-"},
                    ArithmeticCase{"signalling NaN and a number: made quiet",
                                   kSubtract,
                                   {0x3FFF, 0x8000000000000000},
                                   {0x7FFF, 0x8000000000000001},
                                   {0x7FFF, 0xC000000000000001},
                                   "I"},
                    ArithmeticCase{"unnormal operand",
                                   kAdd,
                                   {0x3FFF, 0x4000000000000000},
                                   {0x3FFF, 0x8000000000000000},
                                   {0xFFFF, 0xC000000000000000},
                                   "I"},
                    ArithmeticCase{"pseudo-infinity operand",
                                   kMultiply,
                                   {0x7FFF, 0x0000000000000000},
                                   {0x3FFF, 0x8000000000000000},
                                   {0xFFFF, 0xC000000000000000},
                                   "I"}));

// result is the expected double as its IEEE bit pattern, compared through DoubleBits so payloads
// and zero signs count.
struct ToDoubleCase {
  const char* name;
  Bits value;
  std::uint64_t result;
  const char* flags;
  friend void PrintTo(const ToDoubleCase& c, std::ostream* out) { *out << c.name; }
};

class RealToDouble : public testing::TestWithParam<ToDoubleCase> {};

// Tininess and rounding are judged against double's range: a value Real holds as a normal can come
// out as a double denormal rounded at 2^-1074, or overflow at 2^1024.
TEST_P(RealToDouble, RoundsWithTheGradualUnderflowOfDouble) {
  RealExceptions raised;
  const double result = Real::ToDouble(GetParam().value.Value(), raised);
  EXPECT_EQ(DoubleBits(result), GetParam().result);
  // Only P comes with the round-up to the smallest normal double, while inexact denormal results
  // add U. In the overflow row 0x43FE is 2^1023 and the significand has 54 ones: 53 make the
  // largest double and the last is half its unit, which ties to even by carrying into the
  // exponent, giving +infinity with O and P.
  EXPECT_EQ(Flags(raised), GetParam().flags);
}

// The exponents are Real-biased: 0x3C00 is 2^-1023 and 0x3BCC is 2^-1075, half the smallest double
// denormal, which ties to the even zero. With 0x3BFF as 2^-1024, 1.5·2^-1024 becomes the fraction
// 0x6000000000000 and the tail 0xC00, worth 0.375 of 2^-1074, is dropped. A NaN payload moves over
// without the integer bit and the low 11 bits, so 0x800 becomes fraction bit 0; the unnormal gives
// double's negative default NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealToDouble,
    testing::Values(
        ToDoubleCase{"one third", {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 0x3FD5555555555555, "P"},
        ToDoubleCase{"rounds up to the smallest normal double",
                     {0x3C00, 0xFFFFFFFFFFFFFC00},
                     0x0010000000000000,
                     "P"},
        ToDoubleCase{"largest double plus half a unit overflows",
                     {0x43FE, 0xFFFFFFFFFFFFFC00},
                     0x7FF0000000000000,
                     "OP"},
        ToDoubleCase{"double denormal rounded at its own last bit",
                     {0x3BFF, 0xC000000000000C00},
                     0x0006000000000000,
                     "UP"},
        ToDoubleCase{"half the smallest denormal: tie to zero",
                     {0x3BCC, 0x8000000000000000},
                     0x0000000000000000,
                     "UP"},
        ToDoubleCase{"negative infinity", {0xFFFF, 0x8000000000000000}, 0xFFF0000000000000, "-"},
        ToDoubleCase{
            "quiet NaN keeps its payload", {0x7FFF, 0xC000000000000800}, 0x7FF8000000000001, "-"},
        ToDoubleCase{
            "signalling NaN made quiet", {0x7FFF, 0x8000000000000800}, 0x7FF8000000000001, "I"},
        ToDoubleCase{"unnormal", {0x4000, 0x0000000000000001}, 0xFFF8000000000000, "I"}));

// value is the double's bit pattern and result the Real encoding expected from widening it.
struct FromDoubleCase {
  const char* name;
  std::uint64_t value;
  Bits result;
  const char* flags;
  friend void PrintTo(const FromDoubleCase& c, std::ostream* out) { *out << c.name; }
};

class RealFromDouble : public testing::TestWithParam<FromDoubleCase> {};

// Every finite double fits Real exactly, so no rounding flag can arise and only a signalling NaN
// raises I. Denormal doubles come out normalised: 2^-1074 gets exponent 16383 - 1074 = 15309,
// which is 0x3BCD, with the integer bit set.
TEST_P(RealFromDouble, WidensExactly) {
  RealExceptions raised;
  ExpectBits(Real::FromDouble(DoubleFromBits(GetParam().value), raised), GetParam().result);
  EXPECT_EQ(Flags(raised), GetParam().flags);
}

// The largest double's 53 significand bits fill the top of the 64, leaving the low 11 bits clear
// (0x...F800) under exponent 0x43FE, 2^1023; the signalling NaN's payload bit 0 lands at bit 11
// (0x800) and bit 62 is set to make it quiet.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealFromDouble,
    testing::Values(
        FromDoubleCase{
            "smallest denormal double", 0x0000000000000001, {0x3BCD, 0x8000000000000000}, "-"},
        FromDoubleCase{"negative zero", 0x8000000000000000, {0x8000, 0x0000000000000000}, "-"},
        FromDoubleCase{
            "signalling NaN made quiet", 0x7FF0000000000001, {0x7FFF, 0xC000000000000800}, "I"},
        FromDoubleCase{"largest double", 0x7FEFFFFFFFFFFFFF, {0x43FE, 0xFFFFFFFFFFFFF800}, "-"}));

struct WholePartCase {
  const char* name;
  Bits value, result;
  const char* flags;
  friend void PrintTo(const WholePartCase& c, std::ostream* out) { *out << c.name; }
};

class RealWholePart : public testing::TestWithParam<WholePartCase> {};

TEST_P(RealWholePart, CutsTowardZero) {
  RealExceptions raised;
  ExpectBits(Real::WholePart(GetParam().value.Value(), raised), GetParam().result);
  EXPECT_EQ(Flags(raised), GetParam().flags);
}

// With exponent 0x403D (2^62) the last significand bit is worth 0.5, so ...03 is 2^62 + 1.5 and
// cutting leaves ...02, that is 2^62 + 1; from 0x403E (2^63) on every bit is whole, so the value
// comes back unchanged with no flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealWholePart,
    testing::Values(
        WholePartCase{"minus one half to minus zero",
                      {0xBFFE, 0x8000000000000000},
                      {0x8000, 0x0000000000000000},
                      "P"},
        WholePartCase{
            "2^62 + 1.5", {0x403D, 0x8000000000000003}, {0x403D, 0x8000000000000002}, "P"},
        WholePartCase{"2^63 and beyond unchanged",
                      {0x403E, 0x8000000000000001},
                      {0x403E, 0x8000000000000001},
                      "-"},
        WholePartCase{
            "denormal to zero", {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, "P"},
        WholePartCase{"signalling NaN made quiet",
                      {0xFFFF, 0x8000000000000001},
                      {0xFFFF, 0xC000000000000001},
                      "I"},
        WholePartCase{
            "unnormal", {0x3FFF, 0x0000000000000001}, {0xFFFF, 0xC000000000000000}, "I"}));

// NaN is unordered, so every relation but != is false, and the two zeros are equal with neither
// below the other; the last two checks carry this to encodings only the extended format has.
TEST(Real, ComparesOrderedValuesAndNoNaN) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Real one = Real(1);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
  EXPECT_TRUE(Real(0) == -Real(0));
  EXPECT_FALSE(-Real(0) < Real(0));
  EXPECT_TRUE(-Real(2) < -Real(1));
  EXPECT_TRUE(std::numeric_limits<Real>::denorm_min() > Real(0));
  EXPECT_TRUE(std::numeric_limits<Real>::max() < std::numeric_limits<Real>::infinity());
  // A pseudo-denormal is the normal value of exponent 1 with the same significand.
  EXPECT_TRUE(Real::FromBits(0x0000, 0x8000000000000001) ==
              Real::FromBits(0x0001, 0x8000000000000001));
  // An unnormal is refused like a NaN.
  EXPECT_FALSE(Real::FromBits(0x3FFF, 0x4000000000000000) ==
               Real::FromBits(0x3FFF, 0x4000000000000000));
}

// Each integer converts without rounding: INT64_MIN is -2^63, the sign bit over exponent 0x403E;
// the all-ones uint64 needs all 64 significand bits, more than a double holds; and 0 gives +0 with
// both words zero.
TEST(Real, IntegersAreExact) {
  ExpectBits(Real(std::int64_t{INT64_MIN}), {0xC03E, 0x8000000000000000});
  ExpectBits(Real(std::int32_t{-1}), {0xBFFF, 0x8000000000000000});
  ExpectBits(Real(std::uint64_t{0xFFFFFFFFFFFFFFFF}), {0x403E, 0xFFFFFFFFFFFFFFFF});
  ExpectBits(Real(0), {0x0000, 0});
}

// Class goes by the encoding: exponent 0 with the integer bit set is still kDenormal, while the
// integer bit clear under a nonzero exponent, below 0x7FFF or at it, gives kUnsupported, the kind
// of operand the arithmetic rows answer with the default NaN and I.
TEST(Real, ClassifiesEveryEncoding) {
  EXPECT_EQ(Real::FromBits(0x8000, 0).Class(), RealClass::kZero);
  EXPECT_EQ(Real::FromBits(0x0000, 1).Class(), RealClass::kDenormal);
  EXPECT_EQ(Real::FromBits(0x0000, 0x8000000000000000).Class(), RealClass::kDenormal);
  EXPECT_EQ(Real::FromBits(0x3FFF, 0x8000000000000000).Class(), RealClass::kNormal);
  EXPECT_EQ(Real::FromBits(0x3FFF, 0x7FFFFFFFFFFFFFFF).Class(), RealClass::kUnsupported);
  EXPECT_EQ(Real::FromBits(0xFFFF, 0x8000000000000000).Class(), RealClass::kInfinite);
  EXPECT_EQ(Real::FromBits(0x7FFF, 0x8000000000000001).Class(), RealClass::kNaN);
  EXPECT_EQ(Real::FromBits(0x7FFF, 0x4000000000000000).Class(), RealClass::kUnsupported);
}

// Negation flips bit 15 alone, so 0xC123 becomes 0x4123 with the significand untouched, and
// negating quiet_NaN must give 0xFFFF over 0xC000000000000000.
TEST(Real, GivesItsBitsBack) {
  const Real value = Real::FromBits(0xC123, 0x8765432112345678);
  EXPECT_EQ(value.sign_exponent(), 0xC123);
  EXPECT_EQ(value.significand(), 0x8765432112345678u);
  ExpectBits(-value, {0x4123, 0x8765432112345678});
  ExpectBits(-std::numeric_limits<Real>::quiet_NaN(), {0xFFFF, 0xC000000000000000});
}

}  // namespace
