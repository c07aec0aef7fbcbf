#include "application/schedule.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "application/ascii_case.h"
#include "application/checked_output.h"
#include "application/csv.h"
#include "application/first_line_finding.h"
#include "application/run.h"
#include "application/sheet_rows.h"
#include "application/whole_number_text.h"
#include "wiring_rules/cable_size.h"
#include "wiring_rules/error_text.h"
#include "wiring_rules/kept_by_text.h"
#include "wiring_rules/wireway_fit.h"

namespace calc {
namespace {

constexpr std::array<std::string_view, 3> kLeadingColumns = {"id", "mode", "wireway"};
constexpr std::size_t kFirstRowColumn = kLeadingColumns.size();
constexpr std::size_t kOutputBlock = std::size_t{1} << 16;
constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
constexpr std::size_t kModeColumn = 1;
constexpr std::size_t kWirewayColumn = 2;

bool IsHeader(const CsvRecord& record) {
  if (!record.error.empty() || record.field_count < kLeadingColumns.size()) return false;
  for (std::size_t i = 0; i < kLeadingColumns.size(); ++i) {
    if (!EqualIgnoringAsciiCase(record.Field(i), kLeadingColumns[i])) return false;
  }
  return true;
}

// A quoted field may hold a line break (an id written on two lines in a spreadsheet's
// cell). One over line ends that also holds a comma, or that is followed by a malformed
// rest, has most likely been opened by a stray quotation mark and taken in the lines
// after it as text, and they got no answer of their own: the run fails, naming them.
bool TookInLines(const CsvRecord& record) {
  if (record.multiline_quote_begin == 0) return false;
  return !record.error.empty() ||
         record.Field(record.multiline_quote_field).find(',') != std::string_view::npos;
}

std::size_t LinesTakenIn(const CsvRecord& record) {
  if (record.swallowed_lines > 0) return record.swallowed_lines;
  return TookInLines(record) ? record.last_line - record.first_line : 0;
}

std::string MultilineQuoteProblem(const CsvRecord& record) {
  const std::size_t taken = LinesTakenIn(record);
  const std::size_t first = record.last_line - taken + 1;
  return "The quoted field that begins on line " + WholeNumberText(record.multiline_quote_begin) +
         " closes only on line " + WholeNumberText(record.multiline_quote_end) +
         ", and a run takes one line; " +
         (taken == 1
              ? "line " + WholeNumberText(first)
              : "lines " + WholeNumberText(first) + " to " + WholeNumberText(record.last_line)) +
         " went unanswered";
}

// Turns one schedule line into a run and evaluates it; the buffers live as long as
// the schedule so that a long schedule allocates nothing per line.
class LineRunner {
 public:
  explicit LineRunner(const ScheduleOptions& options)
      : options_(options),
        explain_(options.explain),
        fit_(options.fit),
        size_forms_{options.cable_list, &known_diameters_} {}

  std::span<const sizing::RowTexts> Rows() const { return rows_; }
  std::string_view InsideSize() const { return inside_size_; }
  sizing::NumberFormat Format() const { return options_.number_format; }
  // The last run failed on its texts, and with the other decimal symbol it would not.
  bool FailedOnTheOtherSymbol() const { return failed_on_other_symbol_; }

  // A line of CSV text: its faults named by the line.
  void Run(const CsvRecord& record, RunLabel& label, RunResult& result) {
    if (!record.error.empty() || TookInLines(record)) {
      Start(record, label);
      FailRun(result, "Line " + WholeNumberText(record.first_line) + ": " + LineProblem(record));
      return;
    }
    RunWellFormed(record, label, result, "Line " + WholeNumberText(record.first_line), false);
  }

  // A row of a workbook's sheet: its faults named by the row, and by the cell where
  // one is at fault ("Row 14, D14: ...").
  void Run(const SheetRecord& row, RunLabel& label, RunResult& result) {
    const CsvRecord& record = row.record;
    const std::string place = "Row " + WholeNumberText(record.first_line);
    if (!row.cell_problem.empty()) {
      Start(record, label);
      FailRun(result, place + ": " + row.cell_problem);
      return;
    }
    if (RunWellFormed(record, label, result, place, true)) return;
    // A failure of the rules placed at a cable row's size or number.
    const std::size_t column = RowColumnAtFault(result);
    if (result.outcome == Outcome::kFailed && column != kNoColumn) {
      result.message =
          place + ", " + CellReference(column, record.first_line) + ": " + result.message;
    }
  }

