// Writing a Real in general format with 15 significant digits: its digits, from
// RealToDigits, laid out in plain or scientific form with the format's separator.
#include <cstdint>
#include <cstring>
#include <string>

#include "numbers/number_text.h"
#include "numbers/real_to_digits.h"

namespace sizing {
namespace {

// Writes a value below 10^count as exactly `count` decimal digits, two at a time
// from the right.
void PutDigits(char* out, std::uint64_t value, int count) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* at = out + count;
  for (; count >= 2; count -= 2) {
    const std::uint64_t pair = value % 100;
    value /= 100;
    at -= 2;
    at[0] = kPairs[2 * pair];
    at[1] = kPairs[2 * pair + 1];
  }
  if (count == 1) at[-1] = static_cast<char>('0' + value);
}

// The text is laid out in place: at most a sign, 15 digits, the separator and
// "E-4951", or a sign, "0", the separator, 3 zeros and 15 digits. Digits and
// zeros are copied 16 bytes at a time, whatever their count, so the buffer has
// room for 16 bytes after the longest text.
class TextBuilder {
 public:
  void Put(char c) { *end_++ = c; }
  void Put(const char* digits, int count) {  // count <= 15, from a 32-byte buffer
    std::memcpy(end_, digits, 16);
    end_ += count;
  }
  void PutZeros(int count) {  // count <= 15
    std::memset(end_, '0', 16);
    end_ += count;
  }
  void PutDecimal(int value) {  // 0 <= value < 10000
    const int count = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4;
    PutDigits(end_, static_cast<std::uint64_t>(value), count);
    end_ += count;
  }
  std::string Text() const { return std::string(chars_, static_cast<std::size_t>(end_ - chars_)); }

 private:
  char chars_[48];
  char* end_ = chars_;
};

// The plain form where it needs at most 15 digits before the separator and at most
// three zeros after it ("0.0001"), the scientific form otherwise.
std::string LaidOut(const DecimalDigits& d, char separator) {
  switch (d.kind) {
    case DecimalKind::kNaN:
      return "NAN";
    case DecimalKind::kInfinite:
      return d.negative ? "-INF" : "INF";
    case DecimalKind::kZero:
      return "0";
    case DecimalKind::kDigits:
      break;
  }
  char digits[32];  // room to copy 16 bytes from any of the 15 digits
  PutDigits(digits, d.digits, d.count);
  const int k = d.count;
  const int n = d.exponent;

  TextBuilder text;
  if (d.negative) text.Put('-');
  if (n > 15 || n < -3) {
    text.Put(digits[0]);
    if (k > 1) {
      text.Put(separator);
      text.Put(digits + 1, k - 1);
    }
    text.Put('E');
    if (n - 1 < 0) text.Put('-');
    text.PutDecimal(n - 1 < 0 ? 1 - n : n - 1);
  } else if (n >= 1) {
    if (k <= n) {
      text.Put(digits, k);
      text.PutZeros(n - k);
    } else {
      text.Put(digits, n);
      text.Put(separator);
      text.Put(digits + n, k - n);
    }
  } else {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(-n);
    text.Put(digits, k);
  }
  return text.Text();
}

}  // namespace

std::string RealToText(Real value, NumberFormat format) {
  return LaidOut(RealToDigits(value), format.decimal_separator);
}

}  // namespace sizing
