// Reading a Real from text: the two steps, parsing and converting (text_to_real.h),
// and TextToReal of the five conversions (number_text.h), which calls them on every
// text read; all three live in this one file so that the compiler can join them.
#include "numbers/text_to_real.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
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

const char* SkipBlanks(const char* at, const char* end) {
  while (at != end && *at == ' ') ++at;
  return at;
}

// "-" gives negative; "+" or no sign leaves it false.
const char* TakeSign(const char* at, const char* end, bool& negative) {
  if (at == end || (*at != '-' && *at != '+')) return at;
  negative = *at == '-';
  return at + 1;
}

// The blanks and sign before a number; "-" gives negative. Most texts start with a
// digit, and have neither.
const char* TakeBlanksAndSign(const char* at, const char* end, bool& negative) {
  if (at == end || IsDigit(*at)) return at;
  return TakeSign(SkipBlanks(at, end), end, negative);
}

// Any 19 digits stay below 10^19 < 2^64, so nearly every text has its digits summed
// with no check for overflow; only a longer one is summed again with the check.
constexpr std::ptrdiff_t kDigitsBelow2To64 = 19;

// Eight or four characters in one word, the first in the lowest byte.
template <typename Word>
Word BytesOf(const char* at) {
  Word word = 0;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (sizeof word == 8) word = __builtin_bswap64(word);
    if constexpr (sizeof word == 4) word = __builtin_bswap32(word);
  }
  return word;
}
std::uint64_t EightBytes(const char* at) { return BytesOf<std::uint64_t>(at); }

// Whether all bytes of a word are digits: each has the high half 3, and adding 6 to
// it does not carry into the high half (a byte that carries into the next one has
// already failed the first test).
template <typename Word>
bool AreDigits(Word word) {
  constexpr Word kHighHalves = static_cast<Word>(0xF0F0F0F0F0F0F0F0);
  constexpr Word kSixes = static_cast<Word>(0x0606060606060606);
  constexpr Word kThrees = static_cast<Word>(0x3333333333333333);
  return ((word & kHighHalves) | ((word + kSixes) & kHighHalves) >> 4) == kThrees;
}

// The value of eight digits with three multiplications, not eight steps:
// neighbouring digits are joined into pairs, pairs into fours, and fours into the
// eight.
std::uint64_t EightDigitsValue(std::uint64_t word) {
  word -= 0x3030303030303030;      // each byte a digit's value, the first lowest
  word = word * 10 + (word >> 8);  // each pair's value in its lower byte
  constexpr std::uint64_t kPairs = 0x000000FF000000FF;
  constexpr std::uint64_t kFirstScales = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t kSecondScales = 1 + (std::uint64_t{10000} << 32);
  return ((word & kPairs) * kFirstScales + (word >> 16 & kPairs) * kSecondScales) >> 32;
}

// The value of four digits, as pairs joined once more.
std::uint32_t FourDigitsValue(std::uint32_t word) {
  word -= 0x30303030;
  word = word * 10 + (word >> 8);
  return (word & 0xFF) * 100 + (word >> 16 & 0xFF);
}

// Where a run of digits ends, and the sum so far with its digits added, each as
// sum × 10 + digit (with kEightAtATime, the first 16 eight at a time, and then four,
// where they can be). Past 2^64 the sum wraps
// around, and is redone by SumLongDigits. Returned by value, so that the sum stays
// in a register.
struct DigitRun {
  const char* end = nullptr;
  std::uint64_t sum = 0;
};

template <bool kEightAtATime = true>
DigitRun AddDigits(const char* at, const char* end, std::uint64_t sum) {
  if constexpr (kEightAtATime) {
    // No loop: 16 digits and the rest reach the 19 that fit, and a loop's constants
    // would be held in registers all the way.
    if (end - at >= 8 && AreDigits(EightBytes(at))) {
      sum = sum * 100000000 + EightDigitsValue(EightBytes(at));
      at += 8;
      if (end - at >= 8 && AreDigits(EightBytes(at))) {
        sum = sum * 100000000 + EightDigitsValue(EightBytes(at));
        at += 8;
      }
    }
    if (end - at >= 4 && AreDigits(BytesOf<std::uint32_t>(at))) {
      sum = sum * 10000 + FourDigitsValue(BytesOf<std::uint32_t>(at));
      at += 4;
    }
  }
  for (; at != end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit > 9) break;
    sum = sum * 10 + digit;
  }
  return {at, sum};
}

// The digits of both parts as one integer while it stays below 2^64, and the first
// digit that would pass it, or null.
struct DigitSum {
  std::uint64_t value = 0;
  const char* first_uncounted = nullptr;
};

