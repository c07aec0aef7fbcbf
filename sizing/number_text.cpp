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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

Real TextToReal(std::string_view text) {
  const char separator = DecimalSeparator();
  Cursor cursor{text};
  cursor.SkipBlanks();
  const bool negative = cursor.TakeSign();

  // The digits of both parts are accumulated as one integer while the grammar is
  // checked. Below 2^64 the accumulation v × 10 + d is exact, in 64-bit integers
  // as in a Real; the digits from the first that would pass it on are added later.
  std::uint64_t leading = 0;
  std::size_t first_inexact = std::string_view::npos;
  const auto take_digits = [&] {
    for (; !cursor.AtEnd() && IsDigit(cursor.Peek()); ++cursor.at) {
      if (first_inexact != std::string_view::npos) continue;
      std::uint64_t next = 0;
      if (__builtin_mul_overflow(leading, 10, &next) ||
          __builtin_add_overflow(next, static_cast<std::uint64_t>(cursor.Peek() - '0'), &next)) {
        first_inexact = cursor.at;
      } else {
        leading = next;
      }
    }
  };
  const std::size_t integer_begin = cursor.at;
  take_digits();
  const std::size_t integer_end = cursor.at;
  std::size_t fraction_begin = cursor.at;
  std::size_t fraction_end = cursor.at;
  const bool has_separator = cursor.Take(separator);
  if (has_separator) {
    fraction_begin = cursor.at;
    take_digits();
    fraction_end = cursor.at;
  }
  if (integer_end == integer_begin && !has_separator) ThrowNotReal(text);

  // The exponent: its digits are read until its magnitude reaches 500.
  int exponent = 0;
  if (cursor.Take('E') || cursor.Take('e')) {
    const bool negative_exponent = cursor.TakeSign();
    while (exponent < 500 && !cursor.AtEnd() && IsDigit(cursor.Peek())) {
      exponent = exponent * 10 + (cursor.Peek() - '0');
      ++cursor.at;
    }
    if (negative_exponent) exponent = -exponent;
  }
  cursor.SkipBlanks();
  if (!cursor.AtEnd()) ThrowNotReal(text);

  // Any scale beyond ±6000 behaves alike (overflow, or division to 0), so a clamp
  // keeps texts with very many fraction digits within int range.
  const auto fraction_digits = static_cast<long long>(fraction_end - fraction_begin);
  const auto scale = static_cast<int>(std::clamp(exponent - fraction_digits, -6000LL, 6000LL));

  // The common texts need no Real arithmetic: their digits are exact, and scaling
  // them rounds once (zero stays zero at any scale).
  if (first_inexact == std::string_view::npos &&
      (leading == 0 || std::abs(scale) <= kLargestOneStepPower)) {
    return RealFromBinary(ScaleOnce(leading, scale), negative);
  }

  Real value = static_cast<Real>(leading);
  if (first_inexact != std::string_view::npos) {
    for (std::size_t i = first_inexact; i < integer_end; ++i) value = value * 10 + (text[i] - '0');
    for (std::size_t i = std::max(first_inexact, fraction_begin); i < fraction_end; ++i) {
      value = value * 10 + (text[i] - '0');
    }
  }
  // Overflow at any step makes the text unreadable, even where a later step would
  // bring the value back into range.
  if (value.IsInfinite()) ThrowNotReal(text);
  value = ScaleByPowerOfTen(value, scale);
  if (value.IsInfinite()) ThrowNotReal(text);
  return negative ? -value : value;
}

std::string IntegerToText(Integer value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

Real WholePart(Real value) { return value.Truncated(); }

}  // namespace sizing
