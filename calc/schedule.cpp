/*
 * Reads a CSV schedule as a stream and answers each line as one sizing run. ScheduleReader owns
 * the CSV reader, a single record reused for every line, and a LineRunner. ReadHeader comes first,
 * then Next until it returns false, then Finish, which records a reading error that cut the
 * schedule short. LineRunner checks a record's mode and wireway, collects its size pairs and hands
 * them to the run evaluations, turning entry errors into failed runs that name their line.
 * RunSchedule writes each full block of answers while the rest is still being read.
 */
#include "calc/schedule.h"

#include <array>
#include <string_view>
#include <vector>

#include "calc/ascii_case.h"
#include "calc/checked_output.h"
#include "calc/csv.h"
#include "calc/decimal_text.h"
#include "calc/run.h"
#include "sizing/cable_size.h"
#include "sizing/error_text.h"
#include "sizing/kept_by_text.h"
#include "sizing/wireway_fit.h"

namespace calc {
namespace {

// The header's first three columns, compared ignoring ASCII case; the row columns start right
// after them.
constexpr std::array<std::string_view, 3> kLeadingColumns = {"id", "mode", "wireway"};
constexpr std::size_t kFirstRowColumn = kLeadingColumns.size();
// 65536 bytes: a block of answers is written out once it grows to this size.
constexpr std::size_t kOutputBlock = std::size_t{1} << 16;

bool IsHeader(const CsvRecord& record) {
  // A record with a reading fault or with fewer than three fields is no header; further columns
  // are allowed.
  if (!record.error.empty() || record.field_count < kLeadingColumns.size()) return false;
  for (std::size_t i = 0; i < kLeadingColumns.size(); ++i) {
    if (!EqualIgnoringAsciiCase(record.Field(i), kLeadingColumns[i])) return false;
  }
  return true;
}

// Turns one schedule line into a run and evaluates it; the buffers live as long as
// the schedule so that a long schedule allocates nothing per line.
class LineRunner {
 public:
  explicit LineRunner(const ScheduleOptions& options)
      : explain_(options.explain),
        fit_(options.fit),
        size_forms_{options.cable_list, &known_diameters_} {}

  std::span<const sizing::RowTexts> Rows() const { return rows_; }
  std::string_view InsideSize() const { return inside_size_; }

  void Run(const CsvRecord& record, RunLabel& label, RunResult& result) {
    // The rows and the inside size view the previous record, so they are dropped before anything
    // can fail.
    rows_.clear();
    inside_size_ = {};
    // The raw texts go in first, so that a line that fails still shows its mode and wireway as
    // written.
    label.mode = record.Field(1);
    label.wireway = record.Field(2);
    try {
      // A CSV fault takes the same path as an entry error, so it gets the "Line N: " prefix too.
      if (!record.error.empty()) throw EntryError(record.error);
      Evaluate(record, label, result);
    } catch (const EntryError& wrong_entry) {
      FailRun(result, "Line " + DecimalText(record.first_line) + ": " + wrong_entry.what());
    }
  }

 private:
  void Evaluate(const CsvRecord& record, RunLabel& label, RunResult& result) {
    const bool conductors = EqualIgnoringAsciiCase(record.Field(1), ModeName(Mode::kConductors));
    if (!conductors && !EqualIgnoringAsciiCase(record.Field(1), ModeName(Mode::kCables))) {
      throw EntryError("Unknown mode '" + std::string(record.Field(1)) + "': conductors or cables");
    }
    label.mode = ModeName(conductors ? Mode::kConductors : Mode::kCables);
    // The kind, then after a blank the inside size of the wireway in place.
    const std::string_view wireway = record.Field(2);
    // "trunking 50x50" gives the kind "trunking" and the inside size "50x50", and an empty field
    // means kind 0. A leading blank (an empty kind with text after it) or a trailing blank (an
    // empty inside size) is refused like an unknown name.
    const std::size_t blank = wireway.find(' ');
    const bool checked = blank != std::string_view::npos;
    const std::string_view kind_name = wireway.substr(0, blank);
    const std::string_view inside_text = checked ? wireway.substr(blank + 1) : std::string_view();
    const int kind = kind_name.empty() ? 0 : WirewayKindOf(kind_name);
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
    // The inside size is read before the rows and even when fit is off, so an unusable size fails
    // the line either way; the check is passed on only with fit.
    const InsideCheck* inside = checked ? &InsideCheckFor(inside_text) : nullptr;
    CollectRows(record, conductors);
    if (conductors) {
      EvaluateConductors(ConductorRowsOf(rows_), explain_, result);
    } else {
      EvaluateCables(rows_, kind, explain_, result,
                     {.size_forms = &size_forms_, .inside = fit_ ? inside : nullptr});
    }
  }

  // The row columns in pairs. Spreadsheets fill short lines up with empty columns, so
  // an empty pair of a conductor run and an empty odd column at the end are no rows.
  void CollectRows(const CsvRecord& record, bool conductors) {
    // Pairs start at column 3. With the fields id,mode,wireway,2.5,4,, a conductor run gets the
    // row (2.5, 4) and skips the empty pair, while a cable run keeps the empty pair as a row.
    std::size_t column = kFirstRowColumn;
    for (; column + 1 < record.field_count; column += 2) {
      const sizing::RowTexts row{record.Field(column), record.Field(column + 1)};
      if (conductors && row.size.empty() && row.amount.empty()) continue;
      rows_.push_back(row);
    }
    // A lone last column left over from the pairs is a size without its count, unless it is empty.
    if (column < record.field_count && !record.Field(column).empty()) {
      throw EntryError("The size '" + std::string(record.Field(column)) + "' has no " +
                       (conductors ? "count" : "number") + " after it");
    }
  }

