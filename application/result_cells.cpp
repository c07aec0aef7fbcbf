/*
 * Turns each result text into a workbook cell. An empty text stays blank. A number column's text
 * becomes a number cell only when it splits cleanly into sign, digits, separator and exponent, has
 * at most 15 significant digits, and reads to a finite double that is not negative zero; every
 * other text becomes a text cell escaped by WorkbookText. RunSchedule and CsvResultRows both add
 * one header row from kResultColumns and then one row per run, reusing one vector of cells that
 * each row overwrites before WorkbookRows::Add.
 */
#include "application/result_cells.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "application/csv.h"
#include "application/utf8.h"
#include "application/whole_number_text.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"

namespace calc {
namespace {

constexpr int kShownDigits = 15;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The parts of a number text as the number rules write it: [-]digits[.digits][E[-]digits].
struct NumberParts {
  std::string_view whole;
  std::string_view fraction;
  bool has_separator = false;
  bool has_exponent = false;
  std::string_view exponent_sign;  // "", "-" or "+"
  std::string_view exponent;
};

// Fills `parts` with views into `text` and is true only when the whole text is consumed. With '.'
// as separator, "-.5" gives an empty whole and fraction "5", and "1." gives a separator with an
// empty fraction; "-" and "1E" are false.
bool SplitNumber(std::string_view text, char separator, NumberParts& parts) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  const auto digits = [&] {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.substr(start, at - start);
  };
  parts.whole = digits();
  if (at < text.size() && text[at] == separator) {
    ++at;
    parts.has_separator = true;
    parts.fraction = digits();
  }
  if (parts.whole.empty() && parts.fraction.empty()) return false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    parts.has_exponent = true;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
      parts.exponent_sign = text.substr(at, 1);
      ++at;
    }
    parts.exponent = digits();
    if (parts.exponent.empty()) return false;
  }
  return at == text.size();
}

// The digits from the first that is not 0 to the last that is not 0.
std::size_t SignificantDigits(const NumberParts& parts) {
  // Whole and fraction are joined so that zeros on both sides of the separator count: "0.0120"
  // gives "00120", first non-zero at 2, last at 3, so 2 digits.
  const std::string digits = std::string(parts.whole) + std::string(parts.fraction);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return digits.find_last_not_of('0') - first + 1;
}

// The format code that shows a number with the digits of its text: as many places
// after the point and in the exponent, the leading zeros before the point kept.
std::string FormatCode(const NumberParts& parts) {
  std::string code;
  // Leading zeros of the whole part stay as forced digits, plus one for the first significant
  // digit: "007.50" gives "000.00", "0" gives "0", and ".5" gives "#.0", so no 0 shows before the
  // point.
  const std::size_t zeros = parts.whole.find_first_not_of('0');
  if (parts.whole.empty()) {
    code = "#";
  } else if (zeros == std::string_view::npos) {
    code.assign(parts.whole.size(), '0');
  } else {
    code.assign(zeros + 1, '0');
  }
  if (parts.has_separator) {
    code += '.';
    code.append(parts.fraction.size(), '0');
  }
  if (parts.has_exponent) {
    // "E-" shows a sign for negative exponents only, as the number rules write them.
    code += parts.exponent_sign == "+" ? "E+" : "E-";
    code.append(parts.exponent.size(), '0');
  }
  return code;
}

bool NumberCell(std::string_view text, sizing::NumberFormat format, WorkbookCell& cell) {
  NumberParts parts;
  if (!SplitNumber(text, format.decimal_separator, parts)) return false;
  // More digits than a spreadsheet shows would appear rounded, so such a text stays a text cell.
  if (SignificantDigits(parts) > kShownDigits) return false;
  double value = 0.0;
  try {
    // The value is the sizing rules' own reading of the text in this format; a text they refuse
    // becomes a text cell rather than an exception.
    value = static_cast<double>(sizing::TextToReal(text, format));
  } catch (const sizing::Exception&) {
    return false;
  }
  if (!std::isfinite(value) || (value == 0.0 && std::signbit(value))) return false;
  // A value too small for a double would show as 0, not as its digits.
  if (value == 0.0 && SignificantDigits(parts) > 0) return false;
  cell.kind = WorkbookCellKind::kNumber;
  cell.value = value;
  cell.number_format = FormatCode(parts);
  return true;
}

