// Fuzz target for writing Reals: RealToText of any Real the processor produces,
// then TextToReal of that text, with "." and with "," as the decimal separator.
//
// RealToText keeps 15 significant digits, so a Real does not come back from its
// text; the text does. For a finite, normal Real x with text t = RealToText(x):
// - t has the general layout (sign, 1 to 15 significant digits without trailing
//   zeros, plain for 10^-4 <= |x| < 10^15 after rounding, scientific otherwise);
// - its digits are the correctly rounded 15 digits of x, unless x lies within two
//   units of its 18th digit of a tie, where the rounded scaling may go either way;
// - TextToReal(t) reads, with the sign of x, and RealToText(TextToReal(t)) == t.
//   Only a text just below the smallest normal Real reads as a denormal, which is
//   written "0";
// - with "," as separator t is the same text with "," in place of ".".
// Zero and denormals are written "0"; infinities "INF" and "-INF", NaN "NAN", texts
// TextToReal rejects. The correctly rounded digits come from the C library's
// printing of the x87's long double, so the target is built where the processor
// has one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_targets.h"
#include "tests/support/x87_reference.h"

namespace fuzz {
namespace {

using sizing::Real;

constexpr std::string_view kDigits = "0123456789";
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;
// Digits 16 to 30 of a tie, and two units of the 18th digit on that scale.
constexpr std::uint64_t kTie = 500'000'000'000'000;
constexpr std::uint64_t kUndecidedMargin = 2'000'000'000'000;
// The decimal exponent N of the smallest normal Real, about 3.36E-4932.
constexpr int kSmallestNormalExponent = -4931;

// The Reals arithmetic can produce: the integer bit is set exactly when the
// exponent field is not zero (normal numbers, infinities and NaNs), and a NaN is
// quiet.
Real RealFromBytes(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[10] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  std::uint64_t significand = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&sign_and_exponent, bytes + 8, 2);
  const int exponent = sign_and_exponent & 0x7FFF;
  significand = exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
  if (exponent == 0x7FFF && significand != kIntegerBit) significand |= kQuietBit;
  return Real::FromBits(sign_and_exponent, significand);
}

std::string Describe(Real real) {
  const long double value = test_support::ToLongDouble(real);
  char text[96];
  std::snprintf(text, sizeof text, "%La (%.21Lg)", value, value);
  return text;
}

bool AllDigits(std::string_view text) {
  return text.find_first_not_of(kDigits) == std::string_view::npos;
}

// A written Real as its significant digits d1 ... dk and decimal exponent N,
// 10^(N-1) <= |x| < 10^N.
struct WrittenReal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool operator==(const WrittenReal&) const = default;
};

std::optional<WrittenReal> ParseWrittenReal(std::string_view text, char separator) {
  WrittenReal written;
  written.negative = text.starts_with('-');
  if (written.negative) text.remove_prefix(1);

  if (const std::size_t letter = text.find('E'); letter != std::string_view::npos) {
    // d1, then the separator and d2 ... dk when k > 1, "E", N - 1 without "+".
    const std::string_view mantissa = text.substr(0, letter);
    std::string_view power = text.substr(letter + 1);
    const bool negative_power = power.starts_with('-');
    if (negative_power) power.remove_prefix(1);
    if (power.empty() || power.size() > 4 || power[0] == '0' || !AllDigits(power)) {
      return std::nullopt;
    }
    if (mantissa.size() == 2 || (mantissa.size() > 2 && mantissa[1] != separator)) {
      return std::nullopt;
    }
    written.digits = std::string(mantissa.substr(0, 1));
    if (mantissa.size() > 2) written.digits += mantissa.substr(2);
    const int magnitude = std::stoi(std::string(power));
    written.exponent = (negative_power ? -magnitude : magnitude) + 1;
    if (written.exponent >= -3 && written.exponent <= 15) return std::nullopt;
  } else if (text.size() > 2 && text[0] == '0' && text[1] == separator) {
    // "0", the separator, -N zeros, then d1 ... dk.
    const std::string_view rest = text.substr(2);
    const std::size_t zeros = std::min(rest.find_first_not_of('0'), rest.size());
    if (zeros > 3) return std::nullopt;
    written.digits = std::string(rest.substr(zeros));
    written.exponent = -static_cast<int>(zeros);
  } else {
    // d1 ... dN filled up with zeros, then the separator and the remaining digits.
    const std::size_t point = text.find(separator);
    const std::string_view whole = text.substr(0, point);
    if (whole.empty() || whole.size() > 15 || point + 1 == text.size()) return std::nullopt;
    written.digits = std::string(whole);
    if (point == std::string_view::npos) {
      written.digits.erase(written.digits.find_last_not_of('0') + 1);
    } else {
      written.digits += text.substr(point + 1);
    }
    written.exponent = static_cast<int>(whole.size());
  }
  const std::string& digits = written.digits;
  if (digits.empty() || digits.size() > 15 || !AllDigits(digits) || digits.front() == '0' ||
      digits.back() == '0') {
    return std::nullopt;
  }
  return written;
}

