// tubora-calc schedule: every run of a cable schedule (CSV or a workbook's sheet), its
// answers one line each, with their fit checked for --fit; on standard output, or into
// a file of --output that is replaced whole, a workbook among them.
#include <CLI/CLI.hpp>
#include <optional>

#include "application/ascii_case.h"
#include "application/checked_output.h"
#include "application/result_cells.h"
#include "application/results_workbook.h"
#include "application/schedule.h"
#include "application/whole_number_text.h"
#include "calc/commands/command.h"
#include "calc/exit_status.h"
#include "calc/input_files.h"
#include "calc/output_target.h"
#include "calc/replacing_file.h"
#include "calc/row_arguments.h"
#include "calc/run_status.h"
#include "calc/workbook_schedule.h"
#include "wiring_rules/error_text.h"

namespace calc {
namespace {

// The exit status of a schedule sized, with the failed runs and those that do not fit told.
int ScheduleStatus(const ScheduleSummary& summary, sizing::NumberFormat format, std::ostream& err) {
  // An unreadable schedule has no runs to count: only its problem is told, and
  // kExitScheduleUnreadable is returned.
  if (summary.unreadable) {
    TellUser(err, summary.problem + '\n');
    return kExitScheduleUnreadable;
  }
  // Not fitting the wireway in place is an answer, not a failure: told, not counted in
  // the status.
  if (summary.unfit_runs > 0) {
    TellUser(err, sizing::FailureMessageText(RunCountText(summary.runs) + ": " +
                                             UnfitText(summary.unfit_runs)) +
                      '\n');
  }
  // For example, 2 failed runs in 10 give "Failed runs: 2 of 10" followed by the unanswered lines'
  // text. FailedScheduleStatus then chooses the status.
  if (summary.failed_runs > 0) {
    const std::string failed = "Failed runs: " + WholeNumberText(summary.failed_runs) + " of " +
                               WholeNumberText(summary.runs) +
                               UnansweredText(summary.unanswered_lines);
    return FailedScheduleStatus(failed, summary, format, err);
  }
  return kExitAnswered;
}

// Binds its fields in AddOptions. Run checks the combination of options before the schedule is
// read, then sends the results either to a stream or through WriteOutput.
class ScheduleCommand final : public Command {
 public:
  ScheduleCommand()
      : Command("schedule",
                "Every run of a cable schedule (CSV, .xlsx, .xlsm or .ods, header "
                "id,mode,wireway,...)") {}
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  // Whether the results are a workbook: --format xlsx, or an --output whose name ends in
  // .xlsx when no --format is given. Throws UsageError when the two disagree.
  bool WritesWorkbook(const std::string& format) const;
  // Writes the results into the --output file, replaced only when the schedule was read
  // whole and every byte was written, or onto standard output for "-".
  int WriteOutput(std::istream& schedule, const ScheduleOptions& options, bool workbook,
                  const CommandContext& context) const;

