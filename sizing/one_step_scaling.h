// Decimal scaling in integer arithmetic, for the common case where it rounds
// once: a 64-bit integer significand times or divided by 10^k with |k| <= 27.
// Every such power of ten is exact as a Real, so ScaleByPowerOfTen multiplies or
// divides once and rounds once; this gives the same Real, rounded to nearest with
// ties to even on 64 significand bits, as the Real division or multiplication
// gives, only without building the power and the Real operands first.
#pragma once

#include <cstdint>
#include <optional>

#include "sizing/number_types.h"

namespace sizing {

// significand × 2^exponent; the significand's top bit is set unless it is zero.
struct BinaryReal {
  std::uint64_t significand = 0;
  int exponent = 0;
};

inline constexpr int kLargestOneStepPower = 27;

// integer × 10^power, rounded once; |power| <= kLargestOneStepPower.
BinaryReal ScaleOnce(std::uint64_t integer, int power);

// The magnitude of a normal Real as its significand and exponent, read from its
// bits; nothing for zero, denormals, infinities, NaNs and invalid encodings.
std::optional<BinaryReal> NormalMagnitude(const Real& value);

// The sign bit of a Real, read from its bits.
bool SignBit(const Real& value);

// A Real from a significand and an exponent within the range of normal Reals.
Real RealFromBinary(BinaryReal value, bool negative);

// The nearest integer, ties to even; a value of 2^63 or more gives 2^64 - 1.
std::uint64_t RoundToInteger(BinaryReal value);

}  // namespace sizing
