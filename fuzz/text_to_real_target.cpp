// Fuzz target for TextToReal, with "." and with "," as the decimal separator.
// Whether a text is readable is decided independently: the grammar by whole-text
// checks, the range by the count of significant digits and the C library's
// correctly rounded strtold (this program never sets a locale, so strtold reads
// the C locale's "."). A value read must lie within the error that the rounded
// accumulation and the three rounded scaling steps allow. The reference values are
// the x87's long double, so the target is built where the processor has one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_targets.h"
#include "tests/support/x87_reference.h"

namespace fuzz {
namespace {

using sizing::Real;
// The x87's own long double, for the correctly rounded reference values.
using Reference = long double;

constexpr std::string_view kDigits = "0123456789";
constexpr Reference kLargest = std::numeric_limits<Reference>::max();
constexpr Reference kSmallestDenormal = std::numeric_limits<Reference>::denorm_min();
constexpr Reference kHalfUnitInTheLastPlace = 0x1p-64L;
// More significant digits than this always pass the Real range while they are
// accumulated, fewer never do; at exactly this many it depends on the digits.
constexpr std::size_t kDigitsAtTheRangeLimit = 4933;
// A scale of 10^-5120 or below gives zero at once.
constexpr long long kScaleToZero = -5120;

// A readable text as significant digits × 10^scale.
struct DecimalText {
  bool negative = false;
  std::string significant;  // integer and fraction digits, leading zeros dropped
  long long scale = 0;
};

bool AllDigits(std::string_view text) {
  return text.find_first_not_of(kDigits) == std::string_view::npos;
}

// Exponent digits are read until their magnitude reaches 500; a digit after that
// point is invalid. Leading zeros aside, so up to three digits always read, and a
// fourth only after a three-digit start below 500.
std::optional<long long> ExponentDigits(std::string_view digits) {
  if (!AllDigits(digits)) return std::nullopt;
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() > 4 || (digits.size() == 4 && digits.substr(0, 3) >= "500")) {
    return std::nullopt;
  }
  return digits.empty() ? 0 : std::stoll(std::string(digits));
}

std::optional<DecimalText> ParseDecimalText(std::string_view text, char separator) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  DecimalText decimal;
  decimal.negative = text.starts_with('-');
  if (decimal.negative || text.starts_with('+')) text.remove_prefix(1);

  const std::size_t letter = text.find_first_of("Ee");
  const std::string_view mantissa = text.substr(0, letter);
  const std::size_t point = mantissa.find(separator);
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  if (mantissa.empty() || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

  long long exponent = 0;
  if (letter != std::string_view::npos) {
    std::string_view exponent_text = text.substr(letter + 1);
    const bool negative_exponent = exponent_text.starts_with('-');
    if (negative_exponent || exponent_text.starts_with('+')) exponent_text.remove_prefix(1);
    const std::optional<long long> magnitude = ExponentDigits(exponent_text);
    if (!magnitude) return std::nullopt;
    exponent = negative_exponent ? -*magnitude : *magnitude;
  }

  decimal.significant = std::string(whole) + std::string(fraction);
  decimal.significant.erase(0, decimal.significant.find_first_not_of('0'));
  decimal.scale = exponent - static_cast<long long>(fraction.size());
  return decimal;
}

enum class Verdict { kReadable, kUnreadable, kTooCloseToJudge };

struct Expectation {
  Verdict verdict = Verdict::kUnreadable;
  Reference magnitude = 0;  // the correctly rounded magnitude
  Reference tolerance = 0;  // how far the reader may be from it
};

Reference CorrectlyRounded(const std::string& significant, long long scale) {
  return std::strtold((significant + "e" + std::to_string(scale)).c_str(), nullptr);
}

Expectation Expect(const DecimalText& decimal) {
  if (decimal.significant.empty()) return {Verdict::kReadable, 0, 0};
  // The digits are accumulated before they are scaled, so they may pass the
  // range even where the scale would bring them back.
  const std::size_t length = decimal.significant.size();
  if (length > kDigitsAtTheRangeLimit) return {Verdict::kUnreadable};
  if (length == kDigitsAtTheRangeLimit) return {Verdict::kTooCloseToJudge};
  if (decimal.scale <= kScaleToZero) return {Verdict::kReadable, 0, 0};

  // Every rounding of the accumulation (two a digit) and of the scaling (three
  // steps, three rounded powers) and strtold's own rounding adds at most half a
  // unit in the last place.
  const Reference relative = static_cast<Reference>(2 * length + 8) * kHalfUnitInTheLastPlace;
  const long long decimal_exponent = static_cast<long long>(length) - 1 + decimal.scale;
  if (decimal_exponent > 4932) return {Verdict::kUnreadable};
  if (decimal_exponent == 4932) {
    // A tenth of the value stays in range, so it can be compared with the limit.
    const Reference tenth = CorrectlyRounded(decimal.significant, decimal.scale - 1);
    if (tenth >= kLargest / 10 * (1 + 2 * relative)) return {Verdict::kUnreadable};
    if (tenth > kLargest / 10 * (1 - 2 * relative)) return {Verdict::kTooCloseToJudge};
  }
  const Reference magnitude = CorrectlyRounded(decimal.significant, decimal.scale);
  return {Verdict::kReadable, magnitude, relative * magnitude + 2 * kSmallestDenormal};
}

std::string Describe(Reference value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", value);
  return text;
}

void CheckReading(std::string_view text, char separator, const ReadOutcome<Real>& outcome,
                  const std::string& target) {
  const std::optional<DecimalText> decimal = ParseDecimalText(text, separator);
  const Expectation expected = decimal ? Expect(*decimal) : Expectation{};
  if (!outcome.read) {
    Require(expected.verdict != Verdict::kReadable, target,
            "rejected a readable text: " + outcome.message, text);
    Require(outcome.message == "'" + std::string(text) + "' is not a valid floating point value",
            target, "wrong message: " + outcome.message, text);
    return;
  }
  const Reference value = test_support::ToLongDouble(outcome.value);
  Require(expected.verdict != Verdict::kUnreadable, target,
          "read an unreadable text as " + Describe(value), text);
  Require(std::isfinite(value), target, "read a value that is not finite", text);
  Require(outcome.value.SignBit() == decimal->negative, target, "wrong sign", text);
  if (expected.verdict == Verdict::kReadable) {
    Require(std::fabs(std::fabs(value) - expected.magnitude) <= expected.tolerance, target,
            "read " + Describe(value) + ", too far from " + Describe(expected.magnitude), text);
  }
}

}  // namespace

int FuzzTextToReal(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char separator : {'.', ','}) {
    const std::string target = std::string("text_to_real, separator '") + separator + "'";
    const ReadOutcome<Real> outcome = ReadReal(text, {separator}, target);
    CheckReading(text, separator, outcome, target);
  }
  return 0;
}

}  // namespace fuzz