 private:
  void Start(const CsvRecord& record, RunLabel& label) {
    rows_.clear();  // a line that fails before its rows were read shows none
    inside_size_ = {};
    failed_on_other_symbol_ = false;
    column_at_fault_ = kNoColumn;
    label.mode = record.Field(1);
    label.wireway = record.Field(2);
  }

  // `place` names the record in the messages of its entry errors ("Line 3"), followed
  // by the cell at fault when `name_cells` ("Row 3, B3"). True when the run failed on an
  // entry error.
  bool RunWellFormed(const CsvRecord& record, RunLabel& label, RunResult& result,
                     const std::string& place, bool name_cells) {
    Start(record, label);
    bool entry_failed = false;
    try {
      EvaluateLine(record, label, result);
    } catch (const EntryError& wrong_entry) {
      entry_failed = true;
      std::size_t column = column_at_fault_;
      if (column == kNoColumn) column = RowColumnAtFault(result);
      const std::string cell = name_cells && column != kNoColumn
                                   ? ", " + CellReference(column, record.first_line)
                                   : std::string();
      FailRun(result, place + cell + ": " + wrong_entry.what());
    }
    if (result.outcome == Outcome::kFailed) failed_on_other_symbol_ = OtherSymbolReads(record);
    return entry_failed;
  }

  // The column of the size or number of a cable run's row where its failure lies; a
  // conductor run's rows are the table's, which no column holds.
  static std::size_t RowColumnAtFault(const RunResult& result) {
    if (result.mode != Mode::kCables || !result.fault.InRow() ||
        result.fault.field == sizing::RowField::kFactorLine) {
      return kNoColumn;
    }
    return kFirstRowColumn + 2 * static_cast<std::size_t>(result.fault.row) +
           (result.fault.field == sizing::RowField::kAmount ? 1 : 0);
  }

  static std::string LineProblem(const CsvRecord& record) {
    if (record.swallowed_lines == 0 && TookInLines(record)) return MultilineQuoteProblem(record);
    return record.error;
  }

  // Reads the line again as the other decimal symbol would: the two symbols swapped in
  // the wireway and row fields (a list entry's name is a name, kept as it is).
  bool OtherSymbolReads(const CsvRecord& record) {
    const char in_use = options_.number_format.decimal_separator;
    const char other = in_use == '.' ? ',' : '.';
    swapped_.fields.resize(record.field_count);
    swapped_.field_count = record.field_count;
    bool changed = false;
    for (std::size_t i = 0; i < record.field_count; ++i) {
      std::string& field = swapped_.fields[i];
      field = record.Field(i);
      if (i < 2 || field.find_first_not_of(' ') == field.find('@')) continue;
      for (char& c : field) {
        if (c != in_use && c != other) continue;
        c = c == in_use ? other : in_use;
        changed = true;
      }
    }
    if (!changed) return false;
    if (!other_symbol_) {
      ScheduleOptions quiet = options_;
      quiet.explain = false;
      other_symbol_ = std::make_unique<LineRunner>(quiet);
    }
    RunLabel label;
    try {
      other_symbol_->EvaluateLine(swapped_, label, other_result_);
    } catch (const EntryError&) {
      return false;
    }
    return other_result_.outcome != Outcome::kFailed;
  }

