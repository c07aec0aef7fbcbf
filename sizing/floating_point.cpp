#include "sizing/floating_point.h"

#include <cfenv>

namespace sizing {
namespace {

// x87 control word: the six fault masks, the precision field (binary 11 is a
// 64-bit significand) and the rounding field (binary 00 is to nearest). Other
// bits stay as the caller has them.
constexpr std::uint16_t kX87FaultMasks = 0x003F;
constexpr std::uint16_t kX87Precision64 = 0x0300;
constexpr std::uint16_t kX87Rounding = 0x0C00;
// The six exception flags, in the x87 status word and in MXCSR alike.
constexpr std::uint16_t kExceptionFlags = 0x003F;
// MXCSR: all faults masked, to nearest, neither flush to zero nor denormals are zero.
constexpr std::uint32_t kDefaultMxcsr = 0x1F80;

std::uint16_t X87Control() {
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}

void LoadX87Control(std::uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

std::uint16_t X87Flags() {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=m"(status));
  return status & kExceptionFlags;
}

// Sets the x87 exception flags to exactly these. Clearing is one instruction;
// raising needs the whole x87 environment stored and loaded again.
void LoadX87Flags(std::uint16_t flags) {
  if (flags == 0) {
    asm volatile("fnclex");
    return;
  }
  std::uint16_t environment[14];  // control, status, tags, instruction and data pointers
  asm volatile("fnstenv %0" : "=m"(environment));
  environment[2] = static_cast<std::uint16_t>((environment[2] & ~kExceptionFlags) | flags);
  asm volatile("fldenv %0" : : "m"(environment));
}

std::uint32_t Mxcsr() {
  std::uint32_t mxcsr;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  return mxcsr;
}

void LoadMxcsr(std::uint32_t mxcsr) { asm volatile("ldmxcsr %0" : : "m"(mxcsr)); }

}  // namespace

void LoadDefaultFloatingPointEnvironment() { std::fesetenv(FE_DFL_ENV); }

// The default environment as FE_DFL_ENV has it: x87 faults masked, 64-bit
// precision, to nearest; MXCSR 0x1F80; no exception flag raised in either unit.
DefaultFloatingPointScope::DefaultFloatingPointScope()
    : x87_control_(X87Control()), x87_flags_(X87Flags()), mxcsr_(Mxcsr()) {
  const auto control =
      static_cast<std::uint16_t>((x87_control_ & ~kX87Rounding) | kX87Precision64 | kX87FaultMasks);
  if (control != x87_control_) LoadX87Control(control);
  if (x87_flags_ != 0) LoadX87Flags(0);
  if (mxcsr_ != kDefaultMxcsr) LoadMxcsr(kDefaultMxcsr);
}

// The flags go back before the control word, so that a fault the caller has
// unmasked never meets a flag raised inside the block.
DefaultFloatingPointScope::~DefaultFloatingPointScope() {
  if (X87Flags() != x87_flags_) LoadX87Flags(x87_flags_);
  if (X87Control() != x87_control_) LoadX87Control(x87_control_);
  if (Mxcsr() != mxcsr_) LoadMxcsr(mxcsr_);
}

}  // namespace sizing
