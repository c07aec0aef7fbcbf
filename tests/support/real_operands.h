// Random Reals drawn across the whole encoding: zeros of both signs, denormals,
// the smallest and largest normals, infinities, quiet and signalling NaNs, the
// encodings the x87 refuses, and second operands a few units or a few binades
// from the first, so that ties, carries, cancellations and underflows all occur.
#pragma once

#include <cstdint>
#include <random>

#include "numbers/extended_real.h"

namespace test_support {

class RealOperands {
 public:
  explicit RealOperands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  bool Chance(int percent) { return static_cast<int>(random_() % 100) < percent; }
  int Within(int lowest, int highest) {
    return lowest + static_cast<int>(random_() % static_cast<std::uint64_t>(highest - lowest + 1));
  }

  // A significand with its integer bit set, often with few bits, so that exact
  // results and ties are common.
  std::uint64_t Significand() {
    std::uint64_t bits = random_();
    switch (random_() % 6) {
      case 0:  // few significant bits
        bits &= ~std::uint64_t{0} << Within(1, 63);
        break;
      case 1:  // all ones, or ones but a few
        bits = ~std::uint64_t{0} << Within(0, 3);
        break;
      case 2:  // a single bit, or one more at the end
        bits = Chance(50) ? 0 : 1;
        break;
      default:
        break;
    }
    return bits | sizing::Real::kIntegerBit;
  }

  // An exponent near one of the interesting places of the range.
  int BiasedExponent() {
    switch (random_() % 8) {
      case 0:
        return Within(0, 70);  // denormals and the smallest normals
      case 1:
        return Within(0x7FFE - 70, 0x7FFE);  // the largest
      case 2:
        return Within(1, 0x7FFE);  // anywhere
      case 3:
        return Within(sizing::Real::kExponentBias - 1100, sizing::Real::kExponentBias + 1100);
      default:
        return Within(sizing::Real::kExponentBias - 80, sizing::Real::kExponentBias + 80);
    }
  }

  sizing::Real Any() {
    const std::uint16_t sign = Chance(50) ? 0x8000 : 0;
    const int kind = Within(0, 99);
    if (kind < 3) return sizing::Real::FromBits(sign, 0);
    if (kind < 6) return sizing::Real::FromBits(sign | 0x7FFF, sizing::Real::kIntegerBit);
    if (kind < 9) {  // NaNs, quiet or signalling, with any payload
      std::uint64_t payload = Chance(50) ? random_() >> Within(1, 63) : 0;
      if (Chance(50)) payload |= sizing::Real::kQuietBit;
      if (payload == 0) payload = 1;
      return sizing::Real::FromBits(sign | 0x7FFF, sizing::Real::kIntegerBit | payload);
    }
    if (kind < 12) {  // denormals and pseudo-denormals
      return sizing::Real::FromBits(sign, Significand() >> Within(0, 63));
    }
    if (kind < 13) {  // unnormals, pseudo-infinities and pseudo-NaNs
      return sizing::Real::FromBits(static_cast<std::uint16_t>(sign | Within(1, 0x7FFF)),
                                    random_() >> 1);
    }
    if (kind < 20) return sizing::Real::FromBits(static_cast<std::uint16_t>(random_()), random_());
    return Finite(sign, BiasedExponent());
  }

  sizing::Real Finite(std::uint16_t sign, int biased_exponent) {
    if (biased_exponent == 0) return sizing::Real::FromBits(sign, Significand() >> Within(1, 63));
    return sizing::Real::FromBits(static_cast<std::uint16_t>(sign | biased_exponent),
                                  Significand());
  }

  // A second operand related to the first: a few units apart, a few binades
  // apart, or placed so that the product or quotient lands near the edges.
  sizing::Real Near(sizing::Real a) {
    const int a_exponent = a.BiasedExponent();
    const std::uint16_t sign = Chance(50) ? 0x8000 : 0;
    switch (random_() % 6) {
      case 0: {  // a few units apart
        const std::uint64_t step = static_cast<std::uint64_t>(Within(0, 4));
        const std::uint64_t significand =
            Chance(50) ? a.significand() + step : a.significand() - step;
        return sizing::Real::FromBits(
            static_cast<std::uint16_t>(sign | a_exponent),
            significand | (a_exponent != 0 ? sizing::Real::kIntegerBit : 0));
      }
      case 1: {  // a few binades apart, across the 64 bits and beyond
        const int exponent = a_exponent + Within(-70, 70);
        if (exponent < 0 || exponent > 0x7FFE) return Any();
        return Finite(sign, exponent);
      }
      case 2: {  // a product near the denormal range or the overflow
        const int target = Chance(50) ? Within(-66, 2) : Within(0x7FFE - 2, 0x7FFE + 2);
        const int exponent = target - a_exponent + sizing::Real::kExponentBias;
        if (exponent < 0 || exponent > 0x7FFE) return Any();
        return Finite(sign, exponent);
      }
      case 3: {  // a quotient near the denormal range or the overflow
        const int target = Chance(50) ? Within(-66, 2) : Within(0x7FFE - 2, 0x7FFE + 2);
        const int exponent = a_exponent - target + sizing::Real::kExponentBias;
        if (exponent < 0 || exponent > 0x7FFE) return Any();
        return Finite(sign, exponent);
      }
      default:
        return Any();
    }
  }

 private:
  std::mt19937_64 random_;
};

}  // namespace test_support