// The 15 significant digits of a magnitude rounded correctly (ties away from
// zero), from the C library's exact printing of 30 digits; nothing when the digits
// after the 15th lie too close to a tie to judge.
std::optional<WrittenReal> CorrectlyRoundedDigits(Real magnitude) {
  char printed[64];
  // d.ddd...e±x
  std::snprintf(printed, sizeof printed, "%.29Le", test_support::ToLongDouble(magnitude));
  const std::string text = printed;
  const std::string digits = text.substr(0, 1) + text.substr(2, 29);
  const std::uint64_t tail = std::stoull(digits.substr(15, 15));
  if (tail + kUndecidedMargin >= kTie && tail <= kTie + kUndecidedMargin) return std::nullopt;

  WrittenReal rounded;
  rounded.exponent = std::stoi(text.substr(text.find('e') + 1)) + 1;
  std::uint64_t fifteen = std::stoull(digits.substr(0, 15)) + (tail >= kTie ? 1 : 0);
  if (fifteen == kTenTo15) {
    fifteen = kTenTo14;
    ++rounded.exponent;
  }
  rounded.digits = std::to_string(fifteen);
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  return rounded;
}

void RequireUnreadable(const std::string& text, sizing::NumberFormat format,
                       const std::string& target, const std::string& input) {
  const ReadOutcome<Real> back = ReadReal(text, format, target);
  Require(!back.read && back.message == "'" + text + "' is not a valid floating point value",
          target, "the text " + text + " was read back", input);
}

std::string CheckWriting(Real x, char separator, const std::string& input) {
  const std::string target = std::string("real_round_trip, separator '") + separator + "'";
  const sizing::NumberFormat format{separator};
  const std::string text = WriteReal(x, format, target, input);

  if (x.IsNaN() || x.IsInfinite()) {
    Require(text == (x.IsNaN() ? "NAN"
                     : x < 0   ? "-INF"
                               : "INF"),
            target, "written as " + text, input);
    RequireUnreadable(text, format, target, input);
    return text;
  }
  if (x.IsZero() || x.Class() == sizing::RealClass::kDenormal) {
    Require(text == "0", target, "zero or denormal written as " + text, input);
    return text;
  }

  const std::optional<WrittenReal> written = ParseWrittenReal(text, separator);
  Require(written.has_value(), target, "not in general format: " + text, input);
  Require(written->negative == x.SignBit(), target, "wrong sign: " + text, input);
  if (std::optional<WrittenReal> rounded = CorrectlyRoundedDigits(x.SignBit() ? -x : x)) {
    rounded->negative = written->negative;
    Require(*written == *rounded, target,
            "written as " + text + ", correctly rounded digits " + rounded->digits + "E" +
                std::to_string(rounded->exponent - 1),
            input);
  }

  const ReadOutcome<Real> back = ReadReal(text, format, target);
  Require(back.read, target, "its own text " + text + " is not read: " + back.message, input);
  Require(back.value.SignBit() == x.SignBit(), target, text + " read with another sign", input);
  const std::string again = WriteReal(back.value, format, target, input);
  if ((back.value.SignBit() ? -back.value : back.value) < std::numeric_limits<Real>::min()) {
    Require(again == "0" && written->exponent == kSmallestNormalExponent, target,
            text + " read back as a denormal, written " + again, input);
  } else {
    Require(again == text, target, text + " read back and written as " + again, input);
  }
  return text;
}

}  // namespace

int FuzzRealRoundTrip(const std::uint8_t* data, std::size_t size) {
  const Real x = RealFromBytes(data, size);
  const std::string input = Describe(x);
  std::string with_point = CheckWriting(x, '.', input);
  const std::string with_comma = CheckWriting(x, ',', input);
  std::replace(with_point.begin(), with_point.end(), '.', ',');
  Require(with_comma == with_point, "real_round_trip",
          "with \",\" written as " + with_comma + " instead of " + with_point, input);
  return 0;
}

}  // namespace fuzz
