// Whole numbers as decimal text for messages, counts and totals, written by
// std::to_chars: never grouped and independent of any locale.
#pragma once

#include <charconv>
#include <concepts>
#include <string>

namespace calc {

template <std::integral Number>
std::string WholeNumberText(Number value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

}  // namespace calc