// "_x" and four hexadecimal digits and "_" from `at` on: a character escaped.
bool StartsEscape(std::string_view text, std::size_t at) {
  // The size test comes first so that at+1 through at+6 stay inside the text; WorkbookText calls
  // this only with `at` below the size, so the subtraction cannot wrap.
  if (text.size() - at < 7 || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_') {
    return false;
  }
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    if (!IsHexDigit(text[i])) return false;
  }
  return true;
}

}  // namespace

std::string WorkbookText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (StartsEscape(text, at)) {
      // Only the underscore is escaped and `at` moves on by one byte, so "_x0041_" comes out as
      // "_x005F_x0041_" and reads back as the literal text.
      out += "_x005F_";
      ++at;
      continue;
    }
    if (text[at] == '\0') {
      out += "_x0000_";
      ++at;
      continue;
    }
    // A byte that starts no valid sequence is replaced on its own, and reading goes on at the next
    // byte.
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) {
      out += kReplacement;
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    if (sequence == "\xEF\xBF\xBE") {
      out += "_xFFFE_";
    } else if (sequence == "\xEF\xBF\xBF") {
      out += "_xFFFF_";
    } else {
      out += sequence;
    }
    at += length;
  }
  return out;
}

WorkbookCell ResultCell(ColumnContent content, std::string_view text, sizing::NumberFormat format) {
  WorkbookCell cell;
  // An identifier column never tries NumberCell, and a number text that NumberCell refuses falls
  // through to a text cell.
  if (text.empty()) return cell;
  if (content == ColumnContent::kNumber && NumberCell(text, format, cell)) return cell;
  cell.kind = WorkbookCellKind::kText;
  cell.text = WorkbookText(text);
  return cell;
}

namespace {

WorkbookCell HeaderCell(const ResultColumn& column) {
  WorkbookCell cell;
  cell.kind = WorkbookCellKind::kText;
  cell.text = WorkbookText(column.name);
  return cell;
}

}  // namespace

ScheduleSummary RunSchedule(ScheduleReader& schedule, WorkbookRows& rows,
                            const ScheduleOptions& options) {
  ScheduleSummary summary;
  // Without a header, no row is added at all, not even the header row.
  if (!schedule.ReadHeader(summary)) return summary;
  // columns and cells stay index-aligned, so cells[i] is rewritten for columns[i] on each run.
  std::vector<const ResultColumn*> columns;
  std::vector<WorkbookCell> cells;
  for (const ResultColumn& column : kResultColumns) {
    if (!column.Shown(options.explain, options.fit)) continue;
    columns.push_back(&column);
    cells.push_back(HeaderCell(column));
  }
  rows.Add(cells);
  RunLabel label;
  RunResult result;
  std::string explanation;
  while (schedule.Next(label, result, summary)) {
    // The record only views this text, so it must stay alive until every column's text has been
    // turned into its cell.
    explanation = options.explain ? JoinedExplanation(result) : std::string();
    const ResultRecord record{.id = label.id, .result = result, .explanation = explanation};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      cells[i] = ResultCell(columns[i]->content, columns[i]->text(record), options.number_format);
    }
    rows.Add(cells);
  }
  schedule.Finish(summary);
  return summary;
}

void CsvResultRows(std::istream& csv, WorkbookRows& rows, sizing::NumberFormat format) {
  CsvReader reader(csv);
  CsvRecord record;
  if (!reader.Next(record)) return;
  std::vector<const ResultColumn*> columns;
  std::vector<WorkbookCell> cells;
  for (std::size_t i = 0; i < record.field_count; ++i) {
    const std::string_view name = record.Field(i);
    // Each header field must match a column name exactly; a repeated name maps to the same column
    // again.
    const auto named =
        std::find_if(kResultColumns.begin(), kResultColumns.end(),
                     [&](const ResultColumn& column) { return column.name == name; });
    if (named == kResultColumns.end()) {
      throw std::invalid_argument("'" + std::string(name) + "' is no column of results");
    }
    columns.push_back(&*named);
    cells.push_back(HeaderCell(*named));
  }
  rows.Add(cells);
  while (reader.Next(record)) {
    // The first line that does not match the header stops the conversion with an exception; the
    // rows added before it stay in `rows`.
    if (!record.error.empty() || record.holds_nul || record.field_count != columns.size()) {
      throw std::invalid_argument("line " + WholeNumberText(record.first_line) +
                                  " of the results is not one whole record of their " +
                                  WholeNumberText(columns.size()) + " columns");
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
      cells[i] = ResultCell(columns[i]->content, record.Field(i), format);
    }
    rows.Add(cells);
  }
  if (reader.ReadError()) throw std::invalid_argument(reader.ReadError().message());
}

}  // namespace calc
