// The reciprocals of 5^1 ... 5^n to 128 bits, for decimal scaling that divides by
// 5^k as a multiplication: 1/5^k = (reciprocal + a fraction below one) × 2^-(127 + b),
// where b is the bit width of 5^k, so that the reciprocal lies in [2^127, 2^128).
// The entries are worked out at compile time, by long division of 2^(127 + b) by
// 5^k one 64-bit word at a time; tests/sizing/one_step_scaling_test.cpp checks each
// one by multiplying it back.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "numbers/wide_integer.h"

namespace sizing::one_step {

struct WideReciprocal {
  std::uint64_t high = 0;  // the reciprocal's two words, its top bit set
  std::uint64_t low = 0;
  int width = 0;  // b, the bit width of 5^k
};

// Entry k for 5^k, for k up to n; entry 0 is unused, as 5^0 divides every integer.
// 5^n must stay below 2^63.
template <int n>
constexpr std::array<WideReciprocal, n + 1> WideReciprocals() {
  std::array<WideReciprocal, n + 1> reciprocals{};
  std::uint64_t five_power = 1;
  for (int k = 1; k <= n; ++k) {
    five_power *= 5;
    const int width = std::bit_width(five_power);
    // 2^(127 + width) has the single bit 2^(width - 1) in its top word, below 5^k, so
    // the quotient's top word is 0 and the division starts on the middle word.
    std::uint64_t remainder = 0;
    const UInt128 high = Quotient(Wide(std::uint64_t{1} << (width - 1), 0), five_power, remainder);
    const UInt128 low = Quotient(Wide(remainder, 0), five_power, remainder);
    reciprocals[k] = {LowWord(high), LowWord(low), width};
  }
  return reciprocals;
}

}  // namespace sizing::one_step
