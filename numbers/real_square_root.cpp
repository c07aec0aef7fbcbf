#include "numbers/real_square_root.h"

#include <bit>
#include <cstdint>

#include "numbers/wide_integer.h"

namespace sizing {
namespace {

// The integer root of a 128-bit value, digit by digit in base 4, and what is left
// over: root² + remainder = value.
UInt128 IntegerSquareRoot(UInt128 value, UInt128& remainder) {
  UInt128 root = 0;
  UInt128 bit = UInt128{1} << 126;
  while (bit > value) bit >>= 2;
  while (bit != 0) {
    if (value >= root + bit) {
      value -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  remainder = value;
  return root;
}

}  // namespace

Real SquareRoot(Real value, RealExceptions& raised) {
  const RealClass value_class = value.Class();
  if (value_class == RealClass::kNaN) {
    if ((value.significand() & Real::kQuietBit) == 0) raised.invalid = true;
    return Real::FromBits(value.sign_exponent(), value.significand() | Real::kQuietBit);
  }
  if (value_class == RealClass::kZero) return value;
  if (value_class == RealClass::kUnsupported || value.SignBit()) {
    raised.invalid = true;
    return Real::DefaultNaN();
  }
  if (value_class == RealClass::kInfinite) return value;

  // value = significand × 2^(exponent − 63), with the integer bit set. The
  // significand is widened to 127 or 128 bits so that what remains of the exponent
  // is even; its integer root then has exactly 64 bits.
  const int biased = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
  const int zeros = std::countl_zero(value.significand());
  const std::uint64_t significand = value.significand() << zeros;
  const int exponent = biased - Real::kExponentBias - zeros - 63;
  const int widening = (exponent - 63) % 2 == 0 ? 63 : 64;
  UInt128 remainder = 0;
  std::uint64_t root = LowWord(IntegerSquareRoot(UInt128{significand} << widening, remainder));
  const int root_exponent = (exponent - widening) / 2 + 63;  // of the root's integer bit

  // The exact root lies above root + 1/2 exactly when remainder > root, and never on
  // it: (root + 1/2)² is no integer. Rounding up never carries out of 64 bits: the
  // widened significand is at most 2^128 − 2^64, whose remainder over the root
  // 2^64 − 1 is that root itself.
  if (remainder != 0) raised.inexact = true;
  if (remainder > UInt128{root}) ++root;
  return Real::FromBits(static_cast<std::uint16_t>(root_exponent + Real::kExponentBias), root);
}

Real SquareRoot(Real value) {
  RealExceptions ignored;
  return SquareRoot(value, ignored);
}

}  // namespace sizing
