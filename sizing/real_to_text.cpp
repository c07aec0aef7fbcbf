// Writing a Real in general format with 15 significant digits: the value is scaled
// to an 18-digit integer, rounded to 15 digits on those 18 digits alone, and laid
// out in plain or scientific form.
#include <cmath>
#include <cstdint>
#include <string>

#include "sizing/decimal_scaling.h"
#include "sizing/decimal_separator.h"
#include "sizing/floating_point.h"
#include "sizing/number_text.h"

namespace sizing {
namespace {

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;
constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo14 = 100000000000000ULL;
constexpr double kLog10Of2 = 0.30102999566398119521;

struct Digits {
  std::string digits;  // d1 ... dk, no trailing zero
  int exponent;        // N: 10^(N-1) <= |x| < 10^N
};

// The magnitude as 18 decimal digits and its decimal exponent N. The exponent is
// first estimated from the binary exponent, then corrected until the scaled
// value has exactly 18 digits.
Digits EighteenDigits(Real magnitude) {
  int binary_exponent = 0;
  std::frexp(magnitude, &binary_exponent);  // magnitude in [2^(e-1), 2^e)
  int n = static_cast<int>(std::floor((binary_exponent - 1) * kLog10Of2)) + 1;
  std::uint64_t scaled = 0;
  for (;;) {
    const Real rounded = std::nearbyint(ScaleByPowerOfTen(magnitude, 18 - n));
    if (rounded < static_cast<Real>(kTenTo17)) {
      --n;
    } else if (rounded > static_cast<Real>(kTenTo18)) {
      ++n;
    } else {
      scaled = static_cast<std::uint64_t>(rounded);
      break;
    }
  }
  if (scaled == kTenTo18) {
    scaled = kTenTo17;
    ++n;
  }

  // Fifteen digits, ties away from zero judged on d16 ... d18 alone.
  std::uint64_t fifteen = scaled / 1000;
  if (scaled % 1000 >= 500) ++fifteen;
  if (fifteen == kTenTo15) {
    fifteen = kTenTo14;
    ++n;
  }
  std::string digits = std::to_string(fifteen);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {std::move(digits), n};
}

}  // namespace

std::string RealToText(Real value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) return "0";

  DefaultFloatingPointScope environment;
  const auto [digits, n] = EighteenDigits(std::fabs(value));
  const char separator = DecimalSeparator();
  const int k = static_cast<int>(digits.size());

  std::string text = value < 0 ? "-" : "";
  if (n > 15 || n < -3) {
    text += digits[0];
    if (k > 1) {
      text += separator;
      text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(n - 1);
  } else if (n >= 1) {
    if (k <= n) {
      text += digits;
      text.append(static_cast<std::size_t>(n - k), '0');
    } else {
      text.append(digits, 0, static_cast<std::size_t>(n));
      text += separator;
      text.append(digits, static_cast<std::size_t>(n));
    }
  } else {
    text += '0';
    text += separator;
    text.append(static_cast<std::size_t>(-n), '0');
    text += digits;
  }
  return text;
}

}  // namespace sizing
