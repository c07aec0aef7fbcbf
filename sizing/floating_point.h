// The floating-point environment of the sizing arithmetic: 64-bit significands,
// rounding to nearest (ties to even), no hardware traps. Faults are found by
// testing results for infinity right after the rounding that can produce them.
#pragma once

#include <cmath>
#include <cstdint>

#include "sizing/errors.h"
#include "sizing/number_types.h"

namespace sizing {

// Loads the default environment for the calling thread; programs call it at start.
void LoadDefaultFloatingPointEnvironment();

// Runs a block of sizing arithmetic in the default environment and gives the
// caller's environment (modes and flags) back when the block is left, also when
// it is left by an exception. Every conversion runs in one, so only what differs
// from the default is loaded, and only what the block changed is written back.
class DefaultFloatingPointScope {
 public:
  DefaultFloatingPointScope();
  ~DefaultFloatingPointScope();
  DefaultFloatingPointScope(const DefaultFloatingPointScope&) = delete;
  DefaultFloatingPointScope& operator=(const DefaultFloatingPointScope&) = delete;

 private:
  // The caller's x87 control word and exception flags, and its MXCSR (SSE modes
  // and flags).
  std::uint16_t x87_control_;
  std::uint16_t x87_flags_;
  std::uint32_t mxcsr_;
};

// A rounded result beyond the range of its destination is the overflow fault.
template <typename Value>
Value CheckedForOverflow(Value rounded) {
  if (std::isinf(rounded)) throw EOverflow();
  return rounded;
}

// Rounds a Real to double, raising the overflow fault when it leaves the double range.
inline double RoundToDouble(Real value) { return CheckedForOverflow(static_cast<double>(value)); }

}  // namespace sizing
