#include "application/cable_list_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "application/ascii_case.h"
#include "application/csv.h"
#include "application/first_line_finding.h"
#include "application/whole_number_text.h"
#include "wiring_rules/cable_name.h"
#include "wiring_rules/error_text.h"

namespace calc {
namespace {

constexpr std::array<std::string_view, 3> kColumns = {"name", "diameter", "note"};
constexpr std::size_t kRequiredColumns = 2;

// The number of columns the header names, 0 when it is not a header of the list.
std::size_t HeaderColumns(const CsvRecord& record) {
  if (!record.error.empty() || record.field_count < kRequiredColumns ||
      record.field_count > kColumns.size()) {
    return 0;
  }
  for (std::size_t i = 0; i < record.field_count; ++i) {
    if (!EqualIgnoringAsciiCase(record.Field(i), kColumns[i])) return 0;
  }
  return record.field_count;
}

// A note that a spreadsheet would take for a formula once its file is opened, also
// after apostrophes that guard it already: written with one apostrophe more, which
// spreadsheets show as a mark of text. Reading takes that one off again, so that a note
// comes back as it was however often it is written and read.
constexpr char kTextMark = '\'';

bool NeedsTextMark(std::string_view note) {
  note.remove_prefix(std::min(note.find_first_not_of("' "), note.size()));
  return sizing::StartsLikeFormula(note);
}

std::string_view NoteAsRead(std::string_view field) {
  const bool marked = field.starts_with(kTextMark) && NeedsTextMark(field.substr(1));
  return marked ? field.substr(1) : field;
}

// Where a problem lies: a line of a file, or a row of a workbook's sheet.
enum class Place { kLine, kRow };

std::string Refusal(std::size_t line, std::string_view reason, Place place = Place::kLine) {
  return sizing::FailureMessageText(std::string("The cable list cannot be used, ") +
                                    (place == Place::kLine ? "line " : "row ") +
                                    WholeNumberText(line) + ": " + std::string(reason));
}

constexpr std::string_view kEmptyList =
    "The cable list cannot be used: it is empty; its first line must be the header "
    "name,diameter or name,diameter,note";

// Adds the entry that a record of `columns` fields holds to the list read so far,
// `entry_lines` keeping where each entry was; the refusal, empty when it was added.
std::string AddEntry(CableListReading& reading, std::vector<std::size_t>& entry_lines,
                     const CsvRecord& record, std::size_t columns, sizing::NumberFormat format,
                     Place place) {
  const std::size_t line = record.first_line;
  for (std::size_t i = columns; i < record.field_count; ++i) {
    if (!record.fields[i].empty()) {
      return Refusal(line,
                     "it has " + WholeNumberText(record.field_count) +
                         " fields, but the header names " + WholeNumberText(columns),
                     place);
    }
  }
  const std::string_view name = record.Field(0);
  if (const sizing::CableListEntry* earlier = reading.list.Find(name)) {
    const std::size_t first =
        entry_lines[static_cast<std::size_t>(earlier - reading.list.Entries().data())];
    return Refusal(line,
                   sizing::ListedTwiceReason(
                       name, earlier->name,
                       std::string(place == Place::kLine ? ", first on line " : ", first on row ") +
                           WholeNumberText(first)),
                   place);
  }
  const std::string refused = reading.list.Add(
      name, record.Field(1), columns > 2 ? NoteAsRead(record.Field(2)) : "", format);
  if (!refused.empty()) return Refusal(line, refused, place);
  entry_lines.push_back(line);
  return {};
}

constexpr std::string_view kHeaderWanted =
    "the first line must be the header name,diameter or name,diameter,note";

// A NUL byte (a binary file), or bytes that are not UTF-8 (a list saved in the
// spreadsheet's own code page): the refusal, empty for UTF-8 text.
std::string TextProblem(const CsvRecord& record) {
  if (record.holds_nul) return Refusal(record.first_line, "it is not UTF-8 text (a binary file?)");
  const std::string not_utf8 = NotUtf8Finding(record);
  if (not_utf8.empty()) return {};
  return sizing::FailureMessageText("The cable list cannot be used: it is " + not_utf8 +
                                    "; save it as CSV UTF-8");
}

}  // namespace

CableListReading ReadCableList(std::istream& input, sizing::NumberFormat format) {
  CableListReading reading;
  const auto refuse = [&](std::string problem) {
    reading.list = sizing::CableList();
    reading.problem = std::move(problem);
    return std::move(reading);
  };
  CsvReader reader(input);
  CsvRecord record;
  const bool found = HeaderRecord(reader, record);
  std::size_t columns = 0;
  if (found) {
    const std::string kind = FileKindFinding(reader.FirstBytes());
    if (!kind.empty())
      return refuse(Refusal(record.first_line, std::string(kHeaderWanted) + "; " + kind));
    if (const std::string problem = TextProblem(record); !problem.empty()) return refuse(problem);
    columns = HeaderColumns(record);
    if (columns == 0) {
      return refuse(Refusal(record.first_line, std::string(kHeaderWanted) + "; " +
                                                   FirstLineFinding(record, reader.Delimiter())));
    }
  } else if (!reader.ReadError()) {
    return refuse(sizing::FailureMessageText(kEmptyList));
  }
  std::vector<std::size_t> entry_lines;
  while (found && NextFilledRecord(reader, record)) {
    const std::size_t line = record.first_line;
    if (record.swallowed_lines > 0) {
      return refuse(Refusal(line, "a quotation mark opens a field that is never closed"));
    }
    if (!record.error.empty() && !record.holds_nul) return refuse(Refusal(line, record.error));
    if (const std::string problem = TextProblem(record); !problem.empty()) return refuse(problem);
    if (std::string problem = AddEntry(reading, entry_lines, record, columns, format, Place::kLine);
        !problem.empty()) {
      return refuse(std::move(problem));
    }
  }
  if (reader.ReadError()) {
    return refuse(sizing::FailureMessageText("The cable list cannot be read: " +
                                             reader.ReadError().message()));
  }
  return reading;
}

CableListReading ReadCableList(SheetRows& rows, sizing::NumberFormat format) {
  CableListReading reading;
  const auto refuse = [&](std::string problem) {
    reading.list = sizing::CableList();
    reading.problem = std::move(problem);
    return std::move(reading);
  };
  // The name is a name; the diameter a number, and the note read as the diameter's
  // column is, as the rows give one split of columns.
  constexpr std::size_t kNameColumns = 1;
  SheetRecord row;
  bool found = false;
  while ((found = NextSheetRecord(rows, kNameColumns, format.decimal_separator, row)) &&
         row.IsBlank()) {
  }
  if (!found) return refuse(sizing::FailureMessageText(kEmptyList));
  const std::size_t columns = row.cell_problem.empty() ? HeaderColumns(row.record) : 0;
  if (columns == 0) {
    return refuse(Refusal(row.record.first_line,
                          std::string(kHeaderWanted) + "; " + FirstLineFinding(row.record, ','),
                          Place::kRow));
  }
  std::vector<std::size_t> entry_lines;
  while (NextSheetRecord(rows, kNameColumns, format.decimal_separator, row)) {
    if (row.IsBlank()) continue;
    if (!row.cell_problem.empty()) {
      return refuse(Refusal(row.record.first_line, row.cell_problem, Place::kRow));
    }
    if (std::string problem =
            AddEntry(reading, entry_lines, row.record, columns, format, Place::kRow);
        !problem.empty()) {
      return refuse(std::move(problem));
    }
  }
  return reading;
}

void AppendCableListCsv(std::string& out, const sizing::CableList& list) {
  out += "name,diameter,note\n";
  for (const sizing::CableListEntry& entry : list.Entries()) {
    const std::string note = NeedsTextMark(entry.note) ? kTextMark + entry.note : entry.note;
    AppendCsvFields(out, {entry.name, entry.diameter_text, note});
    out += '\n';
  }
}

}  // namespace calc