  void EvaluateLine(const CsvRecord& record, RunLabel& label, RunResult& result) {
    rows_.clear();
    const bool conductors = EqualIgnoringAsciiCase(record.Field(1), ModeName(Mode::kConductors));
    if (!conductors && !EqualIgnoringAsciiCase(record.Field(1), ModeName(Mode::kCables))) {
      column_at_fault_ = kModeColumn;
      throw EntryError("Unknown mode '" + std::string(record.Field(1)) + "': conductors or cables");
    }
    label.mode = ModeName(conductors ? Mode::kConductors : Mode::kCables);
    // The kind, then after a blank the inside size of the wireway in place.
    const std::string_view wireway = record.Field(2);
    const std::size_t blank = wireway.find(' ');
    const bool checked = blank != std::string_view::npos;
    const std::string_view kind_name = wireway.substr(0, blank);
    const std::string_view inside_text = checked ? wireway.substr(blank + 1) : std::string_view();
    const int kind = kind_name.empty() ? 0 : WirewayKindOf(kind_name);
    column_at_fault_ = kWirewayColumn;
    if (kind < 0 || (kind_name.empty() && !wireway.empty()) || (checked && inside_text.empty())) {
      throw EntryError("Unknown wireway '" + std::string(wireway) +
                       "': conduit, ducting or trunking");
    }
    inside_size_ = inside_text;
    wireway_name_ = WirewayName(kind);
    label.wireway = wireway_name_;
    if (conductors && kind != 0) {
      throw EntryError("The wireway is '" + std::string(wireway) +
                       "', but conductor runs take only conduit");
    }
    if (conductors && checked) {
      throw EntryError("The wireway is '" + std::string(wireway) +
                       "', but conductor runs take their conduit from the table: an inside "
                       "size is checked for cable runs only");
    }
    const InsideCheck* inside = checked ? &InsideCheckFor(inside_text) : nullptr;
    column_at_fault_ = kNoColumn;
    CollectRows(record, conductors);
    Evaluate({.mode = conductors ? Mode::kConductors : Mode::kCables,
              .wireway_kind = kind,
              .inside_ready = fit_ ? inside : nullptr,
              .rows = rows_,
              .size_forms = &size_forms_,
              .number_format = options_.number_format,
              .explain = explain_},
             result);
    // The conductor entries written wrongly fail the line, as its other faults do.
    if (result.entry_at_fault != EntryAtFault::kNone) throw EntryError(result.message);
  }

  // The row columns in pairs. Spreadsheets fill short lines up with empty columns, so
  // an empty pair of a conductor run and an empty odd column at the end are no rows.
  void CollectRows(const CsvRecord& record, bool conductors) {
    std::size_t column = kFirstRowColumn;
    for (; column + 1 < record.field_count; column += 2) {
      const sizing::RowTexts row{record.Field(column), record.Field(column + 1)};
      if (conductors && row.size.empty() && row.amount.empty()) continue;
      rows_.push_back(row);
    }
    if (column < record.field_count && !record.Field(column).empty()) {
      column_at_fault_ = column;
      throw EntryError("The size '" + std::string(record.Field(column)) + "' has no " +
                       (conductors ? "count" : "number") + " after it");
    }
  }

  // The check for an inside size, read once while it is kept. An inside size that
  // cannot be used is a fault of how the line is written.
  const InsideCheck& InsideCheckFor(std::string_view text) {
    if (const InsideCheck* known = inside_checks_.Find(text)) return *known;
    try {
      return inside_checks_.Keep(
          text, InsideCheckOf(InsideSizeGiven::OfText(text), options_.number_format));
    } catch (const sizing::Exception& unusable) {
      throw EntryError(unusable.Message());
    }
  }

  ScheduleOptions options_;
  sizing::KeptByText<InsideCheck> inside_checks_;
  bool explain_;
  bool fit_;
  sizing::KnownDiameters known_diameters_;
  sizing::CableSizeForms size_forms_;
  std::string wireway_name_;
  std::vector<sizing::RowTexts> rows_;
  std::string_view inside_size_;  // into the record of the run
  bool failed_on_other_symbol_ = false;
  // The column of the entry error last thrown, when it lies in one field.
  std::size_t column_at_fault_ = kNoColumn;
  // For reading failed lines with the other decimal symbol: its own runner, so that
  // nothing it reads is kept for the symbol in use.
  std::unique_ptr<LineRunner> other_symbol_;
  CsvRecord swapped_;
  RunResult other_result_;
};

}  // namespace

struct ScheduleReader::State {
  State(std::istream& input, const ScheduleOptions& options)
      : reader(std::in_place, input), runner(options) {}
  State(SheetRows& rows, const ScheduleOptions& options)
      : sheet(&rows), separator(options.number_format.decimal_separator), runner(options) {}
  // CSV text, or else a sheet's rows.
  std::optional<CsvReader> reader;
  CsvRecord record;  // one record's buffers for every line
  SheetRows* sheet = nullptr;
  char separator = '.';
  SheetRecord row;  // one row's buffers for every row
  LineRunner runner;

