// The caller-visible floating-point state, read and loaded directly: the x87
// control word and exception flags, and MXCSR (SSE modes and flags). Shared by the
// tests and the fuzz targets that check the sizing rules leave it as they found it.
#pragma once

#include <cstdint>
#include <ostream>

namespace test_support {

struct FloatingPointState {
  std::uint16_t x87_control = 0;
  std::uint16_t x87_flags = 0;  // the six exception flags of the status word
  std::uint32_t mxcsr = 0;
  bool operator==(const FloatingPointState&) const = default;
  friend void PrintTo(const FloatingPointState& s, std::ostream* out) {
    *out << std::hex << "{x87 control " << s.x87_control << ", x87 flags " << s.x87_flags
         << ", mxcsr " << s.mxcsr << "}" << std::dec;
  }
};

inline constexpr std::uint16_t kExceptionFlagBits = 0x3F;

inline FloatingPointState CurrentFloatingPointState() {
  FloatingPointState state;
  std::uint16_t status = 0;
  asm volatile("fnstcw %0" : "=m"(state.x87_control));
  asm volatile("fnstsw %0" : "=m"(status));
  asm volatile("stmxcsr %0" : "=m"(state.mxcsr));
  state.x87_flags = status & kExceptionFlagBits;
  return state;
}

inline void LoadFloatingPointState(const FloatingPointState& state) {
  std::uint16_t x87_environment[14];  // control, status, tags, instruction and data pointers
  asm volatile("fnstenv %0" : "=m"(x87_environment));
  x87_environment[0] = state.x87_control;
  x87_environment[2] =
      static_cast<std::uint16_t>((x87_environment[2] & ~kExceptionFlagBits) | state.x87_flags);
  asm volatile("fldenv %0" : : "m"(x87_environment));
  asm volatile("ldmxcsr %0" : : "m"(state.mxcsr));
}

}  // namespace test_support
