// The texts the calculator reads in practice, as one mix shared by each pair of
// benchmarks: counts and factor lines, cable sizes and numbers, a few exponents,
// long digit strings and negative values.
#pragma once

#include <array>
#include <string_view>

namespace bench {

// clang-format off
inline constexpr std::array<std::string_view, 16> kIntegerTexts = {
    "4", "12", "2", "0", "42",                  // counts
    "14", "152", "65", "8", "118", "100",       // factor lines
    "-3", "-17",                                // negative counts
    "2147483647", "0000000123", "-2147483648",  // long digit strings
};

inline constexpr std::array<std::string_view, 16> kRealTexts = {
    "4", "12", "35", "120", "240",               // numbers of cables
    "2.5", "0.75", "16", "1.5", "70.5",          // cable sizes
    "1E3", "0.0015",                             // exponent, small fraction
    "-2.5", "-0.75",                             // negative values
    "12345678901234567890", "3.14159265358979",  // long digit strings
};
// clang-format on

}  // namespace bench