  // The check for an inside size, read once while it is kept. An inside size that
  // cannot be used is a fault of how the line is written.
  const InsideCheck& InsideCheckFor(std::string_view text) {
    // Each distinct inside text is parsed once and kept; later lines with the same text get the
    // kept check.
    if (const InsideCheck* known = inside_checks_.Find(text)) return *known;
    try {
      return inside_checks_.Keep(text, InsideCheckOf(sizing::InsideSizeOf(text)));
    } catch (const sizing::Exception& unusable) {
      // Turned into an entry error so that Run fails only this line, with its number.
      throw EntryError(unusable.Message());
    }
  }

  sizing::KeptByText<InsideCheck> inside_checks_;
  bool explain_;
  bool fit_;
  sizing::KnownDiameters known_diameters_;
  sizing::CableSizeForms size_forms_;
  std::string wireway_name_;
  std::vector<sizing::RowTexts> rows_;
  std::string_view inside_size_;  // into the record of the run
};

}  // namespace

struct ScheduleReader::State {
  State(std::istream& input, const ScheduleOptions& options) : reader(input), runner(options) {}
  CsvReader reader;
  CsvRecord record;  // one record's buffers for every line
  LineRunner runner;
};

ScheduleReader::ScheduleReader(std::istream& input, const ScheduleOptions& options)
    : state_(std::make_unique<State>(input, options)) {}

ScheduleReader::~ScheduleReader() = default;

// Skips blank lines to the header and checks it; false, with the problem in the
// summary, when there is none.
bool ScheduleReader::ReadHeader(ScheduleSummary& summary) {
  CsvReader& reader = state_->reader;
  CsvRecord& record = state_->record;
  // A failed read also leaves no header, so the reading error is checked first and reported with
  // its own cause.
  const bool found = HeaderRecord(reader, record);
  if (reader.ReadError()) {
    summary.unreadable = true;
    summary.problem = sizing::FailureMessageText(ScheduleUnreadText(reader.ReadError().message()));
    return false;
  }
  if (!found || !IsHeader(record)) {
    summary.unreadable = true;
    summary.problem = sizing::FailureMessageText(
        std::string(found ? "The first line of a schedule" : "A schedule, even an empty one,") +
        " must be the header line id,mode,wireway followed by the row columns");
    return false;
  }
  return true;
}

bool ScheduleReader::Next(RunLabel& label, RunResult& result, ScheduleSummary& summary) {
  CsvRecord& record = state_->record;
  if (!NextFilledRecord(state_->reader, record)) return false;
  label = RunLabel{.has_id = true, .id = record.Field(0)};
  state_->runner.Run(record, label, result);
  ++summary.runs;
  if (result.outcome == Outcome::kFailed) ++summary.failed_runs;
  if (result.fit.DoesNotFit()) ++summary.unfit_runs;
  // Lines that an unclosed quote took into this record get no answer of their own and are counted
  // here.
  summary.unanswered_lines += record.swallowed_lines;
  return true;
}

std::span<const sizing::RowTexts> ScheduleReader::Rows() const { return state_->runner.Rows(); }

std::string_view ScheduleReader::InsideSize() const { return state_->runner.InsideSize(); }

void ScheduleReader::Finish(ScheduleSummary& summary) const {
  const CsvReader& reader = state_->reader;
  // Only a reading error makes the schedule unreadable at this point; the runs read before it are
  // already answered.
  if (!reader.ReadError()) return;
  summary.unreadable = true;
  summary.problem = sizing::FailureMessageText(
      "The schedule could not be read to its end, from line " + DecimalText(reader.UnreadLine()) +
      " on: " + reader.ReadError().message());
}

namespace {

void AppendAnswer(std::string& block, const RunLabel& label, const RunResult& result,
                  const ScheduleOptions& options) {
  // Only the CSV writer takes the fit columns, and only the JSON writer gets the whole label
  // rather than the id.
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
  // Room beyond the threshold, since the block is checked only after a whole answer is appended.
  block.reserve(kOutputBlock + 4096);
  // The CSV header goes out even when no run follows.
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

ScheduleSummary RunSchedule(std::istream& input, std::ostream& output,
                            const ScheduleOptions& options) {
  ScheduleSummary summary;
  ScheduleReader schedule(input, options);
  // A missing or wrong header writes nothing at all, not even the CSV header.
  if (!schedule.ReadHeader(summary)) return summary;
  AnswerRuns(schedule, output, options, summary);
  // Comes after the answers, so a reading error reaches the summary once the runs before it are
  // written.
  schedule.Finish(summary);
  return summary;
}

std::string ScheduleUnreadText(std::string_view reason) {
  return "The schedule cannot be read: " + std::string(reason);
}

// "1 run", but "0 runs" and "3 runs": the noun takes an s for every count but one.
std::string CountText(std::size_t count, std::string_view noun) {
  std::string text = DecimalText(count) + ' ' + std::string(noun);
  if (count != 1) text += 's';
  return text;
}

std::string UnansweredText(std::size_t unanswered_lines) {
  if (unanswered_lines == 0) return {};
  return ", and " + CountText(unanswered_lines, "line") + " unanswered";
}

std::string RunCountText(std::size_t runs) { return CountText(runs, "run"); }

std::string UnfitText(std::size_t unfit_runs) {
  return DecimalText(unfit_runs) + (unfit_runs == 1 ? " does" : " do") +
         " not fit the wireway given";
}

}  // namespace calc
