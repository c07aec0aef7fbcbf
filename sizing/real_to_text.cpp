// Writing a Real in general format with 15 significant digits: the value is scaled
// to an 18-digit integer, rounded to 15 digits on those 18 digits alone, and laid
// out in plain or scientific form.
#include <cstdint>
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
constexpr std::uint64_t kTenTo8 = 100000000ULL;
// log10 2 × 2^32, rounded down.
constexpr long long kLog10Of2Scaled = 1292913986;

// d1 ... dk (no trailing zero) and the decimal exponent N: 10^(N-1) <= |x| < 10^N.
struct Digits {
  char digits[15];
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

// Scaling by up to 10^27 rounds once, which integer arithmetic does alike without
// building Real operands.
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
  const std::optional<BinaryReal> binary = NormalMagnitude(scaled);
  if (!binary) return scaled.IsInfinite() ? kTenTo18 + 1 : 0;
  const std::uint64_t rounded = RoundToInteger(*binary);
  return rounded > kTenTo18 ? kTenTo18 + 1 : rounded;
}

// Writes a value below 100^pairs as exactly 2 × pairs decimal digits.
void PutDigitPairs(char* out, std::uint32_t value, int pairs) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (int i = pairs - 1; i >= 0; --i) {
    out[2 * i] = kPairs[2 * (value % 100)];
    out[2 * i + 1] = kPairs[2 * (value % 100) + 1];
    value /= 100;
  }
}

// Fifteen digits, ties away from zero judged on d16 ... d18 alone.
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
  // fifteen has exactly 15 digits: d1, then two 32-bit groups of 6 and 8 digits.
  result.digits[0] = static_cast<char>('0' + fifteen / kTenTo14);
  const std::uint64_t rest = fifteen % kTenTo14;
  PutDigitPairs(result.digits + 1, static_cast<std::uint32_t>(rest / kTenTo8), 3);
  PutDigitPairs(result.digits + 7, static_cast<std::uint32_t>(rest % kTenTo8), 4);
  result.count = 15;
  while (result.digits[result.count - 1] == '0') --result.count;
  return result;
}

// The text is laid out in place: at most a sign, 15 digits, the separator and
// "E-4951", or a sign, "0", the separator, 3 zeros and 15 digits.
class TextBuilder {
 public:
  void Put(char c) { chars_[length_++] = c; }
  void Put(const char* digits, int count) {
    for (int i = 0; i < count; ++i) Put(digits[i]);
  }
  void PutZeros(int count) {
    for (int i = 0; i < count; ++i) Put('0');
  }
  void PutDecimal(int value) {  // value >= 0
    char reversed[8];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) Put(reversed[--count]);
  }
  std::string Text() const { return std::string(chars_, length_); }

 private:
  char chars_[32];
  std::size_t length_ = 0;
};

}  // namespace

std::string RealToText(Real value) {
  // A normal Real, read from its bits, needs no Real arithmetic when its scaling
  // rounds once; everything else goes the way of the Reals.
  const std::optional<BinaryReal> binary = NormalMagnitude(value);
  const bool negative = SignBit(value);
  std::optional<EighteenDigits> scaled;
  if (binary) {
    const int estimate = EstimatedDecimalExponent(binary->exponent + 63);
    scaled = ScaleToEighteenDigits(estimate, [&](int k) { return RoundedInIntegers(*binary, k); });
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
