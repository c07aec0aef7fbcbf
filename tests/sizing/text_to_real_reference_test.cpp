// TextToReal against the C library's strtold on the x87, which rounds correctly:
// wherever the reading rules round once (at most 19 significant digits, and a scale
// within 27 either way), both must give the same bits. The texts take each path of
// the reader: short and long, with and without a sign, separator and exponent, and
// digits eight or four at a time. (Quotients that only a division rounds are
// tested with the scaling itself, in one_step_scaling_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "tests/support/x87_reference.h"

#ifdef TUBORA_HAS_X87

namespace {

using sizing::Real;

bool SameBits(Real a, Real b) {
  return a.significand() == b.significand() && a.sign_exponent() == b.sign_exponent();
}

// strtold reads the "C" locale's point; this program never sets a locale.
Real Reference(const std::string& text) {
  return test_support::FromLongDouble(std::strtold(text.c_str(), nullptr));
}

::testing::AssertionResult ReadsAsStrtold(const std::string& text) {
  const Real read = sizing::TextToReal(text, kPoint);
  const Real reference = Reference(text);
  if (SameBits(read, reference)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "'" << text << "': " << std::hex << read.sign_exponent() << ":" << read.significand()
         << ", strtold " << reference.sign_exponent() << ":" << reference.significand();
}

// Every integer below 10^4, at every scale from 10^-27 to 10^27, written with an
// exponent and, for the negative scales within the digits, with a separator.
TEST(TextToRealAgainstStrtold, EveryFourDigitIntegerAtEveryScale) {
  for (int integer = 0; integer < 10000; ++integer) {
    const std::string digits = std::to_string(integer);
    for (int scale = -27; scale <= 27; ++scale) {
      ASSERT_TRUE(ReadsAsStrtold(digits + "e" + std::to_string(scale)));
    }
    for (std::size_t point = 0; point <= digits.size(); ++point) {
      const std::string text = digits.substr(0, point) + "." + digits.substr(point);
      ASSERT_TRUE(ReadsAsStrtold(text));
      ASSERT_TRUE(ReadsAsStrtold("-" + text));
    }
  }
}

// Random digit strings of 1 to 19 significant digits, some with leading zeros, the
// separator anywhere in them, a sign, and an exponent that keeps the scale within
// 27 either way.
TEST(TextToRealAgainstStrtold, RandomTextsOfUpTo19Digits) {
  std::mt19937_64 random(23);
  const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
  for (int i = 0; i < 300000; ++i) {
    std::string digits(below(3) == 0 ? below(4) : 0, '0');
    const int significant = 1 + below(19);
    digits += static_cast<char>('1' + below(9));
    for (int d = 1; d < significant; ++d) digits += static_cast<char>('0' + below(10));
    const int point = below(static_cast<int>(digits.size()) + 2) - 1;  // -1: none
    const int fraction_digits = point < 0 ? 0 : static_cast<int>(digits.size()) - point;
    std::string text = below(4) == 0 ? (below(2) == 0 ? "-" : "+") : "";
    text += point < 0 ? digits : digits.substr(0, point) + "." + digits.substr(point);
    if (below(2) == 0) {
      const int exponent = fraction_digits - 27 + below(55);
      text += below(2) == 0 ? 'e' : 'E';
      text += std::to_string(exponent);
    } else if (fraction_digits > 27) {
      continue;
    }
    ASSERT_TRUE(ReadsAsStrtold(text));
  }
}

}  // namespace

#endif
