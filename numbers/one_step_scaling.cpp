#include "numbers/one_step_scaling.h"

#include <array>
#include <bit>
#include <limits>

#include "numbers/wide_integer.h"

namespace sizing {
namespace {

using one_step::kFives;

constexpr std::uint64_t kTopBit = Real::kIntegerBit;

// The bits of a value below 2^shift, 0 < shift <= 64.
std::uint64_t LowBits(std::uint64_t value, int shift) {
  return shift == 64 ? value : value & ((std::uint64_t{1} << shift) - 1);
}

// An exact product of 65 to 128 bits rounded to 64 significant bits.
BinaryReal RoundedWideProduct(UInt128 product, int exponent) {
  const std::uint64_t high = HighWord(product);
  const std::uint64_t low = LowWord(product);
  const int shift = std::bit_width(high);
  std::uint64_t q = shift == 64 ? high : (high << (64 - shift)) | (low >> shift);
  if (RoundsUpToNearestEven(q, LowBits(low, shift), HalfOfKeptUnit<std::uint64_t>(shift))) ++q;
  if (q == 0) return {kTopBit, exponent + shift + 1};  // carried out of 64 bits
  return {q, exponent + shift};
}

// Division by 5^k as a multiplication by a reciprocal made once, in place of the
// 128-bit division, which takes several times as long: Möller and Granlund's
// division by an invariant integer ("Improved division by invariant integers",
// 2011, algorithm 4). The divisor is shifted to set its top bit; its reciprocal is
// (2^128 - 1) / divisor - 2^64, which fits in 64 bits.
struct Reciprocal {
  std::uint64_t divisor = 0;  // 5^k shifted up to set the top bit
  std::uint64_t inverse = 0;
  int shift = 0;
};

constexpr std::array<Reciprocal, kLargestOneStepPower + 1> FivePowerReciprocals() {
  std::array<Reciprocal, kLargestOneStepPower + 1> reciprocals{};
  for (int k = 0; k <= kLargestOneStepPower; ++k) {
    const int shift = std::countl_zero(kFives[k]);
    const std::uint64_t divisor = kFives[k] << shift;
    std::uint64_t remainder = 0;
    // (2^128 - 1 - divisor × 2^64) / divisor, the reciprocal less 2^64
    const UInt128 inverse = Quotient(Wide(~divisor, ~std::uint64_t{0}), divisor, remainder);
    reciprocals[k] = {divisor, LowWord(inverse), shift};
  }
  return reciprocals;
}
constexpr std::array<Reciprocal, kLargestOneStepPower + 1> kFivePowerReciprocals =
    FivePowerReciprocals();

// The quotient of a numerator below 5^k × 2^64 by 5^k, and its remainder.
std::uint64_t DivideByFivePower(UInt128 numerator, int k, std::uint64_t& remainder) {
  const Reciprocal& r = kFivePowerReciprocals[k];
  numerator <<= r.shift;  // still below 2^128, and its high word below the divisor
  const std::uint64_t high = HighWord(numerator);
  const std::uint64_t low = LowWord(numerator);
  const UInt128 estimate = Product(r.inverse, high) + numerator;
  std::uint64_t q = HighWord(estimate) + 1;
  std::uint64_t rest = low - q * r.divisor;  // modulo 2^64
  // The estimate is at most one too large, or, rarely, one too small.
  if (rest > LowWord(estimate)) {
    --q;
    rest += r.divisor;
  }
  if (rest >= r.divisor) {
    ++q;
    rest -= r.divisor;
  }
  remainder = rest >> r.shift;
  return q;
}

}  // namespace

namespace one_step {

// The numerator is shifted so that the quotient has exactly 64 bits, and the
// remainder decides the rounding.
BinaryReal DividedExactly(std::uint64_t integer, int k) {
  const std::uint64_t divisor = kFives[k];
  int shift = 63 - std::bit_width(integer) + std::bit_width(divisor);
  UInt128 numerator = static_cast<UInt128>(integer) << shift;
  if (numerator < static_cast<UInt128>(divisor) << 63) {
    numerator <<= 1;
    ++shift;
  }
  std::uint64_t remainder = 0;
  std::uint64_t q = DivideByFivePower(numerator, k, remainder);
  // Rounding up never carries out of 64 bits: a quotient within half a unit of
  // 2^64 needs a numerator within the divisor of divisor × 2^64, but numerators
  // are multiples of 2^shift, which exceeds half the divisor.
  if (RoundsUpToNearestEven(q, UInt128{remainder} << 1, UInt128{divisor})) ++q;
  return {q, -k - shift};
}

BinaryReal RoundedProduct(std::uint64_t integer, int power) {
  return RoundedWideProduct(Product(integer, kFives[power]), power);
}

}  // namespace one_step

std::uint64_t RoundToInteger(BinaryReal value) {
  if (value.exponent >= 0) return std::numeric_limits<std::uint64_t>::max();
  const int shift = -value.exponent;
  if (shift > 64) return 0;  // below one half
  const std::uint64_t q = shift == 64 ? 0 : value.significand >> shift;
  const std::uint64_t cut = LowBits(value.significand, shift);
  return RoundsUpToNearestEven(q, cut, HalfOfKeptUnit<std::uint64_t>(shift)) ? q + 1 : q;
}

}  // namespace sizing
