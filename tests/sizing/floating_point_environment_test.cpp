// The sizing rules do their arithmetic in integers: whatever rounding mode and
// exception flags a caller has set, every result is the same, and the caller
// finds its mode and flags as it left them, also after an overflow.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/conduit.h"

using namespace sizing;

namespace {

// Results of all five conversions and both calculations, overflow and underflow
// among them, as texts.
std::vector<std::string> RunTheRules() {
  std::vector<std::string> results;
  results.push_back(RealToText(TextToReal("0.1", kPoint), kPoint));
  results.push_back(RealToText(TextToReal("12345678901234567890", kPoint), kPoint));
  results.push_back(RealToText(TextToReal("1E-4940", kPoint), kPoint));
  results.push_back(RealToText(Real(2) / 3, kPoint));
  results.push_back(RealToText(WholePart(-Real(2.5)), kPoint));
  results.push_back(IntegerToText(TextToInteger("$FFFFFFFF")));
  results.push_back(RealToText(ConduitArea(25), kPoint));
  results.push_back(
      RealToText(WirewayArea(SumCables(std::vector<RowTexts>{{"0.7", "1"}}, kPoint), 1), kPoint));
  results.push_back(RealToText(
      WirewayArea(SumCables(std::vector<RowTexts>{{"1E-320", "1"}}, kPoint), 0), kPoint));
  try {
    SumCables(std::vector<RowTexts>{{"1E200", "1E200"}}, kPoint);
    results.push_back("no overflow");
  } catch (const EOverflow& error) {
    results.push_back(error.what());
  }
  return results;
}

struct CallerEnvironment {
  int rounding;
  int flags;
};

TEST(FloatingPointEnvironment, IsNeitherReadNorChangedByTheRules) {
  const std::vector<std::string> expected = {
      "0.1", "1.23456789012346E19",    "0", "0.666666666666667", "-2", "-1", "490.87", "1.99",
      "0",   "Floating point overflow"};
  std::vector<CallerEnvironment> callers = {{FE_TONEAREST, 0}};
#if defined(FE_UPWARD) && defined(FE_INEXACT) && defined(FE_UNDERFLOW)
  callers.push_back({FE_UPWARD, FE_INEXACT | FE_UNDERFLOW});
#endif
#if defined(FE_DOWNWARD) && defined(FE_OVERFLOW)
  callers.push_back({FE_DOWNWARD, FE_OVERFLOW});
#endif
#ifdef FE_TOWARDZERO
  callers.push_back({FE_TOWARDZERO, 0});
#endif
  for (const CallerEnvironment& caller : callers) {
    // WebAssembly rounds to nearest only: a mode that does not take is left out.
    std::fesetround(caller.rounding);
    if (std::fegetround() != caller.rounding) continue;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (caller.flags != 0) std::feraiseexcept(caller.flags);
    // Some C libraries raise a flag by an operation that raises others with it
    // (overflow with inexact on aarch64): the caller's flags are what is raised now.
    const int caller_flags = std::fetestexcept(FE_ALL_EXCEPT);
    const std::vector<std::string> results = RunTheRules();
    const int rounding = std::fegetround();
    const int flags = std::fetestexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(results, expected) << caller.rounding;
    EXPECT_EQ(rounding, caller.rounding);
    EXPECT_EQ(flags, caller_flags) << caller.rounding;
  }
}

}  // namespace
