// The square root of the Real: exact roots, the special values, and, where the
// processor has an x87, the same bits and flags as its fsqrt on random operands
// across the whole encoding (TUBORA_X87_COMPARISONS=<count> sets how many).
#include "numbers/real_square_root.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "numbers/extended_real.h"
#include "tests/support/real_bits_text.h"
#include "tests/support/real_operands.h"
#include "tests/support/x87_reference.h"

namespace {

using sizing::Real;
using sizing::RealExceptions;
using sizing::SquareRoot;
using test_support::Bits;
using test_support::Flags;
using test_support::SameBits;

// The explicit integer bit of a Real significand; as the whole significand with a biased exponent
// it gives an exact power of two, and OR-ed with low bits it builds the NaN cases below.
constexpr std::uint64_t kTop = Real::kIntegerBit;

// One expected outcome: the operand, the bits its root must have, and exactly the flags SquareRoot
// must raise, where an empty brace list stands for no flag at all.
struct RootCase {
  Real value;
  Real root;
  RealExceptions raised;
};

// Built on a default RealExceptions, so inexact is the only flag this helper sets.
RealExceptions Inexact() {
  RealExceptions raised;
  raised.inexact = true;
  return raised;
}

RealExceptions InvalidOperation() {
  RealExceptions raised;
  raised.invalid = true;
  return raised;
}

TEST(SquareRoot, RootsAndSpecialValues) {
  // Exact squares raise nothing, and a signed zero keeps its sign. Negative operands, negative
  // infinity, a negative denormal and an unnormal give the default NaN with invalid. A quiet NaN
  // passes through silently, while a signalling one comes back with its quiet bit set and raises
  // invalid.
  const RootCase cases[] = {
      {Real(1), Real(1), {}},
      {Real(4), Real(2), {}},
      {Real(6.25), Real(2.5), {}},
      {Real(0.25), Real(0.5), {}},
      {Real(std::uint64_t{0xFFFFFFFE00000001}), Real(std::uint64_t{0xFFFFFFFF}), {}},
      // The smallest denormals: 2^-16444 and 2^-16445 (an odd power of two).
      {Real::FromBits(0, 2), Real::FromBits(0x3FFF - 8222, kTop), {}},
      {Real::FromBits(0, 1), Real::FromBits(0x3FFF - 8223, 0xB504F333F9DE6484), Inexact()},
      // √2 and √3 as the x87 gives them: one rounded down, one rounded up.
      {Real(2), Real::FromBits(0x3FFF, 0xB504F333F9DE6484), Inexact()},
      {Real(3), Real::FromBits(0x3FFF, 0xDDB3D742C265539E), Inexact()},
      {std::numeric_limits<Real>::max(), Real::FromBits(0x3FFF + 8191, 0xFFFFFFFFFFFFFFFF),
       Inexact()},
      {Real(), Real(), {}},
      {-Real(), -Real(), {}},
      {Real::Infinity(), Real::Infinity(), {}},
      {Real::Infinity(true), Real::DefaultNaN(), InvalidOperation()},
      {Real(-1), Real::DefaultNaN(), InvalidOperation()},
      {Real::FromBits(0x8000, 1), Real::DefaultNaN(), InvalidOperation()},
      {Real::FromBits(0x3FFF, kTop >> 1), Real::DefaultNaN(), InvalidOperation()},  // unnormal
      {Real::FromBits(0x7FFF, kTop | Real::kQuietBit | 5),
       Real::FromBits(0x7FFF, kTop | Real::kQuietBit | 5),
       {}},
      {Real::FromBits(0xFFFF, kTop | 5), Real::FromBits(0xFFFF, kTop | Real::kQuietBit | 5),
       InvalidOperation()},
  };
  // Each case gets a fresh RealExceptions, so the flags compared are only those its own call
  // raised.
  for (const RootCase& example : cases) {
    RealExceptions raised;
    const Real root = SquareRoot(example.value, raised);
    // Several expected roots are NaNs, so the check goes through SameBits and not operator==.
    EXPECT_TRUE(SameBits(root, example.root))
        << Bits(example.value) << ": " << Bits(root) << ", expected " << Bits(example.root);
    EXPECT_EQ(Flags(raised), Flags(example.raised)) << Bits(example.value);
  }
}

#ifdef TUBORA_HAS_X87

// Called again on every pass of the loop; a value strtoull cannot read gives 0, and the loop then
// compares nothing.
std::uint64_t ComparisonCount() {
  const char* count = std::getenv("TUBORA_X87_COMPARISONS");
  return count != nullptr ? std::strtoull(count, nullptr, 10) : 200000;
}

// fnclex clears the x87 exception flags first, so the status word stored after fsqrt holds only
// what this root raised; the "+t" constraint keeps x on top of the x87 stack, where fsqrt takes
// its operand and leaves its result.
test_support::X87Outcome<Real> X87SquareRoot(Real a) {
  long double x = test_support::ToLongDouble(a);
  std::uint16_t status = 0;
  asm volatile(
      "fnclex\n\t"
      "fsqrt\n\t"
      "fnstsw %[status]"
      : "+t"(x), [status] "=m"(status));
  return {test_support::FromLongDouble(x), test_support::ExceptionsFromStatus(status)};
}

TEST(SquareRoot, SameBitsAndFlagsAsTheX87) {
  test_support::DefaultX87Control control;
  test_support::RealOperands operands(20261217);
  int differences = 0;
  // The loop also stops after ten differences, so a broken root reports a few failures rather than
  // one per operand.
  for (std::uint64_t i = 0; i < ComparisonCount() && differences < 10; ++i) {
    // Half of them positive finite values, the roots that a drawing takes.
    const Real a =
        operands.Chance(50) ? operands.Any() : operands.Finite(0, operands.BiasedExponent());
    RealExceptions raised;
    const Real software = SquareRoot(a, raised);
    const auto hardware = X87SquareRoot(a);
    // A difference in the bits or in the flags alone counts as a mismatch.
    if (!SameBits(software, hardware.value) || raised != hardware.raised) {
      ++differences;
      ADD_FAILURE() << Bits(a) << ": software " << Bits(software) << " " << Flags(raised)
                    << ", x87 " << Bits(hardware.value) << " " << Flags(hardware.raised);
    }
  }
}

#endif

}  // namespace
