// The x87 itself as the reference for the software Real: each operation run by
// the processor with every fault masked, 64-bit precision and rounding to
// nearest, giving its result bits and the exception flags it raised. Shared by
// the comparison test and the comparison fuzz target; built only where the
// processor has an x87.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define TUBORA_HAS_X87 1

#include <cstdint>
#include <cstring>

#include "numbers/extended_real.h"

namespace test_support {

// The flags of the x87 status word: invalid, zero divide, overflow, underflow and
// precision (the denormal-operand flag, 0x02, is left out).
inline constexpr std::uint16_t kComparedFlags = 0x3D;

inline sizing::RealExceptions ExceptionsFromStatus(std::uint16_t status) {
  sizing::RealExceptions raised;
  raised.invalid = (status & 0x01) != 0;
  raised.zero_divide = (status & 0x04) != 0;
  raised.overflow = (status & 0x08) != 0;
  raised.underflow = (status & 0x10) != 0;
  raised.inexact = (status & 0x20) != 0;
  return raised;
}

inline long double ToLongDouble(sizing::Real value) {
  long double x = 0;
  const std::uint64_t significand = value.significand();
  const std::uint16_t sign_exponent = value.sign_exponent();
  std::memcpy(&x, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &sign_exponent, 2);
  return x;
}

inline sizing::Real FromLongDouble(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return sizing::Real::FromBits(sign_exponent, significand);
}

template <typename Value>
struct X87Outcome {
  Value value;
  sizing::RealExceptions raised;
};

// Loads the control word the comparison runs under (0x037F: every fault masked,
// 64-bit precision, to nearest) for the lifetime of the object.
class DefaultX87Control {
 public:
  DefaultX87Control() {
    asm volatile("fnstcw %0" : "=m"(saved_));
    const std::uint16_t control = 0x037F;
    asm volatile("fldcw %0" : : "m"(control));
  }
  ~DefaultX87Control() { asm volatile("fldcw %0" : : "m"(saved_)); }
  DefaultX87Control(const DefaultX87Control&) = delete;
  DefaultX87Control& operator=(const DefaultX87Control&) = delete;

 private:
  std::uint16_t saved_ = 0;
};

enum class RealOperation { kAdd, kSubtract, kMultiply, kDivide };

// The flags are cleared with the operands marked as written, and read with the
// result as an input, so the operation runs exactly between the two.
inline X87Outcome<sizing::Real> X87Arithmetic(RealOperation operation, sizing::Real a,
                                              sizing::Real b) {
  long double x = ToLongDouble(a);
  long double y = ToLongDouble(b);
  asm volatile("fnclex" : "+m"(x), "+m"(y));
  long double result = 0;
  switch (operation) {
    case RealOperation::kAdd:
      result = x + y;
      break;
    case RealOperation::kSubtract:
      result = x - y;
      break;
    case RealOperation::kMultiply:
      result = x * y;
      break;
    case RealOperation::kDivide:
      result = x / y;
      break;
  }
  std::uint16_t status = 0;
  asm volatile("fnstsw %0" : "=m"(status) : "f"(result));
  return {FromLongDouble(result), ExceptionsFromStatus(status)};
}

inline X87Outcome<double> X87ToDouble(sizing::Real a) {
  long double x = ToLongDouble(a);
  asm volatile("fnclex" : "+m"(x));
  volatile double result = static_cast<double>(x);
  std::uint16_t status = 0;
  asm volatile("fnstsw %0" : "=m"(status) : "m"(result));
  return {result, ExceptionsFromStatus(status)};
}

inline X87Outcome<sizing::Real> X87FromDouble(double d) {
  asm volatile("fnclex" : "+m"(d));
  long double result = d;
  std::uint16_t status = 0;
  asm volatile("fnstsw %0" : "=m"(status) : "f"(result));
  return {FromLongDouble(result), ExceptionsFromStatus(status)};
}

inline sizing::Real X87FromInteger(std::int64_t integer) {
  return FromLongDouble(static_cast<long double>(integer));
}

inline sizing::Real X87FromInteger(std::int32_t integer) {
  return FromLongDouble(static_cast<long double>(integer));
}

// frndint with the rounding field set to toward zero (control word 0x0F7F).
inline X87Outcome<sizing::Real> X87WholePart(sizing::Real a) {
  long double x = ToLongDouble(a);
  std::uint16_t saved = 0;
  std::uint16_t status = 0;
  const std::uint16_t toward_zero = 0x0F7F;
  asm volatile(
      "fnstcw %[saved]\n\t"
      "fldcw %[toward_zero]\n\t"
      "fnclex\n\t"
      "frndint\n\t"
      "fnstsw %[status]\n\t"
      "fldcw %[saved]"
      : "+t"(x), [saved] "=m"(saved), [status] "=m"(status)
      : [toward_zero] "m"(toward_zero));
  return {FromLongDouble(x), ExceptionsFromStatus(status)};
}

// The class the examine instruction gives, in the order of sizing::RealClass.
inline sizing::RealClass X87Class(sizing::Real a) {
  const long double x = ToLongDouble(a);
  std::uint16_t status = 0;
  asm("fxam\n\tfnstsw %0" : "=a"(status) : "t"(x));
  const int c3 = (status >> 14) & 1, c2 = (status >> 10) & 1, c0 = (status >> 8) & 1;
  switch (c3 * 4 + c2 * 2 + c0) {
    case 0:
      return sizing::RealClass::kUnsupported;
    case 1:
      return sizing::RealClass::kNaN;
    case 2:
      return sizing::RealClass::kNormal;
    case 3:
      return sizing::RealClass::kInfinite;
    case 4:
      return sizing::RealClass::kZero;
    default:
      return sizing::RealClass::kDenormal;
  }
}

// The six comparisons of a and b as one bit each (==, <, >, <=, >=, !=), so that
// the software Real and the x87's long double are compared in one go.
template <typename Value>
int ComparisonOutcomes(const Value& a, const Value& b) {
  return (a == b) | (a < b) << 1 | (a > b) << 2 | (a <= b) << 3 | (a >= b) << 4 | (a != b) << 5;
}

}  // namespace test_support

#endif