// The digit sum of a text of more than 19 digits; out of line, as such texts are
// rare. The first 19 cannot pass 2^64 and are taken eight at a time where they
// can; each digit after them is checked.
[[gnu::noinline]] DigitSum SumLongDigits(const char* integer_begin, const char* integer_end,
                                         const char* fraction_begin, const char* fraction_end) {
  // Below this, sum × 10 + 9 still fits in 64 bits.
  constexpr std::uint64_t kSafe = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
  DigitSum sum;
  std::ptrdiff_t unchecked = kDigitsBelow2To64;
  const auto add = [&](const char* digit, const char* end) {
    for (; unchecked >= 8 && end - digit >= 8; digit += 8, unchecked -= 8) {
      sum.value = sum.value * 100000000 + EightDigitsValue(EightBytes(digit));
    }
    const char* const begin = digit;
    for (; sum.first_uncounted == nullptr && digit != end; ++digit) {
      const unsigned value = static_cast<unsigned char>(*digit) - unsigned{'0'};
      std::uint64_t next = 0;
      if (sum.value > kSafe && (__builtin_mul_overflow(sum.value, 10, &next) ||
                                __builtin_add_overflow(next, value, &next))) {
        sum.first_uncounted = digit;
      } else {
        sum.value = sum.value * 10 + value;
      }
    }
    unchecked -= digit - begin;
  };
  add(integer_begin, integer_end);
  add(fraction_begin, fraction_end);
  return sum;
}

// The exponent after its letter: its digits are read until its magnitude reaches
// 500, and any digit after that is left to make the text unreadable.
const char* TakeExponent(const char* at, const char* end, int& exponent) {
  bool negative = false;
  at = TakeSign(at, end, negative);
  int magnitude = 0;
  while (magnitude < 500 && at != end && IsDigit(*at)) magnitude = magnitude * 10 + (*at++ - '0');
  exponent = negative ? -magnitude : magnitude;
  return at;
}

// A text read up to where its number ends: its sign, digits and their places, with
// the digits summed as AddDigits sums them and no scale yet; and the exponent.
struct NumberParts {
  DecimalText decimal;
  bool has_separator = false;
  int exponent = 0;
  const char* end = nullptr;
};

NumberParts ReadNumberParts(std::string_view text, char separator) {
  const char* at = text.data();
  const char* const end = at + text.size();
  NumberParts parts;
  DecimalText& decimal = parts.decimal;
  at = decimal.integer_begin = TakeBlanksAndSign(at, end, decimal.negative);
  DigitRun run = AddDigits(at, end, 0);
  at = decimal.integer_end = run.end;
  parts.has_separator = at != end && *at == separator;
  if (parts.has_separator) ++at;
  decimal.fraction_begin = at;
  run = AddDigits(at, end, run.sum);
  at = decimal.fraction_end = run.end;
  decimal.leading = run.sum;
  if (at != end && (*at == 'E' || *at == 'e')) at = TakeExponent(at + 1, end, parts.exponent);
  parts.end = at;
  return parts;
}

// ±significand × 2^exponent, the significand's top bit set or the significand 0,
// within the range of normal Reals.
Real SignedReal(bool negative, BinaryReal scaled) {
  const int biased = scaled.significand == 0 ? 0 : scaled.exponent + 63 + Real::kExponentBias;
  const Real magnitude = Real::FromBits(static_cast<std::uint16_t>(biased), scaled.significand);
  return negative ? -magnitude : magnitude;
}

// The scaling that rounds, out of line, in two steps: the common case, a quotient
// that the product by the reciprocal rounds, makes no call, and so has no registers
// to save; a product, or a quotient left to the division, is made by ScaledInFull.
[[gnu::noinline]] Real ScaledInFull(bool negative, std::uint64_t digits, int scale) {
  return SignedReal(negative, ScaleRounded(digits, scale));
}

[[gnu::noinline]] Real ScaledRounded(bool negative, std::uint64_t digits, int scale) {
  BinaryReal rounded;
  if (scale < 0 && one_step::MultipliedByReciprocal(digits, -scale, rounded)) {
    return SignedReal(negative, rounded);
  }
  return ScaledInFull(negative, digits, scale);
}

