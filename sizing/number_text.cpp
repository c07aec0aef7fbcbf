#include "sizing/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "sizing/decimal_scaling.h"
#include "sizing/decimal_separator.h"
#include "sizing/errors.h"
#include "sizing/one_step_scaling.h"

namespace sizing {
namespace {

[[noreturn]] void ThrowNotInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotReal(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A reading cursor over the text, byte by byte.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;

  bool AtEnd() const { return at == text.size(); }
  char Peek() const { return text[at]; }
  bool Take(char c) {
    if (AtEnd() || text[at] != c) return false;
    ++at;
    return true;
  }
  void SkipBlanks() {
    while (Take(' ')) {
    }
  }
  // "+" gives false, "-" gives true; no sign gives false.
  bool TakeSign() {
    if (Take('-')) return true;
    Take('+');
    return false;
  }
};

bool TakeHexPrefix(Cursor& cursor) {
  if (cursor.Take('$') || cursor.Take('x') || cursor.Take('X')) return true;
  const std::string_view rest = cursor.text.substr(cursor.at);
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    cursor.at += 2;
    return true;
  }
  return false;
}

// Largest magnitudes that fit: a decimal Integer and a 32-bit hexadecimal pattern.
constexpr std::uint64_t kLargestPositive = 2147483647;
constexpr std::uint64_t kLargestNegative = 2147483648;
constexpr std::uint64_t kLargestPattern = 0xFFFFFFFF;

}  // namespace

Integer TextToInteger(std::string_view text) {
  Cursor cursor{text};
  cursor.SkipBlanks();
  const bool negative = cursor.TakeSign();
  const bool hexadecimal = TakeHexPrefix(cursor);
  if (cursor.AtEnd()) ThrowNotInteger(text);

  std::uint64_t magnitude = 0;
  if (hexadecimal) {
    for (; !cursor.AtEnd(); ++cursor.at) {
      const int digit = HexDigitValue(cursor.Peek());
      if (digit < 0) ThrowNotInteger(text);
      magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
      if (magnitude > kLargestPattern) ThrowNotInteger(text);
    }
    // The 32 bits are a two's complement pattern; "-" negates it modulo 2^32.
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) pattern = 0u - pattern;
    return static_cast<Integer>(pattern);
  }

  const std::uint64_t limit = negative ? kLargestNegative : kLargestPositive;
  for (; !cursor.AtEnd(); ++cursor.at) {
    const char c = cursor.Peek();
    if (!IsDigit(c)) ThrowNotInteger(text);
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > limit) ThrowNotInteger(text);
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<Integer>(negative ? -value : value);
}

namespace {

// Where the integer and fraction digits of a real text lie.
struct DigitSpans {
  const char* integer_begin;
  const char* integer_end;
  const char* fraction_begin;
  const char* fraction_end;
};

// The value of a text whose digits pass 2^64 or whose scale needs more than one
// step: the remaining digits are accumulated, and the value scaled, in Reals.
[[gnu::noinline]] Real ReadInReals(std::string_view text, DigitSpans digits, std::uint64_t leading,
                                   const char* first_inexact, int scale, bool negative) {
  Real value = static_cast<Real>(leading);
  if (first_inexact != nullptr) {
    for (const char* digit = first_inexact; digit < digits.integer_end; ++digit) {
      value = value * 10 + (*digit - '0');
    }
    for (const char* digit = std::max(first_inexact, digits.fraction_begin);
         digit < digits.fraction_end; ++digit) {
      value = value * 10 + (*digit - '0');
    }
  }
  // Overflow at any step makes the text unreadable, even where a later step would
  // bring the value back into range.
  if (value.IsInfinite()) ThrowNotReal(text);
  value = ScaleByPowerOfTen(value, scale);
  if (value.IsInfinite()) ThrowNotReal(text);
  return negative ? -value : value;
}

}  // namespace

Real TextToReal(std::string_view text) {
  const char separator = DecimalSeparator();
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
  const char* first_inexact = nullptr;
  const auto take_digits = [&] {
    for (; first_inexact == nullptr && at != end; ++at) {
      const auto digit = static_cast<unsigned char>(*at - '0');
      if (digit > 9) return;
      std::uint64_t next = 0;
      if (__builtin_mul_overflow(leading, 10, &next) ||
          __builtin_add_overflow(next, std::uint64_t{digit}, &next)) {
        first_inexact = at;
      } else {
        leading = next;
      }
    }
    while (at != end && IsDigit(*at)) ++at;
  };
  DigitSpans digits{};
  digits.integer_begin = at;
  take_digits();
  digits.integer_end = at;
  digits.fraction_begin = at;
  digits.fraction_end = at;
  const bool has_separator = at != end && *at == separator;
  if (has_separator) {
    digits.fraction_begin = ++at;
    take_digits();
    digits.fraction_end = at;
  }
  if (digits.integer_end == digits.integer_begin && !has_separator) ThrowNotReal(text);

  // The exponent: its digits are read until its magnitude reaches 500.
  int exponent = 0;
  if (at != end && (*at == 'E' || *at == 'e')) {
    ++at;
    const bool negative_exponent = take_sign();
    while (exponent < 500 && at != end && IsDigit(*at)) exponent = exponent * 10 + (*at++ - '0');
    if (negative_exponent) exponent = -exponent;
  }
  take_blanks();
  if (at != end) ThrowNotReal(text);

  // Any scale beyond ±6000 behaves alike (overflow, or division to 0), so a clamp
  // keeps texts with very many fraction digits within int range.
  const auto fraction_digits = static_cast<long long>(digits.fraction_end - digits.fraction_begin);
  const auto scale = static_cast<int>(std::clamp(exponent - fraction_digits, -6000LL, 6000LL));

  // The common texts need no Real arithmetic: their digits are exact, and scaling
  // them rounds once (zero stays zero at any scale), or not at all. A path for speed
  // only; one_step_scaling.h says what it gains and why it gives the same Real.
  if (first_inexact == nullptr) {
    if (scale == 0) return negative ? -Real(leading) : Real(leading);
    if (leading == 0 || std::abs(scale) <= kLargestOneStepPower) {
      // Scaled once, the value lies well within the range of normal Reals.
      const BinaryReal scaled = ScaleOnce(leading, scale);
      const int biased = scaled.significand == 0 ? 0 : scaled.exponent + 63 + Real::kExponentBias;
      const Real magnitude = Real::FromBits(static_cast<std::uint16_t>(biased), scaled.significand);
      return negative ? -magnitude : magnitude;
    }
  }
  return ReadInReals(text, digits, leading, first_inexact, scale, negative);
}

std::string IntegerToText(Integer value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

Real WholePart(Real value) {
  RealExceptions ignored;
  return Real::WholePart(value, ignored);
}

}  // namespace sizing
