// Scaling a Real to the fifteen decimal digits it is written with (real_to_digits.h).
#include "numbers/real_to_digits.h"

#include <cstdint>
#include <optional>

#include "numbers/decimal_scaling.h"
#include "numbers/one_step_scaling.h"

namespace sizing {
namespace {

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;
constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo14 = 100000000000000ULL;
// Powers of ten that divide the fifteen digits once their trailing zeros go, with
// the number of digits each takes away.
struct TrailingZeroStep {
  std::uint64_t power;
  int count;
};
constexpr TrailingZeroStep kTrailingZeroSteps[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};
// log10 2 × 2^32, rounded down.
constexpr long long kLog10Of2Scaled = 1292913986;

struct EighteenDigits {
  std::uint64_t digits;  // in [10^17, 10^18]
  int exponent;          // N: 10^(N-1) <= |x| < 10^N
};

// The first estimate of N for a magnitude in [2^e, 2^(e+1)): floor(e × log10 2) + 1,
// for every exponent of a normal Real the same as in double arithmetic.
int EstimatedDecimalExponent(int binary_exponent) {
  return static_cast<int>((binary_exponent * kLog10Of2Scaled) >> 32) + 1;
}

// Corrects the estimate of N until the magnitude scaled by 10^(18-N) and rounded
// to an integer has 18 digits. `rounded(k)` gives that integer for 10^k, or
// nothing when it cannot.
template <typename RoundedScaling>
std::optional<EighteenDigits> ScaleToEighteenDigits(int n, RoundedScaling rounded) {
  for (;;) {
    const std::optional<std::uint64_t> scaled = rounded(18 - n);
    if (!scaled) return std::nullopt;
    if (*scaled < kTenTo17) {
      --n;
    } else if (*scaled > kTenTo18) {
      ++n;
    } else {
      return EighteenDigits{*scaled, n};
    }
  }
}

// The magnitude of a normal Real as its significand and the exponent of its last bit.
BinaryReal BinaryMagnitude(Real normal) {
  return {normal.significand(), normal.BiasedExponent() - Real::kExponentBias - 63};
}

// Scaling by up to 10^27 rounds once, which integer arithmetic does alike without
// building Real operands: a path for speed only (one_step_scaling.h says what it gains
// and why it gives the same result).
std::optional<std::uint64_t> RoundedInIntegers(BinaryReal magnitude, int k) {
  if (k < -kLargestOneStepPower || k > kLargestOneStepPower) return std::nullopt;
  BinaryReal scaled = ScaleOnce(magnitude.significand, k);
  scaled.exponent += magnitude.exponent;
  return RoundToInteger(scaled);
}

// Any other scaling, in the three steps of ScaleByPowerOfTen. Whatever lies above
// 10^18 only tells the caller to raise N.
std::optional<std::uint64_t> RoundedInReals(Real magnitude, int k) {
  const Real scaled = ScaleByPowerOfTen(magnitude, k);
  if (scaled.Class() != RealClass::kNormal) return scaled.IsInfinite() ? kTenTo18 + 1 : 0;
  const std::uint64_t rounded = RoundToInteger(BinaryMagnitude(scaled));
  return rounded > kTenTo18 ? kTenTo18 + 1 : rounded;
}

// Fifteen digits, ties away from zero judged on d16 ... d18 alone; the trailing
// zeros are dropped in four steps of 8, 4, 2 and 1 digits.
DecimalDigits FifteenDigits(EighteenDigits scaled, bool negative) {
  std::uint64_t eighteen = scaled.digits;
  DecimalDigits result{DecimalKind::kDigits, negative, 0, 15, scaled.exponent};
  if (eighteen == kTenTo18) {
    eighteen = kTenTo17;
    ++result.exponent;
  }
  std::uint64_t fifteen = eighteen / 1000;
  if (eighteen % 1000 >= 500) ++fifteen;
  if (fifteen == kTenTo15) {
    fifteen = kTenTo14;
    ++result.exponent;
  }
  for (const auto& [power, count] : kTrailingZeroSteps) {
    if (fifteen % power == 0) {
      fifteen /= power;
      result.count -= count;
    }
  }
  result.digits = fifteen;
  return result;
}

}  // namespace

DecimalDigits RealToDigits(Real value) {
  // A normal Real, read from its bits, needs no Real arithmetic when its scaling
  // rounds once; everything else goes the way of the Reals.
  const bool negative = value.SignBit();
  std::optional<EighteenDigits> scaled;
  if (value.Class() == RealClass::kNormal) {
    const BinaryReal binary = BinaryMagnitude(value);
    const int estimate = EstimatedDecimalExponent(binary.exponent + 63);
    scaled = ScaleToEighteenDigits(estimate, [&](int k) { return RoundedInIntegers(binary, k); });
  }
  if (!scaled) {
    switch (value.Class()) {
      case RealClass::kNaN:
      case RealClass::kUnsupported:
        return {DecimalKind::kNaN, negative};
      case RealClass::kInfinite:
        return {DecimalKind::kInfinite, negative};
      case RealClass::kZero:
      case RealClass::kDenormal:
        return {DecimalKind::kZero, negative};
      case RealClass::kNormal:
        break;
    }
    // magnitude in [2^e, 2^(e+1))
    const Real magnitude = negative ? -value : value;
    const int estimate = EstimatedDecimalExponent(value.BiasedExponent() - Real::kExponentBias);
    scaled = ScaleToEighteenDigits(estimate, [&](int k) { return RoundedInReals(magnitude, k); });
  }
  return FifteenDigits(*scaled, negative);
}

}  // namespace sizing
