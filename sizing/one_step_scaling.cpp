#include "sizing/one_step_scaling.h"

#include <emmintrin.h>

#include <array>
#include <cstring>
#include <limits>

namespace sizing {
namespace {

using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> FivePowers() {
  std::array<std::uint64_t, kLargestOneStepPower + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kLargestOneStepPower; ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}

// 10^k = 5^k × 2^k, and 5^27 < 2^63.
constexpr std::array<std::uint64_t, kLargestOneStepPower + 1> kFives = FivePowers();

constexpr int kExponentBias = 16383;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

int BitLength(std::uint64_t value) { return value == 0 ? 0 : 64 - __builtin_clzll(value); }

int BitLength(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + BitLength(high) : BitLength(static_cast<std::uint64_t>(value));
}

// Whether a value q + fraction rounds up to nearest, ties to even: the fraction
// is compared with one half as `twice_fraction` against `one`.
bool RoundsUp(std::uint64_t q, Wide twice_fraction, Wide one) {
  return twice_fraction > one || (twice_fraction == one && (q & 1) != 0);
}

// An exact product of up to 128 bits rounded to 64 significant bits.
BinaryReal RoundedProduct(Wide product, int exponent) {
  const int length = BitLength(product);
  if (length <= 64) {
    const int shift = 64 - length;
    return {static_cast<std::uint64_t>(product) << shift, exponent - shift};
  }
  const int shift = length - 64;
  std::uint64_t q = static_cast<std::uint64_t>(product >> shift);
  const Wide dropped = product - (static_cast<Wide>(q) << shift);
  if (RoundsUp(q, dropped << 1, Wide{1} << shift)) ++q;
  if (q == 0) return {kTopBit, exponent + shift + 1};  // carried out of 64 bits
  return {q, exponent + shift};
}

// high:low divided by a divisor above high: a quotient of 64 bits and its remainder.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
  std::uint64_t quotient;
  asm("divq %[divisor]"
      : "=a"(quotient), "=d"(remainder)
      : [divisor] "r"(divisor), "a"(low), "d"(high)
      : "cc");
  return quotient;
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
  Wide numerator = static_cast<Wide>(integer) << shift;
  if (numerator < static_cast<Wide>(divisor) << 63) {
    numerator <<= 1;
    ++shift;
  }
  std::uint64_t remainder = 0;
  std::uint64_t q = DivideWide(static_cast<std::uint64_t>(numerator >> 64),
                               static_cast<std::uint64_t>(numerator), divisor, remainder);
  // Rounding up never carries out of 64 bits: a quotient within half a unit of
  // 2^64 needs a numerator within the divisor of divisor × 2^64, but numerators
  // are multiples of 2^shift, which exceeds half the divisor.
  if (RoundsUp(q, static_cast<Wide>(remainder) << 1, divisor)) ++q;
  return {q, exponent - shift};
}

}  // namespace

BinaryReal ScaleOnce(std::uint64_t integer, int power) {
  if (integer == 0) return {};
  if (power >= 0) return RoundedProduct(static_cast<Wide>(integer) * kFives[power], power);
  return RoundedQuotient(integer, -power, power);
}

std::optional<BinaryReal> NormalMagnitude(const Real& value) {
  std::uint64_t significand = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&significand, &value, 8);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&value) + 8, 2);
  const int biased = sign_and_exponent & 0x7FFF;
  if (biased == 0 || biased == 0x7FFF || (significand & kTopBit) == 0) return std::nullopt;
  return BinaryReal{significand, biased - kExponentBias - 63};
}

bool SignBit(const Real& value) {
  std::uint8_t sign_byte = 0;
  std::memcpy(&sign_byte, reinterpret_cast<const char*>(&value) + 9, 1);
  return (sign_byte & 0x80) != 0;
}

// The ten bytes are written with one 16-byte store, which the processor can hand
// on to the 10-byte load of the Real; two smaller stores would stall that load.
Real RealFromBinary(BinaryReal value, bool negative) {
  std::uint16_t sign_and_exponent = negative ? 0x8000 : 0;
  if (value.significand != 0) {
    sign_and_exponent |= static_cast<std::uint16_t>(value.exponent + 63 + kExponentBias);
  }
  const __m128i bits = _mm_set_epi64x(static_cast<long long>(sign_and_exponent),
                                      static_cast<long long>(value.significand));
  static_assert(sizeof(Real) == sizeof bits);
  Real real;
  std::memcpy(&real, &bits, sizeof real);
  return real;
}

std::uint64_t RoundToInteger(BinaryReal value) {
  if (value.exponent >= 0) return std::numeric_limits<std::uint64_t>::max();
  const int shift = -value.exponent;
  if (shift > 64) return 0;  // below one half
  const Wide significand = value.significand;
  const auto q = static_cast<std::uint64_t>(significand >> shift);
  const Wide dropped = significand - (static_cast<Wide>(q) << shift);
  return RoundsUp(q, dropped << 1, Wide{1} << shift) ? q + 1 : q;
}

}  // namespace sizing