  std::string schedule_path_;
  // --fit: check cable runs whose wireway column gives an inside size.
  bool fit_ = false;
  // Empty: the first sheet of a workbook schedule.
  std::string sheet_;
  // Empty: standard output, written directly; "-": standard output too; else a file replaced
  // whole.
  std::string output_;
};

// The name must be longer than the ending, so ".xlsx" alone is no workbook name. Case is ignored,
// so "runs.XLSX" is one.
bool EndsInWorkbookName(std::string_view path) {
  constexpr std::string_view kEnding = ".xlsx";
  return path.size() > kEnding.size() &&
         EqualIgnoringAsciiCase(path.substr(path.size() - kEnding.size()), kEnding);
}

}  // namespace

void ScheduleCommand::AddOptions(CLI::App& command, CommonOptions& common) {
  AddCommonOptions(command, common);
  command.add_option("FILE", schedule_path_, "The schedule, or - for standard input")->required();
  command.footer(
      "A cable run's wireway column may hold the kind, a blank and the inside size to\n"
      "check (trunking 50x50, conduit 17); its sizes take the forms of the cables\n"
      "command (d17.02, @SWA 4 3c). Example: tubora-calc schedule --fit runs.csv\n"
      "--output results.xlsx writes a workbook: numbers as number cells showing the\n"
      "digits of the CSV, identifiers and messages as text, the header row frozen.");
  command.add_flag("--fit", fit_,
                   "Check each cable run whose wireway column gives an inside size\n"
                   "(trunking 50x50, conduit 17): adds the columns inside,fill,fits,room,note");
  command.add_option("--sheet", sheet_,
                     "The sheet of a workbook schedule to read (the first when not given)");
  command
      .add_option("--output", output_,
                  "Write the results into this file, replaced only once they were written\n"
                  "whole (a name ending in .xlsx: a workbook), or - for standard output")
      ->option_text("FILE");
}

// Cases: xlsx without --output is refused; --output out.xlsx with no --format gives a workbook;
// --output out.xlsx with --format csv is refused; --output - gives text.
bool ScheduleCommand::WritesWorkbook(const std::string& format) const {
  if (format == kWorkbookFormat) {
    if (output_.empty()) {
      throw UsageError("--format xlsx writes a workbook into a file: give it with --output FILE");
    }
    return true;
  }
  if (!EndsInWorkbookName(output_)) return false;
  if (!format.empty()) {
    throw UsageError("--output '" + output_ + "' names a workbook, but --format is " + format +
                     ": leave out --format, or give --format xlsx");
  }
  return true;
}

int ScheduleCommand::WriteOutput(std::istream& schedule, const ScheduleOptions& options,
                                 bool workbook, const CommandContext& context) const {
  std::string reason;
  ScheduleSummary summary;
  try {
    // Left empty for "-": the results then go to standard output.
    std::optional<ReplacingFile> file;
    if (output_ != kStandardOutput) file.emplace(output_);
    if (workbook) {
      ResultsWorkbook book;
      summary = WithScheduleReader(schedule, options, sheet_, [&](ScheduleReader& reader) {
        return RunSchedule(reader, book, options);
      });
      // Returned before Commit, so the output file is not committed for an unreadable schedule.
      if (summary.unreadable) return ScheduleStatus(summary, context.number_format, context.err);
      // The workbook hands over its bytes piece by piece, to the file or to standard output.
      book.Finish([&](std::string_view bytes) {
        if (file) {
          file->Write(bytes);
        } else {
          WriteText(context.out, bytes);
        }
      });
      if (!file) FinishOutput(context.out);
    } else {
      // WriteOutput takes text only for an --output other than "-" (see to_stream in Run), so the
      // file is always present here.
      ReplacingFileBuffer buffer(*file);
      std::ostream out(&buffer);
      summary = RunScheduleInput(schedule, out, options, sheet_);
      if (summary.unreadable) return ScheduleStatus(summary, context.number_format, context.err);
    }
    // Committed only after every byte was written, which is why both write errors are caught below
    // and not before.
    if (file) file->Commit();
  } catch (const WriteError& failure) {
    reason = failure.code().message();
  } catch (const WorkbookWriteError& failure) {
    reason = failure.what();
  }
  // Any failure to write, to a file or to standard output, is told with its target and gives
  // kExitOutputFailed.
  if (!reason.empty()) {
    const std::string target =
        output_ == kStandardOutput ? std::string("to standard output") : "'" + output_ + "'";
    TellUser(
        context.err,
        sizing::FailureMessageText("Cannot write the results " + target + ": " + reason) + '\n');
    return kExitOutputFailed;
  }
  return ScheduleStatus(summary, context.number_format, context.err);
}

int ScheduleCommand::Run(const CommandContext& context) const {
  const CommonOptions& settings = context.common;
  // Decided before anything is read, so a conflicting --format and --output is refused as a usage
  // error first.
  const bool workbook = WritesWorkbook(settings.format);
  const ScheduleOptions options{
      .format = workbook ? OutputFormat::kCsv : FormatOf(settings.format, OutputFormat::kCsv),
      .explain = settings.explain,
      .fit = fit_,
      .cable_list = context.size_forms.list,
      .number_format = context.number_format};
  if (!output_.empty()) {
    // Refuses an --output that would replace the schedule or the cable list being read.
    RefuseOutputThatIsAnInput(output_,
                              {.output = "The results",
                               .schedule = "the schedule they come from",
                               .bytes = workbook ? "the workbook" : ""},
                              schedule_path_, settings.cable_list_path);
  }
  // A text answer with no --output or with "-" is written straight to the stream. A workbook to
  // "-" still goes through WriteOutput, which writes its bytes.
  const bool to_stream = output_.empty() || (output_ == kStandardOutput && !workbook);
  // ReadSchedule provides the schedule from FILE, or from standard input for "-", as a stream to
  // this callback.
  return ReadSchedule(schedule_path_, context.in, context.err, [&](std::istream& schedule) {
    if (!to_stream) return WriteOutput(schedule, options, workbook, context);
    return ScheduleStatus(RunScheduleInput(schedule, context.out, options, sheet_),
                          context.number_format, context.err);
  });
}

std::unique_ptr<Command> NewScheduleCommand() { return std::make_unique<ScheduleCommand>(); }

}  // namespace calc