  // The next sheet row that is not blank; false after the last.
  bool NextFilledRow() {
    do {
      if (!NextSheetRecord(*sheet, kLeadingColumns.size(), separator, row)) return false;
    } while (row.IsBlank());
    return true;
  }
};

ScheduleReader::ScheduleReader(std::istream& input, const ScheduleOptions& options)
    : state_(std::make_unique<State>(input, options)) {}

ScheduleReader::ScheduleReader(SheetRows& rows, const ScheduleOptions& options)
    : state_(std::make_unique<State>(rows, options)) {}

ScheduleReader::~ScheduleReader() = default;

// Skips blank lines to the header and checks it; false, with the problem in the
// summary, when there is none.
bool ScheduleReader::ReadHeader(ScheduleSummary& summary) {
  if (state_->sheet != nullptr) return ReadSheetHeader(summary);
  CsvReader& reader = *state_->reader;
  CsvRecord& record = state_->record;
  const bool found = HeaderRecord(reader, record);
  if (reader.ReadError()) {
    summary.unreadable = true;
    summary.problem = sizing::FailureMessageText(ScheduleUnreadText(reader.ReadError().message()));
    return false;
  }
  if (!found || !IsHeader(record)) {
    std::string problem =
        std::string(found ? "The first line of a schedule" : "A schedule, even an empty one,") +
        " must be the header line id,mode,wireway followed by the row columns";
    if (found) {
      const std::string kind = FileKindFinding(reader.FirstBytes());
      problem += "; " + (kind.empty() ? FirstLineFinding(record, reader.Delimiter()) : kind);
    }
    summary.unreadable = true;
    summary.problem = sizing::FailureMessageText(problem);
    return false;
  }
  return true;
}

// The first row that is not blank must be the header.
bool ScheduleReader::ReadSheetHeader(ScheduleSummary& summary) {
  const bool found = state_->NextFilledRow();
  if (found && IsHeader(state_->row.record)) return true;
  if (!found && !state_->sheet->ReadProblem().empty()) {
    summary.unreadable = true;
    summary.problem = sizing::FailureMessageText(ScheduleUnreadText(state_->sheet->ReadProblem()));
    return false;
  }
  std::string problem =
      found ? "The first row of a schedule's sheet must be the header row id,mode,wireway "
              "followed by the row columns; " +
                  FirstLineFinding(state_->row.record, ',')
            : "A schedule's sheet, even an empty one, must begin with the header row "
              "id,mode,wireway followed by the row columns";
  summary.unreadable = true;
  summary.problem = sizing::FailureMessageText(problem);
  return false;
}

bool ScheduleReader::Next(RunLabel& label, RunResult& result, ScheduleSummary& summary) {
  CsvRecord& record = state_->sheet != nullptr ? state_->row.record : state_->record;
  if (state_->sheet != nullptr) {
    if (!state_->NextFilledRow()) return false;
    label = RunLabel{.has_id = true, .id = record.Field(0)};
    state_->runner.Run(state_->row, label, result);
  } else {
    if (!NextFilledRecord(*state_->reader, record)) return false;
    label = RunLabel{.has_id = true, .id = record.Field(0)};
    state_->runner.Run(record, label, result);
  }
  ++summary.runs;
  if (result.outcome == Outcome::kFailed) ++summary.failed_runs;
  if (result.fit.DoesNotFit()) ++summary.unfit_runs;
  if (state_->runner.FailedOnTheOtherSymbol()) ++summary.other_symbol_runs;
  summary.unanswered_lines += LinesTakenIn(record);
  return true;
}

std::span<const sizing::RowTexts> ScheduleReader::Rows() const { return state_->runner.Rows(); }

std::string_view ScheduleReader::InsideSize() const { return state_->runner.InsideSize(); }

sizing::NumberFormat ScheduleReader::NumberFormat() const { return state_->runner.Format(); }

void ScheduleReader::Finish(ScheduleSummary& summary) const {
  if (!state_->reader) {
    const std::string problem = state_->sheet->ReadProblem();
    if (problem.empty()) return;
    summary.unreadable = true;
    summary.problem =
        sizing::FailureMessageText("The schedule could not be read to its end, from row " +
                                   WholeNumberText(state_->sheet->UnreadRow()) + " on: " + problem);
    return;
  }
  const CsvReader& reader = *state_->reader;
  if (!reader.ReadError()) return;
  summary.unreadable = true;
  summary.problem = sizing::FailureMessageText(
      "The schedule could not be read to its end, from line " +
      WholeNumberText(reader.UnreadLine()) + " on: " + reader.ReadError().message());
}

namespace {

void AppendAnswer(std::string& block, const RunLabel& label, const RunResult& result,
                  const ScheduleOptions& options) {
  switch (options.format) {
    case OutputFormat::kCsv:
      AppendCsvRecord(block, label.id, result, options.explain, options.fit);
      break;
    case OutputFormat::kJson:
      AppendJsonRecord(block, label, result, options.explain);
      break;
    case OutputFormat::kText:
      AppendTextRecord(block, label.id, result, options.explain);
      break;
  }
}

// Answers the runs after the header in blocks of output, so that a long schedule is
// written while it is read.
void AnswerRuns(ScheduleReader& schedule, std::ostream& output, const ScheduleOptions& options,
                ScheduleSummary& summary) {
  std::string block;
  block.reserve(kOutputBlock + 4096);
  if (options.format == OutputFormat::kCsv) AppendCsvHeader(block, options.explain, options.fit);
  RunLabel label;
  RunResult result;
  while (schedule.Next(label, result, summary)) {
    AppendAnswer(block, label, result, options);
    if (block.size() >= kOutputBlock) {
      WriteText(output, block);
      block.clear();
    }
  }
  WriteText(output, block);
  FinishOutput(output);
}

}  // namespace

ScheduleSummary RunSchedule(ScheduleReader& schedule, std::ostream& output,
                            const ScheduleOptions& options) {
  ScheduleSummary summary;
  if (!schedule.ReadHeader(summary)) return summary;
  AnswerRuns(schedule, output, options, summary);
  schedule.Finish(summary);
  return summary;
}

ScheduleSummary RunSchedule(std::istream& input, std::ostream& output,
                            const ScheduleOptions& options) {
  ScheduleReader schedule(input, options);
  return RunSchedule(schedule, output, options);
}

ScheduleSummary RunSchedule(SheetRows& rows, std::ostream& output, const ScheduleOptions& options) {
  ScheduleReader schedule(rows, options);
  return RunSchedule(schedule, output, options);
}

std::string OtherSymbolHint(std::size_t other_symbol_runs, sizing::NumberFormat format,
                            SymbolChoice choice) {
  if (other_symbol_runs == 0) return {};
  const char in_use = format.decimal_separator;
  const char other = in_use == '.' ? ',' : '.';
  const std::string how = choice == SymbolChoice::kCommandLine
                              ? std::string("--decimal-separator ") + other + " reads them"
                              : std::string("choose '") + other +
                                    "' as the decimal symbol in the settings and open " +
                                    "the file again to read them";
  return RunCountText(other_symbol_runs) + " failed on numbers written with '" + other +
         "', while '" + in_use + "' is the decimal symbol in use; " + how;
}

std::string ScheduleUnreadText(std::string_view reason) {
  return "The schedule cannot be read: " + std::string(reason);
}

ScheduleSummary UnreadableSchedule(std::string_view reason) {
  ScheduleSummary summary;
  summary.unreadable = true;
  summary.problem = sizing::FailureMessageText(ScheduleUnreadText(reason));
  return summary;
}

std::string CountText(std::size_t count, std::string_view noun) {
  std::string text = WholeNumberText(count) + ' ' + std::string(noun);
  if (count != 1) text += 's';
  return text;
}

std::string UnansweredText(std::size_t unanswered_lines) {
  if (unanswered_lines == 0) return {};
  return ", and " + CountText(unanswered_lines, "line") + " unanswered";
}

std::string RunCountText(std::size_t runs) { return CountText(runs, "run"); }

std::string UnfitText(std::size_t unfit_runs) {
  return WholeNumberText(unfit_runs) + (unfit_runs == 1 ? " does" : " do") +
         " not fit the wireway given";
}

}  // namespace calc
