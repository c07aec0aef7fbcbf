// A cable schedule: one sizing run per CSV line or workbook row, read and answered as a
// stream, so that memory stays the same however many runs the schedule holds.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "application/result_format.h"
#include "application/run.h"
#include "application/sheet_rows.h"
#include "numbers/number_format.h"
#include "wiring_rules/cable_list.h"

namespace calc {

struct ScheduleOptions {
  OutputFormat format = OutputFormat::kCsv;
  bool explain = false;
  // Answer the fit check of every cable run whose wireway column gives an inside size
  // ("trunking 50x50"); the CSV gets the columns inside,fill,fits,room,note.
  bool fit = false;
  // The user's cable list for sizes written "@NAME"; none when null.
  const sizing::CableList* cable_list = nullptr;
  // How the schedule's numbers are written, and the answers' are to be.
  sizing::NumberFormat number_format = {};
};

struct ScheduleSummary {
  std::size_t runs = 0;
  std::size_t failed_runs = 0;
  // Lines that got no answer of their own because a quoted field that was never closed
  // took them into the run of an earlier line (which failed).
  std::size_t unanswered_lines = 0;
  // Runs checked against the inside size their wireway column gives that do not fit it
  // (counted only when the fit is checked).
  std::size_t unfit_runs = 0;
  // Failed runs whose line the other decimal symbol reads: written with '.' where ','
  // is the separator of the format, or the other way round.
  std::size_t other_symbol_runs = 0;
  // The schedule as a whole could not be read (no header line, a wrong header, a
  // reading error); `problem` says why, in the error box's words.
  bool unreadable = false;
  std::string problem;
};

// "1 line", "2 lines": a count with its noun, the noun taking an "s" for any count but 1.
std::string CountText(std::size_t count, std::string_view noun);

// "The schedule cannot be read: " and why: a schedule whose bytes could not be read.
std::string ScheduleUnreadText(std::string_view reason);
// The summary of a schedule refused as a whole before any run was read (a workbook
// refused), its problem in the error box's words.
ScheduleSummary UnreadableSchedule(std::string_view reason);

// ", and 1 line unanswered" after a count of runs, for summaries of a schedule whose
// lines went unanswered; empty when none did.
std::string UnansweredText(std::size_t unanswered_lines);

// "312 runs" or "1 run", as a summary of a schedule begins.
std::string RunCountText(std::size_t runs);
// "3 do not fit the wireway given" (or "1 does not ..."), for the summaries of a
// schedule whose fit was checked.
std::string UnfitText(std::size_t unfit_runs);
// Where the user chooses the decimal symbol: on tubora-calc's command line, or in the
// web app's settings.
enum class SymbolChoice { kCommandLine, kSettings };

// One line for the summary of a schedule read in `format` whose runs failed on numbers
// the other decimal symbol reads, with how to read them: "12 runs failed on numbers
// written with '.', while ',' is the decimal symbol in use; --decimal-separator . reads
// them". Empty when none did.
std::string OtherSymbolHint(std::size_t other_symbol_runs, sizing::NumberFormat format,
                            SymbolChoice choice);

// A schedule read and evaluated one run at a time, for callers that write each result
// their own way (the web app keeps them for its table). RunSchedule below is the loop
// over it that tubora-calc uses.
class ScheduleReader {
 public:
  // With the fit check, the cable list and the number format of the options (the output
  // format plays no part).
  ScheduleReader(std::istream& input, const ScheduleOptions& options);
  // A workbook's sheet instead of CSV text: its rows' cells read with the decimal
  // separator given, the messages naming the sheet's rows and cells.
  ScheduleReader(SheetRows& rows, const ScheduleOptions& options);
  ~ScheduleReader();
  ScheduleReader(const ScheduleReader&) = delete;
  ScheduleReader& operator=(const ScheduleReader&) = delete;

  // Reads up to the header line. False when the schedule cannot be read at all; the
  // summary then says why.
  bool ReadHeader(ScheduleSummary& summary);
  // Reads and evaluates the next run and counts it in the summary; false at the end of
  // the schedule or at a reading error (see Finish). The label's texts stay valid until
  // the next call.
  bool Next(RunLabel& label, RunResult& result, ScheduleSummary& summary);
  // After the last run: a reading error that ended the schedule early goes into the
  // summary.
  void Finish(ScheduleSummary& summary) const;
  // The rows of the last run as its line gives them, for writers that show the input
  // (the calculation sheet); none when the line failed before its rows were read.
  // Valid until the next call of Next.
  std::span<const sizing::RowTexts> Rows() const;
  // The inside size that the last run's wireway column gives after the kind ("17" of
  // "conduit 17"), as written; empty when it gives none or the kind is unknown. Valid
  // until the next call of Next.
  std::string_view InsideSize() const;
  // The format its numbers are read and written in.
  sizing::NumberFormat NumberFormat() const;

 private:
  bool ReadSheetHeader(ScheduleSummary& summary);

  struct State;
  std::unique_ptr<State> state_;
};

// Reads the header line and then one run per line, and writes one result per run in
// the same order. A run that fails is answered with its error message and the others
// go on. A reading error ends the schedule: the runs read to their end are answered,
// the one it cut short is not, and the problem names the cause and the line. Lines
// whose fields are all empty are skipped. Throws WriteError (checked_output.h) when
// the output fails, at once.
ScheduleSummary RunSchedule(std::istream& input, std::ostream& output,
                            const ScheduleOptions& options);
// The same for a schedule reader made by the caller.
ScheduleSummary RunSchedule(ScheduleReader& schedule, std::ostream& output,
                            const ScheduleOptions& options);
// The same for a workbook's sheet, its cells' numbers written with the options'
// decimal separator.
ScheduleSummary RunSchedule(SheetRows& rows, std::ostream& output, const ScheduleOptions& options);

}  // namespace calc
