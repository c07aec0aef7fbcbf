// Writing a Real in general format with 15 significant digits: the value is scaled
// to an 18-digit integer, rounded to 15 digits on those 18 digits alone, and laid
// out in plain or scientific form.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "sizing/decimal_scaling.h"
#include "sizing/decimal_separator.h"
#include "sizing/number_text.h"
#include "sizing/one_step_scaling.h"

namespace sizing {
namespace {

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;
constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo14 = 100000000000000ULL;
// Powers of ten that divide the fifteen digits once their trailing zeros go, with
// the number of digits each takes away.
struct TrailingZeroStep {
  std::uint64_t power;
  int count;
};
constexpr TrailingZeroStep kTrailingZeroSteps[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};
// log10 2 × 2^32, rounded down.
constexpr long long kLog10Of2Scaled = 1292913986;

// d1 ... dk (no trailing zero) and the decimal exponent N: 10^(N-1) <= |x| < 10^N.
struct Digits {
  char digits[32];  // room to copy 16 bytes from any of the 15 digits
  int count;
  int exponent;
};

struct EighteenDigits {
  std::uint64_t digits;  // in [10^17, 10^18]
  int exponent;          // N
};

// The first estimate of N for a magnitude in [2^e, 2^(e+1)): floor(e × log10 2) + 1,
// for every exponent of a normal Real the same as in double arithmetic.
int EstimatedDecimalExponent(int binary_exponent) {
  return static_cast<int>((binary_exponent * kLog10Of2Scaled) >> 32) + 1;
}

// Corrects the estimate of N until the magnitude scaled by 10^(18-N) and rounded
// to an integer has 18 digits. `rounded(k)` gives that integer for 10^k, or
// nothing when it cannot.
template <typename RoundedScaling>
std::optional<EighteenDigits> ScaleToEighteenDigits(int n, RoundedScaling rounded) {
  for (;;) {
    const std::optional<std::uint64_t> scaled = rounded(18 - n);
    if (!scaled) return std::nullopt;
    if (*scaled < kTenTo17) {
      --n;
    } else if (*scaled > kTenTo18) {
      ++n;
    } else {
      return EighteenDigits{*scaled, n};
    }
  }
}

// The magnitude of a normal Real as its significand and the exponent of its last bit.
BinaryReal BinaryMagnitude(Real normal) {
  return {normal.significand(), normal.BiasedExponent() - Real::kExponentBias - 63};
}

// Scaling by up to 10^27 rounds once, which integer arithmetic does alike without
// building Real operands: a path for speed only (one_step_scaling.h says what it gains
// and why it gives the same result).
std::optional<std::uint64_t> RoundedInIntegers(BinaryReal magnitude, int k) {
  if (k < -kLargestOneStepPower || k > kLargestOneStepPower) return std::nullopt;
  BinaryReal scaled = ScaleOnce(magnitude.significand, k);
  scaled.exponent += magnitude.exponent;
  return RoundToInteger(scaled);
}

// Any other scaling, in the three steps of ScaleByPowerOfTen. Whatever lies above
// 10^18 only tells the caller to raise N.
std::optional<std::uint64_t> RoundedInReals(Real magnitude, int k) {
  const Real scaled = ScaleByPowerOfTen(magnitude, k);
  if (scaled.Class() != RealClass::kNormal) return scaled.IsInfinite() ? kTenTo18 + 1 : 0;
  const std::uint64_t rounded = RoundToInteger(BinaryMagnitude(scaled));
  return rounded > kTenTo18 ? kTenTo18 + 1 : rounded;
}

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

// Fifteen digits, ties away from zero judged on d16 ... d18 alone; the trailing
// zeros are dropped in four steps of 8, 4, 2 and 1 digits.
Digits FifteenDigits(EighteenDigits scaled) {
  std::uint64_t eighteen = scaled.digits;
  Digits result{};
  result.exponent = scaled.exponent;
  if (eighteen == kTenTo18) {
    eighteen = kTenTo17;
    ++result.exponent;
  }
  std::uint64_t fifteen = eighteen / 1000;
  if (eighteen % 1000 >= 500) ++fifteen;
  if (fifteen == kTenTo15) {
    fifteen = kTenTo14;
    ++result.exponent;
  }
  result.count = 15;
  for (const auto& [power, count] : kTrailingZeroSteps) {
    if (fifteen % power == 0) {
      fifteen /= power;
      result.count -= count;
    }
  }
  PutDigits(result.digits, fifteen, result.count);
  return result;
}

// The text is laid out in place: at most a sign, 15 digits, the separator and
// "E-4951", or a sign, "0", the separator, 3 zeros and 15 digits. Digits and
// zeros are copied 16 bytes at a time, whatever their count, so the buffer has
// room for 16 bytes after the longest text.
class TextBuilder {
 public:
  void Put(char c) { *end_++ = c; }
  void Put(const char* digits, int count) {  // count <= 15, from a Digits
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

}  // namespace

std::string RealToText(Real value) {
  // A normal Real, read from its bits, needs no Real arithmetic when its scaling
  // rounds once; everything else goes the way of the Reals.
  const bool negative = value.SignBit();
  std::optional<EighteenDigits> scaled;
  if (value.Class() == RealClass::kNormal) {
    const BinaryReal binary = BinaryMagnitude(value);
    const int estimate = EstimatedDecimalExponent(binary.exponent + 63);
    scaled = ScaleToEighteenDigits(estimate, [&](int k) { return RoundedInIntegers(binary, k); });
  }
  if (!scaled) {
    switch (value.Class()) {
      case RealClass::kNaN:
      case RealClass::kUnsupported:
        return "NAN";
      case RealClass::kInfinite:
        return negative ? "-INF" : "INF";
      case RealClass::kZero:
      case RealClass::kDenormal:
        return "0";
      case RealClass::kNormal:
        break;
    }
    // magnitude in [2^e, 2^(e+1))
    const Real magnitude = negative ? -value : value;
    const int estimate = EstimatedDecimalExponent(value.BiasedExponent() - Real::kExponentBias);
    scaled = ScaleToEighteenDigits(estimate, [&](int k) { return RoundedInReals(magnitude, k); });
  }
  const Digits d = FifteenDigits(*scaled);
  const char separator = DecimalSeparator();
  const int k = d.count;
  const int n = d.exponent;

  TextBuilder text;
  if (negative) text.Put('-');
  if (n > 15 || n < -3) {
    text.Put(d.digits[0]);
    if (k > 1) {
      text.Put(separator);
      text.Put(d.digits + 1, k - 1);
    }
    text.Put('E');
    if (n - 1 < 0) text.Put('-');
    text.PutDecimal(n - 1 < 0 ? 1 - n : n - 1);
  } else if (n >= 1) {
    if (k <= n) {
      text.Put(d.digits, k);
      text.PutZeros(n - k);
    } else {
      text.Put(d.digits, n);
      text.Put(separator);
      text.Put(d.digits + n, k - n);
    }
  } else {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(-n);
    text.Put(d.digits, k);
  }
  return text.Text();
}

}  // namespace sizing
