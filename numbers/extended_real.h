// The Real of the sizing rules: the x87 double-extended format (sign, 15-bit
// exponent biased by 16383, 64-bit significand with an explicit integer bit) and
// its arithmetic, rounded to nearest with ties to even on 64 bits, with the
// x87's gradual underflow, infinities and NaNs. It is plain integer arithmetic:
// the same bits on every processor, and no floating-point state is read or
// written. Overflow and underflow show in the results themselves, and the forms
// that take a RealExceptions report them as the x87 status word would with every
// fault masked.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace sizing {

// The exception flags an operation raises with all faults masked (the x87's
// denormal-operand flag is not kept: nothing depends on it).
struct RealExceptions {
  bool invalid = false;
  bool zero_divide = false;
  bool overflow = false;
  bool underflow = false;  // a tiny result that is also inexact
  bool inexact = false;
  bool operator==(const RealExceptions&) const = default;
};

// The classes the x87 examine instruction tells apart. Unsupported are the
// encodings the x87 refuses as operands: a clear integer bit with a non-zero
// exponent (unnormals, pseudo-infinities and pseudo-NaNs). Denormals include the
// pseudo-denormals, zero exponent with the integer bit set.
enum class RealClass { kUnsupported, kNaN, kNormal, kInfinite, kZero, kDenormal };

class Real {
 public:
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kLargestExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  constexpr Real() = default;  // +0

  // Every integer of up to 64 bits is exact.
  template <std::integral Integral>
  constexpr Real(Integral value) {  // NOLINT: widening, as for the built-in types
    static_assert(sizeof(Integral) <= 8);
    if (value == 0) return;
    bool negative = false;
    if constexpr (std::is_signed_v<Integral>) negative = value < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    const int zeros = std::countl_zero(magnitude);
    significand_ = magnitude << zeros;
    sign_exponent_ =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) + kExponentBias + 63 - zeros);
  }

  // A double widened exactly; a signalling NaN becomes quiet, as the x87 loads it.
  Real(double value);  // NOLINT: widening, as for the built-in types
  // A long double would first be narrowed to double: spell the Real's bits instead.
  Real(long double) = delete;

  static constexpr Real FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    Real real;
    real.sign_exponent_ = sign_exponent;
    real.significand_ = significand;
    return real;
  }
  constexpr std::uint16_t sign_exponent() const { return sign_exponent_; }
  constexpr std::uint64_t significand() const { return significand_; }

  static constexpr Real Infinity(bool negative = false) {
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kLargestExponent),
                    kIntegerBit);
  }
  // The NaN the x87 gives for an invalid operation (the "real indefinite").
  static constexpr Real DefaultNaN() { return FromBits(0xFFFF, kIntegerBit | kQuietBit); }

  constexpr bool SignBit() const { return (sign_exponent_ & 0x8000) != 0; }
  constexpr int BiasedExponent() const { return sign_exponent_ & 0x7FFF; }
  constexpr RealClass Class() const {
    const bool integer_bit = (significand_ & kIntegerBit) != 0;
    if (BiasedExponent() == 0) {
      return significand_ == 0 ? RealClass::kZero : RealClass::kDenormal;
    }
    if (!integer_bit) return RealClass::kUnsupported;
    if (BiasedExponent() != kLargestExponent) return RealClass::kNormal;
    return significand_ == kIntegerBit ? RealClass::kInfinite : RealClass::kNaN;
  }
  constexpr bool IsNaN() const { return Class() == RealClass::kNaN; }
  constexpr bool IsInfinite() const { return Class() == RealClass::kInfinite; }
  constexpr bool IsZero() const { return Class() == RealClass::kZero; }

  constexpr Real operator-() const {
    return FromBits(static_cast<std::uint16_t>(sign_exponent_ ^ 0x8000), significand_);
  }

  // The four operations, each rounded once to a Real.
  static Real Add(Real a, Real b, RealExceptions& raised);
  static Real Subtract(Real a, Real b, RealExceptions& raised);
  static Real Multiply(Real a, Real b, RealExceptions& raised);
  static Real Divide(Real a, Real b, RealExceptions& raised);
  // Rounded to double, to nearest with ties to even, with double's own gradual
  // underflow; beyond the double range an infinity.
  static double ToDouble(Real value, RealExceptions& raised);
  static Real FromDouble(double value, RealExceptions& raised);
  // Truncation toward zero on all 64 significand bits.
  static Real WholePart(Real value, RealExceptions& raised);

  friend Real operator+(Real a, Real b);
  friend Real operator-(Real a, Real b);
  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);
  Real& operator+=(Real b) { return *this = *this + b; }
  Real& operator-=(Real b) { return *this = *this - b; }
  Real& operator*=(Real b) { return *this = *this * b; }
  Real& operator/=(Real b) { return *this = *this / b; }

  explicit operator double() const;

  // Ordered comparison: NaNs and unsupported encodings are unordered with
  // everything, and the two zeros are equal.
  friend bool operator==(Real a, Real b);
  friend bool operator<(Real a, Real b);
  friend bool operator>(Real a, Real b) { return b < a; }
  friend bool operator<=(Real a, Real b) { return a < b || a == b; }
  friend bool operator>=(Real a, Real b) { return b < a || a == b; }

 private:
  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

}  // namespace sizing

// The limits of the Real range, as the limits of the x87 long double read.
template <>
class std::numeric_limits<sizing::Real> {
  using Real = sizing::Real;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr bool has_denorm_loss = false;
  static constexpr float_round_style round_style = round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;

  static constexpr Real min() noexcept { return Real::FromBits(0x0001, Real::kIntegerBit); }
  static constexpr Real max() noexcept { return Real::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr Real lowest() noexcept { return -max(); }
  static constexpr Real epsilon() noexcept {
    return Real::FromBits(Real::kExponentBias - 63, Real::kIntegerBit);
  }
  static constexpr Real round_error() noexcept {
    return Real::FromBits(Real::kExponentBias - 1, Real::kIntegerBit);
  }
  static constexpr Real infinity() noexcept { return Real::Infinity(); }
  static constexpr Real quiet_NaN() noexcept {
    return Real::FromBits(0x7FFF, Real::kIntegerBit | Real::kQuietBit);
  }
  static constexpr Real signaling_NaN() noexcept {
    return Real::FromBits(0x7FFF, Real::kIntegerBit | (Real::kQuietBit >> 1));
  }
  static constexpr Real denorm_min() noexcept { return Real::FromBits(0x0000, 1); }
};
