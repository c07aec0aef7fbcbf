#include "sizing/one_step_scaling.h"

#include <array>
#include <bit>
#include <limits>

#include "sizing/wide_integer.h"

namespace sizing {
namespace {

constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> FivePowers() {
  std::array<std::uint64_t, kLargestOneStepPower + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kLargestOneStepPower; ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}

// 10^k = 5^k × 2^k, and 5^27 < 2^63.
constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> kFives = FivePowers();

constexpr int kExponentBias = Real::kExponentBias;
constexpr std::uint64_t kTopBit = Real::kIntegerBit;

int BitLength(std::uint64_t value) { return std::bit_width(value); }

int BitLength(UInt128 value) {
  const std::uint64_t high = HighWord(value);
  return high != 0 ? 64 + BitLength(high) : BitLength(LowWord(value));
}

// Whether a value q + fraction rounds up to nearest, ties to even: the fraction
// is compared with one half as `twice_fraction` against `one`.
bool RoundsUp(std::uint64_t q, UInt128 twice_fraction, UInt128 one) {
  return twice_fraction > one || (twice_fraction == one && (q & 1) != 0);
}

// An exact product of up to 128 bits rounded to 64 significant bits.
BinaryReal RoundedProduct(UInt128 product, int exponent) {
  const int length = BitLength(product);
  if (length <= 64) {
    const int shift = 64 - length;
    return {static_cast<std::uint64_t>(product) << shift, exponent - shift};
  }
  const int shift = length - 64;
  std::uint64_t q = static_cast<std::uint64_t>(product >> shift);
  const UInt128 dropped = product - (static_cast<UInt128>(q) << shift);
  if (RoundsUp(q, dropped << 1, UInt128{1} << shift)) ++q;
  if (q == 0) return {kTopBit, exponent + shift + 1};  // carried out of 64 bits
  return {q, exponent + shift};
}

// The inverse of 5^k modulo 2^64, for dividing by 5^k where it divides exactly.
constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> InverseFivePowers() {
  std::uint64_t inverse = 5;  // Newton's iteration doubles the correct low bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - 5 * inverse;
  std::array<std::uint64_t, kLargestOneStepPower + 1> inverses{};
  inverses[0] = 1;
  for (int i = 1; i <= kLargestOneStepPower; ++i) inverses[i] = inverses[i - 1] * inverse;
  return inverses;
}

// The largest quotient of a 64-bit integer by 5^k.
constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> LargestQuotients() {
  std::array<std::uint64_t, kLargestOneStepPower + 1> largest{};
  for (int i = 0; i <= kLargestOneStepPower; ++i) {
    largest[i] = std::numeric_limits<std::uint64_t>::max() / kFives[i];
  }
  return largest;
}

constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> kInverseFives = InverseFivePowers();
constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> kLargestQuotients =
    LargestQuotients();
static_assert(kInverseFives[1] * 5 == 1);

// integer / 5^k × 2^exponent rounded to 64 significant bits. Decimal fractions
// such as 2.5 or 0.75 divide exactly: the product with the inverse is then the
// quotient, recognised by being small enough. Otherwise the numerator is shifted
// so that the quotient has exactly 64 bits, and the remainder decides the rounding.
BinaryReal RoundedQuotient(std::uint64_t integer, int k, int exponent) {
  const std::uint64_t divisor = kFives[k];
  const std::uint64_t exact = integer * kInverseFives[k];
  if (exact <= kLargestQuotients[k]) {
    return RoundedProduct(exact, exponent);
  }

  int shift = 63 - BitLength(integer) + BitLength(divisor);
  UInt128 numerator = static_cast<UInt128>(integer) << shift;
  if (numerator < static_cast<UInt128>(divisor) << 63) {
    numerator <<= 1;
    ++shift;
  }
  std::uint64_t remainder = 0;
  std::uint64_t q = LowWord(Quotient(numerator, divisor, remainder));
  // Rounding up never carries out of 64 bits: a quotient within half a unit of
  // 2^64 needs a numerator within the divisor of divisor × 2^64, but numerators
  // are multiples of 2^shift, which exceeds half the divisor.
  if (RoundsUp(q, static_cast<UInt128>(remainder) << 1, divisor)) ++q;
  return {q, exponent - shift};
}

}  // namespace

BinaryReal ScaleOnce(std::uint64_t integer, int power) {
  if (integer == 0) return {};
  if (power >= 0) return RoundedProduct(Product(integer, kFives[power]), power);
  return RoundedQuotient(integer, -power, power);
}

std::optional<BinaryReal> NormalMagnitude(const Real& value) {
  if (value.Class() != RealClass::kNormal) return std::nullopt;
  return BinaryReal{value.significand(), value.BiasedExponent() - kExponentBias - 63};
}

bool SignBit(const Real& value) { return value.SignBit(); }

Real RealFromBinary(BinaryReal value, bool negative) {
  std::uint16_t sign_and_exponent = negative ? 0x8000 : 0;
  if (value.significand != 0) {
    sign_and_exponent |= static_cast<std::uint16_t>(value.exponent + 63 + kExponentBias);
  }
  return Real::FromBits(sign_and_exponent, value.significand);
}

std::uint64_t RoundToInteger(BinaryReal value) {
  if (value.exponent >= 0) return std::numeric_limits<std::uint64_t>::max();
  const int shift = -value.exponent;
  if (shift > 64) return 0;  // below one half
  const UInt128 significand = value.significand;
  const auto q = static_cast<std::uint64_t>(significand >> shift);
  const UInt128 dropped = significand - (static_cast<UInt128>(q) << shift);
  return RoundsUp(q, dropped << 1, UInt128{1} << shift) ? q + 1 : q;
}

}  // namespace sizing
