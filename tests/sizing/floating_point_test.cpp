// The floating-point scope of the sizing arithmetic: inside it the arithmetic runs
// in the default environment whatever the caller left behind, and afterwards the
// caller has its own environment back exactly, modes and the flags of both the
// x87 unit and SSE.
#include "sizing/floating_point.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/floating_point_state.h"

using sizing::Real;

namespace {

using test_support::CurrentFloatingPointState;
using test_support::FloatingPointState;
using test_support::LoadFloatingPointState;

struct CallerCase {
  const char* name;
  FloatingPointState caller;
  friend void PrintTo(const CallerCase& c, std::ostream* out) { *out << c.name; }
};

class DefaultFloatingPointScope : public testing::TestWithParam<CallerCase> {
 protected:
  void TearDown() override { sizing::LoadDefaultFloatingPointEnvironment(); }
};

// Two thirds are inexact in both formats and lie on either side of their
// nearest values (above for a Real, below for a double), so a rounding upward or
// toward zero and a shorter x87 precision show; a sum of denormals shows SSE's
// flush and denormals-are-zero modes; an overflow raises flags inside the scope.
TEST_P(DefaultFloatingPointScope, RunsTheDefaultAndGivesTheCallersFloatingPointStateBack) {
  // Volatile, so that the arithmetic happens where it is written, inside the scope.
  volatile Real real_two = 2, real_three = 3, real_largest = std::numeric_limits<Real>::max();
  volatile double two = 2, three = 3, tiny = std::numeric_limits<double>::denorm_min();
  volatile Real real_third = 0, real_overflow = 0;
  volatile double third = 0, tiny_twice = 0;

  const FloatingPointState caller = GetParam().caller;
  LoadFloatingPointState(caller);
  ASSERT_EQ(CurrentFloatingPointState(), caller);
  {
    sizing::DefaultFloatingPointScope scope;
    real_third = real_two / real_three;
    third = two / three;
    tiny_twice = tiny + tiny;
    real_overflow = real_largest * 2;
  }
  const FloatingPointState after = CurrentFloatingPointState();
  sizing::LoadDefaultFloatingPointEnvironment();

  EXPECT_EQ(after, caller);
  EXPECT_EQ(real_third, 2.0L / 3);
  EXPECT_EQ(third, 2.0 / 3);
  EXPECT_EQ(tiny_twice, 2 * std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(real_overflow, std::numeric_limits<Real>::infinity());
}

// x87 control words: 0x037F is all faults masked, 64-bit precision, to nearest;
// 0x0A7F 53-bit precision upward; 0x0C7F 24-bit precision toward zero.
// MXCSR: 0x1F80 all masked, to nearest; 0x5F80 upward; 0x7F80 toward zero;
// 0x8040 flush to zero and denormals are zero. Flags: 0x01 invalid, 0x08
// overflow, 0x10 underflow, 0x20 inexact.
INSTANTIATE_TEST_SUITE_P(
    Callers, DefaultFloatingPointScope,
    testing::Values(CallerCase{"default", {0x037F, 0x00, 0x1F80}},
                    CallerCase{"default_with_flags", {0x037F, 0x20, 0x1F88}},
                    CallerCase{"upward_53_bits", {0x0A7F, 0x10, 0x5F80 | 0x8040 | 0x20}},
                    CallerCase{"toward_zero_24_bits_all_flags", {0x0C7F, 0x3F, 0x7F80 | 0x3F}},
                    CallerCase{"only_sse_changed", {0x037F, 0x00, 0x5F80 | 0x01}}));

}  // namespace
