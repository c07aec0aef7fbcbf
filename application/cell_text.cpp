#include "application/cell_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "application/whole_number_text.h"

namespace calc {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::uint32_t kLimbBase = 1'000'000'000;
constexpr int kLimbDigits = 9;
// Plain notation from 1E-5 to below 1E15: the decimal exponents -5 to 14.
constexpr int kLeastPlainExponent = -5;
constexpr int kGreatestPlainExponent = 14;

// A whole number in base 10^9, least significant limb first: big enough for any
// double's significand times a power of two or of five.
class Digits {
 public:
  explicit Digits(std::uint64_t value) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value % kLimbBase));
      value /= kLimbBase;
    }
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
      carry /= kLimbBase;
    }
  }

  // Multiplies by base^exponent in steps whose factors stay below 2^32.
  void MultiplyByPower(std::uint32_t base, int exponent, std::uint32_t step_power, int step) {
    for (; exponent >= step; exponent -= step) MultiplyBy(step_power);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= base;
    MultiplyBy(rest);
  }

  // The decimal digits, most significant first, without leading zeros.
  std::string Text() const {
    std::string text;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      char group[kLimbDigits];
      std::uint32_t rest = *limb;
      for (int i = kLimbDigits - 1; i >= 0; --i) {
        group[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
      }
      text.append(group, kLimbDigits);
    }
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// A positive decimal number: 0.DIGITS times 10^point, the digits without leading zeros.
struct ExactDecimal {
  std::string digits;
  int point = 0;
};

// The exact decimal value of significand * 2^exponent (a positive whole significand).
ExactDecimal ExactDecimalOf(std::uint64_t significand, int exponent) {
  Digits whole(significand);
  int fraction_digits = 0;
  if (exponent >= 0) {
    whole.MultiplyByPower(2, exponent, std::uint32_t{1} << 31, 31);
  } else {
    // m * 2^-k = m * 5^k / 10^k
    whole.MultiplyByPower(5, -exponent, 1'220'703'125, 13);
    fraction_digits = -exponent;
  }
  ExactDecimal exact{whole.Text(), 0};
  exact.point = static_cast<int>(exact.digits.size()) - fraction_digits;
  return exact;
}

// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.point != b.point) return a.point < b.point ? -1 : 1;
  const std::size_t length = std::max(a.digits.size(), b.digits.size());
  for (std::size_t i = 0; i < length; ++i) {
    const char x = i < a.digits.size() ? a.digits[i] : '0';
    const char y = i < b.digits.size() ? b.digits[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The first `count` digits, rounded up in the last of them when `up`.
ExactDecimal Leading(const ExactDecimal& exact, std::size_t count, bool up) {
  ExactDecimal kept{exact.digits.substr(0, count), exact.point};
  if (!up) return kept;
  std::string& digits = kept.digits;
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits.insert(digits.begin(), '1');
    ++kept.point;
  } else {
    ++digits[i - 1];
  }
  return kept;
}

// The digits a spreadsheet starts from: the shortest decimal that reads back as the
// same double (the nearer of the two candidates when both do), as a program writes a
// double that is to be read again.
ExactDecimal ShortestDecimalOf(double value) {
  // memcpy rather than std::bit_cast: emscripten's C++ library does not have it yet.
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  const int exponent = biased == 0 ? -1074 : biased - 1075;
  if (biased != 0) significand |= std::uint64_t{1} << 52;
  const ExactDecimal exact = ExactDecimalOf(significand, exponent);
  // The halfway points to the neighbouring doubles; below a power of two the gap is
  // half as wide. A decimal on one of them reads as the double with the even significand.
  const bool narrower_below = significand == std::uint64_t{1} << 52 && biased > 1;
  const ExactDecimal low = narrower_below ? ExactDecimalOf(4 * significand - 1, exponent - 2)
                                          : ExactDecimalOf(2 * significand - 1, exponent - 1);
  const ExactDecimal high = ExactDecimalOf(2 * significand + 1, exponent - 1);
  const bool ends_taken = significand % 2 == 0;
  const auto reads_back = [&](const ExactDecimal& decimal) {
    const int above_low = Compare(decimal, low);
    const int below_high = Compare(high, decimal);
    return ends_taken ? above_low >= 0 && below_high >= 0 : above_low > 0 && below_high > 0;
  };
  for (std::size_t count = 1; count < exact.digits.size(); ++count) {
    const ExactDecimal down = Leading(exact, count, false);
    const ExactDecimal up = Leading(exact, count, true);
    const bool down_reads = reads_back(down);
    const bool up_reads = reads_back(up);
    if (down_reads && up_reads) return Leading(exact, count, exact.digits[count] >= '5');
    if (down_reads) return down;
    if (up_reads) return up;
  }
  return exact;
}

// The decimal of at most 15 significant digits that reads back as `value` (positive),
// found in double arithmetic when the value is plain: m / 10^k is divided exactly
// rounded, so a whole m below 10^15 that gives the value back is that decimal, and no
// other of 15 digits or fewer can read back as the same double. False when there is
// none; the exact digits then decide.
bool ShortDecimalOf(double value, ExactDecimal& decimal) {
  constexpr double kPlainEnd = 1e15;
  constexpr std::array<double, 21> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                              1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                              1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
  if (!(value >= 1e-5 && value < kPlainEnd)) return false;
  for (std::size_t k = 0; k < kPowers.size(); ++k) {
    const double scaled = value * kPowers[k];
    if (scaled >= kPlainEnd) return false;
    const double whole = std::nearbyint(scaled);
    if (whole / kPowers[k] != value) continue;
    decimal.digits = WholeNumberText(static_cast<std::uint64_t>(whole));
    decimal.point = static_cast<int>(decimal.digits.size()) - static_cast<int>(k);
    return true;
  }
  return false;
}

// Rounds to the significant digits a spreadsheet shows, half away from zero on the
// shortest digits, and drops the trailing zeros.
ExactDecimal Shown(double value) {
  ExactDecimal shortest;
  if (!ShortDecimalOf(value, shortest)) shortest = ShortestDecimalOf(value);
  ExactDecimal shown =
      shortest.digits.size() > kSignificantDigits
          ? Leading(shortest, kSignificantDigits, shortest.digits[kSignificantDigits] >= '5')
          : std::move(shortest);
  shown.digits.resize(shown.digits.find_last_not_of('0') + 1);
  return shown;
}

std::string PlainText(const ExactDecimal& shown, char separator) {
  const std::string& digits = shown.digits;
  const int size = static_cast<int>(digits.size());
  if (shown.point <= 0) {
    return "0" + std::string(1, separator) + std::string(-shown.point, '0') + digits;
  }
  if (shown.point >= size) return digits + std::string(shown.point - size, '0');
  return digits.substr(0, shown.point) + separator + digits.substr(shown.point);
}

std::string ExponentText(const ExactDecimal& shown, char separator) {
  std::string text(1, shown.digits[0]);
  if (shown.digits.size() > 1) text += separator + shown.digits.substr(1);
  const int exponent = shown.point - 1;
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += WholeNumberText(magnitude);
  return text;
}

std::string ProblemText(std::string_view reference, std::string_view what) {
  return std::string(reference) + ' ' + std::string(what);
}

}  // namespace

std::string CellReference(std::size_t column, std::size_t row) {
  std::string letters;
  for (std::size_t rest = column + 1; rest > 0; rest = (rest - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  }
  return letters + WholeNumberText(row);
}

bool ReadCellReference(std::string_view reference, CellPlace& place) {
  std::size_t at = 0;
  const auto skip_dollar = [&] {
    if (at < reference.size() && reference[at] == '$') ++at;
  };
  skip_dollar();
  std::size_t column = 0;
  const std::size_t letters = at;
  for (; at < reference.size() && reference[at] >= 'A' && reference[at] <= 'Z'; ++at) {
    column = column * 26 + static_cast<std::size_t>(reference[at] - 'A' + 1);
    if (column > kSheetColumns) return false;
  }
  if (at == letters) return false;
  skip_dollar();
  std::size_t row = 0;
  const std::size_t digits = at;
  for (; at < reference.size() && reference[at] >= '0' && reference[at] <= '9'; ++at) {
    row = row * 10 + static_cast<std::size_t>(reference[at] - '0');
    if (row > kSheetRows) return false;
  }
  if (at == digits || at != reference.size() || row == 0) return false;
  place = {.column = column - 1, .row = row};
  return true;
}

std::string SpreadsheetNumberText(double value, char separator) {
  if (value == 0.0) return "0";
  const ExactDecimal shown = Shown(std::fabs(value));
  const int exponent = shown.point - 1;
  const bool plain = exponent >= kLeastPlainExponent && exponent <= kGreatestPlainExponent;
  const std::string text = plain ? PlainText(shown, separator) : ExponentText(shown, separator);
  return value < 0 ? "-" + text : text;
}

CellReading ReadCell(const Cell& cell, ColumnUse use, std::string_view reference, char separator) {
  switch (cell.kind) {
    case CellKind::kEmpty:
      return {};
    case CellKind::kText:
      return {.text = std::string(cell.text)};
    case CellKind::kBoolean:
      return {.text = cell.boolean ? "TRUE" : "FALSE"};
    case CellKind::kError:
      return {.problem = ProblemText(reference, "holds the error value " + std::string(cell.text) +
                                                    ": correct its formula in a spreadsheet "
                                                    "program and save the workbook")};
    case CellKind::kFormulaWithoutResult:
      return {.problem = ProblemText(reference,
                                     "holds a formula with no stored result: open and save the "
                                     "workbook in a spreadsheet program")};
    case CellKind::kDateOrTime:
      if (use == ColumnUse::kNumber) {
        return {.problem = ProblemText(reference,
                                       "holds a date or a time where a number belongs: format "
                                       "it as a number in a spreadsheet program and save the "
                                       "workbook")};
      }
      break;
    case CellKind::kNumber:
      break;
  }
  if (!std::isfinite(cell.number)) {
    return {.problem = ProblemText(reference, "holds no finite number")};
  }
  return {.text = SpreadsheetNumberText(cell.number, separator)};
}

}  // namespace calc
