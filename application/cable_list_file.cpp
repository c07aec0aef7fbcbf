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

std::string Refusal(std::size_t line, std::string_view reason) {
  return sizing::FailureMessageText("The cable list cannot be used, line " + WholeNumberText(line) +
                                    ": " + std::string(reason));
}

constexpr std::string_view kEmptyList =
    "The cable list cannot be used: it is empty; its first line must be the header "
    "name,diameter or name,diameter,note";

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

// Why an entry cannot be taken, and the column at fault.
struct EntryRefusal {
  std::string reason;
  std::size_t column = 0;
};

// Takes the list's entries one record at a time, each checked against the header and
// the entries before it; the records are numbered in `place_word`s ("line", "row").
class EntryTaker {
 public:
  EntryTaker(CableListReading& reading, std::size_t columns, sizing::NumberFormat format,
             std::string_view place_word)
      : reading_(reading), columns_(columns), format_(format), place_word_(place_word) {}

  // The refusal of the record's entry; its reason empty when the entry was taken.
  EntryRefusal Take(const CsvRecord& record) {
    for (std::size_t i = columns_; i < record.field_count; ++i) {
      if (!record.fields[i].empty()) {
        return {"it has " + WholeNumberText(record.field_count) + " fields, but the header names " +
                    WholeNumberText(columns_),
                i};
      }
    }
    sizing::CableList& list = reading_.list;
    const std::string_view name = record.Field(0);
    if (const sizing::CableListEntry* earlier = list.Find(name)) {
      const std::size_t first = places_[static_cast<std::size_t>(earlier - list.Entries().data())];
      return {sizing::ListedTwiceReason(
                  name, earlier->name,
                  ", first on " + std::string(place_word_) + " " + WholeNumberText(first)),
              0};
    }
    const std::string refused =
        list.Add(name, record.Field(1), columns_ > 2 ? NoteAsRead(record.Field(2)) : "", format_);
    if (!refused.empty()) return {refused, list.NameProblem(name).empty() ? 1U : 0U};
    places_.push_back(record.first_line);
    return {};
  }

 private:
  CableListReading& reading_;
  std::size_t columns_;
  sizing::NumberFormat format_;
  std::string_view place_word_;
  std::vector<std::size_t> places_;  // of each entry taken
};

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
  EntryTaker taker(reading, columns, format, "line");
  while (found && NextFilledRecord(reader, record)) {
    const std::size_t line = record.first_line;
    if (record.swallowed_lines > 0) {
      return refuse(Refusal(line, "a quotation mark opens a field that is never closed"));
    }
    if (!record.error.empty() && !record.holds_nul) return refuse(Refusal(line, record.error));
    if (const std::string problem = TextProblem(record); !problem.empty()) return refuse(problem);
    if (const EntryRefusal refused = taker.Take(record); !refused.reason.empty()) {
      return refuse(Refusal(line, refused.reason));
    }
  }
  if (reader.ReadError()) {
    return refuse(sizing::FailureMessageText("The cable list cannot be read: " +
                                             reader.ReadError().message()));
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

CableListReading ReadCableList(SheetRows& rows, sizing::NumberFormat format) {
  CableListReading reading;
  const auto refuse = [&](std::string_view place, std::string_view reason) {
    reading.list = sizing::CableList();
    reading.problem = sizing::FailureMessageText("The cable list cannot be used" +
                                                 std::string(place) + ": " + std::string(reason));
    return std::move(reading);
  };
  // A date is a mistake only where the diameter belongs.
  constexpr std::array<ColumnUse, 3> kUses = {ColumnUse::kName, ColumnUse::kNumber,
                                              ColumnUse::kName};
  const char separator = format.decimal_separator;
  SheetRecord row;
  const auto next_filled = [&] {
    while (NextSheetRecord(rows, kUses, separator, row)) {
      if (!row.IsBlank()) return true;
    }
    return false;
  };
  const auto unread = [&] {
    reading.list = sizing::CableList();
    reading.problem =
        sizing::FailureMessageText("The cable list cannot be read: " + rows.ReadProblem());
    return std::move(reading);
  };
  if (!next_filled()) {
    if (!rows.ReadProblem().empty()) return unread();
    reading.problem = sizing::FailureMessageText(kEmptyList);
    return reading;
  }
  const std::size_t columns = row.cell_problem.empty() ? HeaderColumns(row.record) : 0;
  if (columns == 0) {
    return refuse(", row " + WholeNumberText(row.record.first_line),
                  std::string(kHeaderWanted) + "; " + FirstLineFinding(row.record, ','));
  }
  EntryTaker taker(reading, columns, format, "row");
  while (next_filled()) {
    const std::string place = ", row " + WholeNumberText(row.record.first_line);
    if (!row.cell_problem.empty()) return refuse(place, row.cell_problem);
    if (const EntryRefusal refused = taker.Take(row.record); !refused.reason.empty()) {
      return refuse(place + ", " + CellReference(refused.column, row.record.first_line),
                    refused.reason);
    }
  }
  if (!rows.ReadProblem().empty()) return unread();
  return reading;
}

}  // namespace calc