// The sign, digits and scale of a text whose digits are counted in full and whose
// scale is 0 or within kLargestOneStepPower either way (or whose digits are all 0):
// no Real arithmetic, as the digits are exact and scaling them rounds once (zero
// stays zero at any scale), or not at all. one_step_scaling.h says why this gives
// the same Real as the arithmetic of ConvertInReals. Scaled once, the value lies
// well within the range of normal Reals.
Real ScaledOnce(bool negative, std::uint64_t digits, int scale) {
  if (scale == 0) return negative ? -Real(digits) : Real(digits);
  BinaryReal scaled;
  if (!ScaleExactly(digits, scale, scaled)) return ScaledRounded(negative, digits, scale);
  return SignedReal(negative, scaled);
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

bool ParseDecimalText(std::string_view text, char separator, DecimalText& decimal) {
  const NumberParts parts = ReadNumberParts(text, separator);
  decimal = parts.decimal;
  if (decimal.integer_end == decimal.integer_begin && !parts.has_separator) return false;
  const char* const end = text.data() + text.size();
  if (SkipBlanks(parts.end, end) != end) return false;

  const std::ptrdiff_t integer_digits = decimal.integer_end - decimal.integer_begin;
  const std::ptrdiff_t fraction_digits = decimal.fraction_end - decimal.fraction_begin;
  if (integer_digits + fraction_digits > kDigitsBelow2To64) {
    const DigitSum sum = SumLongDigits(decimal.integer_begin, decimal.integer_end,
                                       decimal.fraction_begin, decimal.fraction_end);
    decimal.leading = sum.value;
    decimal.first_uncounted = sum.first_uncounted;
  }
  // Any scale beyond ±6000 behaves alike (overflow, or division to 0), so a clamp
  // keeps texts with very many fraction digits within int range.
  decimal.scale =
      static_cast<int>(std::clamp<std::ptrdiff_t>(parts.exponent - fraction_digits, -6000, 6000));
  return true;
}

Real DecimalTextToReal(const DecimalText& decimal) {
  if (decimal.first_uncounted == nullptr &&
      (decimal.leading == 0 || std::abs(decimal.scale) <= kLargestOneStepPower)) {
    return ScaledOnce(decimal.negative, decimal.leading, decimal.scale);
  }
  return ConvertInReals(decimal);
}

namespace {

// Any text, by the grammar and the arithmetic of the reading rules.
[[gnu::noinline]] Real ReadAnyText(std::string_view text, char separator) {
  DecimalText decimal;
  if (!ParseDecimalText(text, separator, decimal)) ThrowNotReal(text);
  // A value beyond the Real range is as unreadable as a text out of the grammar. A
  // conversion gives no NaN, so the largest exponent marks an infinity.
  const Real value = DecimalTextToReal(decimal);
  if (value.BiasedExponent() == Real::kLargestExponent) ThrowNotReal(text);
  return value;
}

// The texts nearly all schedules hold, read in one pass: no blank before them,
// nothing after the number, digits that sum exactly in 64 bits, a scale within
// kLargestOneStepPower either way. They are read in the grammar's order as
// ReadNumberParts reads, with every part in a local of its own, and give the Real
// that ParseDecimalText and DecimalTextToReal give: the same parts and the same
// ScaledOnce. False for any other text, which is then read by a later path.
//
// Short texts (below 8 characters, with no exponent) are read without kFull, by
// the plainest code: too few values to need the registers that a function must
// save, so that no call, and no saving, is made on their way. With kFull, digits
// are taken eight and four at a time where they can be, and exponents and more
// than 19 digits are read too.
template <bool kFull>
bool ReadCommonText(std::string_view text, char separator, Real& value) {
  if constexpr (!kFull) {
    if (text.size() >= 8) return false;
  }
  const char* at = text.data();
  const char* const end = at + text.size();
  bool negative = false;
  if (at != end && !IsDigit(*at)) {
    if (*at == ' ') return false;  // blanks come before the sign
    at = TakeSign(at, end, negative);
  }
  const char* const integer_begin = at;
  DigitRun run = AddDigits<kFull>(at, end, 0);
  const char* const integer_end = run.end;
  const char* fraction_begin = integer_end;
  if (integer_end != end && *integer_end == separator) {
    fraction_begin = integer_end + 1;
    run = AddDigits<kFull>(fraction_begin, end, run.sum);
  }
  const char* const fraction_end = run.end;
  int exponent = 0;
  if (fraction_end != end) {
    if (!kFull || (*fraction_end | 0x20) != 'e') return false;  // 'E' or 'e'
    if (TakeExponent(fraction_end + 1, end, exponent) != end) return false;
  }
  const std::ptrdiff_t fraction_digits = fraction_end - fraction_begin;
  const std::ptrdiff_t digit_count = (integer_end - integer_begin) + fraction_digits;
  if (digit_count == 0) return false;
  std::uint64_t digits = run.sum;
  if (kFull && digit_count > kDigitsBelow2To64) [[unlikely]] {
    const DigitSum sum = SumLongDigits(integer_begin, integer_end, fraction_begin, fraction_end);
    if (sum.first_uncounted != nullptr) return false;
    digits = sum.value;
  }
  const std::ptrdiff_t scale = exponent - fraction_digits;
  if (scale < -kLargestOneStepPower || scale > kLargestOneStepPower) return false;
  value = ScaledOnce(negative, digits, static_cast<int>(scale));
  return true;
}

// Every text that is not short, and any other that the short texts' path does not
// read.
[[gnu::noinline, gnu::flatten]] Real ReadLongerText(std::string_view text, char separator) {
  Real value;
  if (ReadCommonText<true>(text, separator, value)) return value;
  return ReadAnyText(text, separator);
}

}  // namespace

// Every step of the short texts' path is joined into this one function (flatten).
[[gnu::flatten]] Real TextToReal(std::string_view text, NumberFormat format) {
  const char separator = format.decimal_separator;
  Real value;
  if (ReadCommonText<false>(text, separator, value)) return value;
  return ReadLongerText(text, separator);
}

}  // namespace sizing
