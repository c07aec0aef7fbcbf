// A cable schedule: one sizing run per CSV line, read and answered as a stream, so
// that memory stays the same however many runs the schedule holds.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "calc/csv.h"
#include "calc/result_format.h"

namespace calc {

struct ScheduleOptions {
  OutputFormat format = OutputFormat::kCsv;
  bool explain = false;
};

struct ScheduleSummary {
  std::size_t runs = 0;
  std::size_t failed_runs = 0;
  // Lines that got no answer of their own because a quoted field that was never closed
  // took them into the run of an earlier line (which failed).
  std::size_t unanswered_lines = 0;
  // The schedule as a whole could not be read (no header line, a wrong header, a
  // reading error); `problem` says why, in the error box's words.
  bool unreadable = false;
  std::string problem;
};

// One evaluated line of a schedule: the record as read, the mode and wireway (their
// names when valid, the texts as given otherwise), the rows the run read (none when the
// line failed before its rows were read) and the result. Valid until the next line.
struct ScheduleRun {
  const CsvRecord& record;
  const RunLabel& label;
  std::span<const RowTexts> rows;
  const RunResult& result;
};

// The runs of a schedule one at a time, for every writer of them (the formats of
// RunSchedule, the calculation sheet): checks the header line, then evaluates one run
// per line that is not blank, and counts them.
class ScheduleRuns {
 public:
  ScheduleRuns(std::istream& input, bool explain);
  ~ScheduleRuns();
  ScheduleRuns(const ScheduleRuns&) = delete;
  ScheduleRuns& operator=(const ScheduleRuns&) = delete;

  // Reads up to the header line; false when the schedule has none or cannot be read,
  // and Summary() says why.
  bool ReadHeader();
  // Reads and evaluates the next run line; false at the end or at a reading error.
  // Throws what the caller's own work throws, nothing of its own.
  bool Next();
  ScheduleRun Current() const;
  // The counts so far; after Next() gave false, also a reading error that ended it.
  const ScheduleSummary& Summary() const { return summary_; }

 private:
  class LineRunner;
  CsvReader reader_;
  CsvRecord record_;
  RunLabel label_;
  RunResult result_;
  std::unique_ptr<LineRunner> runner_;
  ScheduleSummary summary_;
};

// Reads the header line and then one run per line, and writes one result per run in
// the same order. A run that fails is answered with its error message and the others
// go on. A reading error ends the schedule: the runs read to their end are answered,
// the one it cut short is not, and the problem names the cause and the line. Lines
// whose fields are all empty are skipped. Throws WriteError (checked_output.h) when
// the output fails, at once.
ScheduleSummary RunSchedule(std::istream& input, std::ostream& output,
                            const ScheduleOptions& options);

}  // namespace calc
