// The software Real against the x87 of the processor running the test: every
// operation on random operands across the whole encoding must give the same bits
// and raise the same exception flags. The test run compares a few hundred
// thousand operands per operation; TUBORA_X87_COMPARISONS=<count> sets another
// count for a longer run.
#include "tests/support/real_bits_text.h"
#include "tests/support/x87_reference.h"

#ifdef TUBORA_HAS_X87

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers/extended_real.h"
#include "tests/support/real_operands.h"

namespace {

using sizing::Real;
using sizing::RealExceptions;
using test_support::RealOperation;

// Called again on every pass of each loop below; a value strtoull cannot read gives 0, and the
// loops then compare nothing.
std::uint64_t ComparisonCount() {
  const char* count = std::getenv("TUBORA_X87_COMPARISONS");
  return count != nullptr ? std::strtoull(count, nullptr, 10) : 200000;
}

using test_support::Bits;
using test_support::Flags;
using test_support::SameBits;

// Maps each RealOperation to the matching static Real operation, which fills raised; the final
// return gives a default Real only for a value the switch does not name.
Real Software(RealOperation operation, Real a, Real b, RealExceptions& raised) {
  switch (operation) {
    case RealOperation::kAdd:
      return Real::Add(a, b, raised);
    case RealOperation::kSubtract:
      return Real::Subtract(a, b, raised);
    case RealOperation::kMultiply:
      return Real::Multiply(a, b, raised);
    case RealOperation::kDivide:
      return Real::Divide(a, b, raised);
  }
  return {};
}

// Each test builds its own control_ and operands_ before its body runs and keeps them until it
// ends, with operands_ always built from the same number.
class X87Comparison : public testing::Test {
 protected:
  test_support::DefaultX87Control control_;
  test_support::RealOperands operands_{20261215};
};

class ArithmeticAgainstX87 : public X87Comparison,
                             public testing::WithParamInterface<RealOperation> {};

TEST_P(ArithmeticAgainstX87, SameBitsAndFlags) {
  const RealOperation operation = GetParam();
  int differences = 0;
  // The loop also stops after ten differences, so one broken operation reports a few failures
  // rather than one per operand.
  for (std::uint64_t i = 0; i < ComparisonCount() && differences < 10; ++i) {
    const Real a = operands_.Any();
    // Most second operands come from Near(a), since two operands drawn from the whole encoding
    // would rarely lie close to each other.
    const Real b = operands_.Chance(60) ? operands_.Near(a) : operands_.Any();
    RealExceptions raised;
    const Real software = Software(operation, a, b, raised);
    const auto hardware = test_support::X87Arithmetic(operation, a, b);
    // A difference in the result bits or in the flags alone counts as a mismatch.
    if (!SameBits(software, hardware.value) || raised != hardware.raised) {
      ++differences;
      ADD_FAILURE() << Bits(a) << " op " << Bits(b) << ": software " << Bits(software) << " "
                    << Flags(raised) << ", x87 " << Bits(hardware.value) << " "
                    << Flags(hardware.raised);
    }
  }
}

// One instantiation per operation, each running the full count of comparisons.
INSTANTIATE_TEST_SUITE_P(Operations, ArithmeticAgainstX87,
                         testing::Values(RealOperation::kAdd, RealOperation::kSubtract,
                                         RealOperation::kMultiply, RealOperation::kDivide));

TEST_F(X87Comparison, Comparisons) {
  int differences = 0;
  for (std::uint64_t i = 0; i < ComparisonCount() && differences < 10; ++i) {
    const Real a = operands_.Any();
    const Real b = operands_.Chance(50) ? operands_.Near(a) : operands_.Any();
    // The same helper is called on the Reals and on their long double conversions, so for the
    // second outcome the x87 itself does the comparing.
    const int software = test_support::ComparisonOutcomes(a, b);
    const int hardware = test_support::ComparisonOutcomes(test_support::ToLongDouble(a),
                                                          test_support::ToLongDouble(b));
    if (software != hardware) {
      ++differences;
      ADD_FAILURE() << Bits(a) << " vs " << Bits(b) << ": software " << software << ", x87 "
                    << hardware;
    }
  }
}

TEST_F(X87Comparison, ToDouble) {
  int differences = 0;
  for (std::uint64_t i = 0; i < ComparisonCount() && differences < 10; ++i) {
    // Half of the values near the double range: its denormals, its largest values.
    Real a = operands_.Any();
    if (operands_.Chance(50)) {
      // kExponentBias - 1022 is the exponent of the smallest normal double; going 2 above it down
      // to 56 below covers the double denormals and values that underflow. kExponentBias + 1023 is
      // the largest double exponent, and ±2 straddles overflow.
      const int biased = operands_.Chance(50)
                             ? Real::kExponentBias - 1022 - operands_.Within(-2, 56)
                             : Real::kExponentBias + 1023 + operands_.Within(-2, 2);
      // The first argument is 0 or 0x8000, the sign bit of the sign-exponent word, so half of
      // these values are negative.
      a = operands_.Finite(operands_.Chance(50) ? 0x8000 : 0, biased);
    }
    RealExceptions raised;
    const double software = Real::ToDouble(a, raised);
    const auto hardware = test_support::X87ToDouble(a);
    // The doubles are compared as bits, so the signs of zeros and NaN payloads count, and a NaN
    // result can still match.
    if (std::bit_cast<std::uint64_t>(software) != std::bit_cast<std::uint64_t>(hardware.value) ||
        raised != hardware.raised) {
      ++differences;
      ADD_FAILURE() << Bits(a) << ": software " << std::hexfloat << software << " " << Flags(raised)
                    << ", x87 " << hardware.value << " " << Flags(hardware.raised);
    }
  }
}

TEST_F(X87Comparison, FromDoubleAndIntegers) {
  int differences = 0;
  for (std::uint64_t i = 0; i < ComparisonCount() && differences < 10; ++i) {
    std::uint64_t bits = operands_.Bits();
    if (operands_.Chance(30)) bits &= 0x800FFFFFFFFFFFFF;  // denormals
    if (operands_.Chance(10)) bits |= 0x7FF0000000000000;  // infinities and NaNs
    const double d = std::bit_cast<double>(bits);
    RealExceptions raised;
    const Real software = Real::FromDouble(d, raised);
    const auto hardware = test_support::X87FromDouble(d);
    if (!SameBits(software, hardware.value) || raised != hardware.raised) {
      ++differences;
      ADD_FAILURE() << std::hex << bits << ": software " << Bits(software) << " " << Flags(raised)
                    << ", x87 " << Bits(hardware.value) << " " << Flags(hardware.raised);
    }
    // Shifting 64 random bits right by 0 to 63 spreads the magnitudes over every width, so small
    // integers come up as often as large ones.
    const auto integer = static_cast<std::int64_t>(operands_.Bits() >> operands_.Within(0, 63));
    const std::int64_t signed_integer = operands_.Chance(50) ? integer : -integer;
    const auto small = static_cast<std::int32_t>(operands_.Bits());
    // The 64-bit and 32-bit conversions count as one difference together.
    if (!SameBits(Real(signed_integer), test_support::X87FromInteger(signed_integer)) ||
        !SameBits(Real(small), test_support::X87FromInteger(small))) {
      ++differences;
      ADD_FAILURE() << signed_integer << " or " << small;
    }
  }
  // INT64_MIN is checked once on its own, because the random path rarely produces exactly that
  // value.
  EXPECT_TRUE(SameBits(Real(std::int64_t{INT64_MIN}), test_support::X87FromInteger(INT64_MIN)));
}

TEST_F(X87Comparison, TruncationClassAndNegation) {
  int differences = 0;
  for (std::uint64_t i = 0; i < ComparisonCount() && differences < 10; ++i) {
    Real a = operands_.Any();
    if (operands_.Chance(50)) {
      // These exponents run from 3 below the bias to 66 above it, so truncation meets operands
      // with fractions to cut, those near 2^63 where the last fraction bits vanish, and those with
      // none.
      a = operands_.Finite(operands_.Chance(50) ? 0x8000 : 0,
                           Real::kExponentBias + operands_.Within(-3, 66));
    }
    RealExceptions raised;
    const Real software = Real::WholePart(a, raised);
    const auto hardware = test_support::X87WholePart(a);
    // The x87 negates the long double, and the result is read back to compare bits, so the signs
    // of zeros and NaNs count.
    const long double negated = -test_support::ToLongDouble(a);
    // A disagreement in the truncation, its flags, the class or the negation counts as one
    // difference.
    if (!SameBits(software, hardware.value) || raised != hardware.raised ||
        a.Class() != test_support::X87Class(a) ||
        !SameBits(-a, test_support::FromLongDouble(negated))) {
      ++differences;
      ADD_FAILURE() << Bits(a) << ": software " << Bits(software) << " " << Flags(raised)
                    << " class " << static_cast<int>(a.Class()) << ", x87 " << Bits(hardware.value)
                    << " " << Flags(hardware.raised) << " class "
                    << static_cast<int>(test_support::X87Class(a));
    }
  }
}

}  // namespace

#endif
