// Reading a Real from text: the two steps, parsing and converting (text_to_real.h),
// and TextToReal of the five conversions (number_text.h), which calls them on every
// text read; all three live in this one file so that the compiler can join them.
#include "numbers/text_to_real.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numbers/decimal_scaling.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "numbers/one_step_scaling.h"

namespace sizing {
namespace {

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

[[noreturn]] void ThrowNotReal(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The value of a text whose digits pass 2^64 or whose scale needs more than one
// step: the remaining digits are accumulated, and the value scaled, in Reals.
// Overflow at any step gives an infinity, even where a later step would bring the
// value back into range.
[[gnu::noinline]] Real ConvertInReals(const DecimalText& decimal) {
  Real value = static_cast<Real>(decimal.leading);
  if (const char* first = decimal.first_uncounted; first != nullptr) {
    for (const char* digit = first; digit < decimal.integer_end; ++digit) {
      value = value * 10 + (*digit - '0');
    }
    for (const char* digit = std::max(first, decimal.fraction_begin); digit < decimal.fraction_end;
         ++digit) {
      value = value * 10 + (*digit - '0');
    }
  }
  if (!value.IsInfinite()) value = ScaleByPowerOfTen(value, decimal.scale);
  return decimal.negative ? -value : value;
}

}  // namespace

std::optional<DecimalText> ParseDecimalText(std::string_view text, char separator) {
  const char* const end = text.data() + text.size();
  const char* at = text.data();
  const auto take_blanks = [&] {
    while (at != end && *at == ' ') ++at;
  };
  const auto take_sign = [&] {  // "-" gives true; "+" or no sign false
    if (at == end || (*at != '-' && *at != '+')) return false;
    return *at++ == '-';
  };
  // Most texts start with a digit.
  bool negative = false;
  if (at != end && !IsDigit(*at)) {
    take_blanks();
    negative = take_sign();
  }

  // The digits of both parts are accumulated as one integer while the grammar is
  // checked. Below 2^64 the accumulation v × 10 + d is exact, in 64-bit integers
  // as in a Real; the digits from the first that would pass it on are added later.
  std::uint64_t leading = 0;
  const char* first_uncounted = nullptr;
  const auto take_digits = [&] {
    for (; first_uncounted == nullptr && at != end; ++at) {
      const auto digit = static_cast<unsigned char>(*at - '0');
      if (digit > 9) return;
      std::uint64_t next = 0;
      if (__builtin_mul_overflow(leading, 10, &next) ||
          __builtin_add_overflow(next, std::uint64_t{digit}, &next)) {
        first_uncounted = at;
      } else {
        leading = next;
      }
    }
    while (at != end && IsDigit(*at)) ++at;
  };
  const char* const integer_begin = at;
  take_digits();
  const char* const integer_end = at;
  const char* fraction_begin = at;
  const bool has_separator = at != end && *at == separator;
  if (has_separator) {
    fraction_begin = ++at;
    take_digits();
  }
  const char* const fraction_end = at;
  if (integer_end == integer_begin && !has_separator) return std::nullopt;

  // The exponent: its digits are read until its magnitude reaches 500.
  int exponent = 0;
  if (at != end && (*at == 'E' || *at == 'e')) {
    ++at;
    const bool negative_exponent = take_sign();
    while (exponent < 500 && at != end && IsDigit(*at)) exponent = exponent * 10 + (*at++ - '0');
    if (negative_exponent) exponent = -exponent;
  }
  take_blanks();
  if (at != end) return std::nullopt;

  // Any scale beyond ±6000 behaves alike (overflow, or division to 0), so a clamp
  // keeps texts with very many fraction digits within int range.
  const auto fraction_digits = static_cast<long long>(fraction_end - fraction_begin);
  const auto scale = static_cast<int>(std::clamp(exponent - fraction_digits, -6000LL, 6000LL));
  return DecimalText{negative,    leading,        first_uncounted, integer_begin,
                     integer_end, fraction_begin, fraction_end,    scale};
}

Real DecimalTextToReal(const DecimalText& decimal) {
  // The common texts need no Real arithmetic: their digits are exact, and scaling
  // them rounds once (zero stays zero at any scale), or not at all. A path for speed
  // only; one_step_scaling.h says what it gains and why it gives the same Real.
  if (decimal.first_uncounted == nullptr) {
    const std::uint64_t leading = decimal.leading;
    const int scale = decimal.scale;
    if (scale == 0) return decimal.negative ? -Real(leading) : Real(leading);
    if (leading == 0 || std::abs(scale) <= kLargestOneStepPower) {
      // Scaled once, the value lies well within the range of normal Reals.
      const BinaryReal scaled = ScaleOnce(leading, scale);
      const int biased = scaled.significand == 0 ? 0 : scaled.exponent + 63 + Real::kExponentBias;
      const Real magnitude = Real::FromBits(static_cast<std::uint16_t>(biased), scaled.significand);
      return decimal.negative ? -magnitude : magnitude;
    }
  }
  return ConvertInReals(decimal);
}

Real TextToReal(std::string_view text, NumberFormat format) {
  const std::optional<DecimalText> decimal = ParseDecimalText(text, format.decimal_separator);
  if (!decimal) ThrowNotReal(text);
  // A value beyond the Real range is as unreadable as a text out of the grammar. A
  // conversion gives no NaN, so the largest exponent marks an infinity.
  const Real value = DecimalTextToReal(*decimal);
  if (value.BiasedExponent() == Real::kLargestExponent) ThrowNotReal(text);
  return value;
}

}  // namespace sizing
