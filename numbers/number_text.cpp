// Reading and writing Integers, and the whole part of a Real. Reals are read in
// text_to_real.cpp and written in real_to_text.cpp.
#include "numbers/number_text.h"

#include <charconv>
#include <cstdint>

#include "numbers/errors.h"

namespace sizing {
namespace {

[[noreturn]] void ThrowNotInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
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
