// The sheet command of tubora-calc: the calculation sheet of one run or of a schedule,
// written as a PDF file that replaces its target only when it was written whole.
#include <CLI/CLI.hpp>
#include <system_error>
#include <vector>

#include "application/calendar_date.h"
#include "application/checked_output.h"
#include "application/result_format.h"
#include "application/run.h"
#include "calc/commands/cable_run_options.h"
#include "calc/commands/command.h"
#include "calc/exit_status.h"
#include "calc/input_files.h"
#include "calc/output_target.h"
#include "calc/replacing_file.h"
#include "calc/row_arguments.h"
#include "calc/run_status.h"
#include "calc/sheet_pdf.h"
#include "calc/workbook_schedule.h"
#include "wiring_rules/error_text.h"

namespace calc {
namespace {

Sheet ConductorSheet(const TitleBlock& title, const std::vector<std::string>& arguments,
                     sizing::NumberFormat format, RunResult& result) {
  const std::vector<sizing::RowTexts> entries = ConductorArguments(arguments);
  const RunRequest request{
      .mode = Mode::kConductors, .rows = entries, .number_format = format, .explain = true};
  EvaluateCommandLineRun(request, result);
  return SingleRunSheet(title, request, entries, result);
}

Sheet CableSheet(const TitleBlock& title, const std::vector<std::string>& arguments,
                 const std::string& wireway, const std::string& inside_size,
                 const sizing::CableSizeForms& size_forms, sizing::NumberFormat format,
                 RunResult& result) {
  const std::vector<sizing::RowTexts> entries = CableArguments(arguments);
  const RunRequest request{.mode = Mode::kCables,
                           .wireway_kind = WirewayKindOf(wireway),
                           .inside = InsideSizeGiven::OfText(inside_size),
                           .rows = entries,
                           .size_forms = &size_forms,
                           .number_format = format,
                           .explain = true};
  EvaluateCommandLineRun(request, result);
  return SingleRunSheet(title, request, entries, result);
}

// The drawing hands over its bytes in pieces of a few bytes each: standard output gets
// them in blocks of this size.
constexpr std::size_t kOutputBlock = std::size_t{1} << 16;

class SheetCommand final : public Command {
 public:
  SheetCommand()
      : Command("sheet",
                "The calculation sheet of a schedule or of one run, an A4 PDF for the CoC") {}
  // Adds its title options, --output, the schedule file and its own `conductors` and
  // `cables` commands, each with the common options but --format.
  void AddOptions(CLI::App& sheet, CommonOptions& common) override;
  // Evaluates the run or the schedule and writes the sheet. A schedule's runs are
  // explained on the sheet for --explain; a single run always is. An --output that is
  // the schedule or the cable list being read is refused (UsageError), and so is
  // --format; "-" writes the PDF to standard output.
  int Run(const CommandContext& context) const override;

 private:
  int Write(const Sheet& sheet, std::ostream& out, std::ostream& err) const;

  TitleBlock title_;
  std::string output_;
  std::string schedule_path_;
  std::string sheet_name_;  // of a workbook schedule: empty for the first sheet
  std::string wireway_ = "conduit";
  std::string inside_size_;  // cables --fit: empty when not checked
  CLI::Option* date_ = nullptr;
  CLI::App* conductors_ = nullptr;
  CLI::App* cables_ = nullptr;
};

}  // namespace

void SheetCommand::AddOptions(CLI::App& sheet, CommonOptions& common) {
  AddCommonOptions(sheet, common, FormatOption::kNotTaken);
  sheet.footer(
      "tubora-calc sheet [OPTIONS] --output FILE.pdf (SCHEDULE.csv | conductors SIZE=COUNT ...\n"
      "| cables [--wireway KIND] [--fit SIZE] SIZE:NUMBER ...)\n"
      "The sheet carries the title block on every page and a signature line at the end; a\n"
      "single run is shown with its explanation, a schedule as a table with a summary.\n"
      "FILE.pdf is replaced only once the whole sheet was written; - writes it to standard\n"
      "output (not a terminal). Exit status as for the runs; 2 also when FILE.pdf is the\n"
      "schedule or the cable list being read, 4 the schedule cannot be read whole (then no\n"
      "sheet is written), 5 the sheet could not be written.");
  sheet
      .add_option("--coc", title_.coc_number,
                  "Number of the Certificate of Compliance (empty: a line to write it on)")
      ->option_text("NUMBER");
  sheet.add_option("--installation", title_.installation, "Name or address of the installation")
      ->option_text("TEXT");
  sheet.add_option("--electrician", title_.electrician, "Name of the electrician")
      ->option_text("TEXT");
  sheet
      .add_option("--registration", title_.registration_number,
                  "Registration number of the electrician")
      ->option_text("TEXT");
  date_ = sheet.add_option("--date", title_.date, "Date of the sheet (default: today)")
              ->option_text("YYYY-MM-DD");
  sheet.add_option("--output", output_, "The PDF file to write, or - for standard output")
      ->required()
      ->option_text("FILE.pdf");
  sheet.add_option("SCHEDULE", schedule_path_,
                   "The schedule (CSV, .xlsx, .xlsm or .ods), or - for standard input");
  sheet.add_option("--sheet", sheet_name_,
                   "The sheet of a workbook schedule to read (the first when not given)");
  sheet.require_subcommand(0, 1);

  conductors_ = sheet.add_subcommand("conductors", "One conductor run: arguments SIZE=COUNT");
  AddCommonOptions(*conductors_, common, FormatOption::kNotTaken);
  conductors_->allow_extras();
  cables_ = sheet.add_subcommand("cables", "One cable run: arguments SIZE:NUMBER");
  AddCommonOptions(*cables_, common, FormatOption::kNotTaken);
  AddCableRunOptions(*cables_, wireway_, inside_size_);
  cables_->allow_extras();
}

int SheetCommand::Run(const CommandContext& context) const {
  if (!context.common.format.empty()) {
    throw UsageError("A sheet is written as PDF: --format does not apply");
  }
  const bool explain = context.common.explain;
  const sizing::CableSizeForms& size_forms = context.size_forms;
  const sizing::NumberFormat format = context.number_format;
  const std::string& cable_list_path = context.common.cable_list_path;
  std::istream& in = context.in;
  std::ostream& out = context.out;
  std::ostream& err = context.err;
  TitleBlock title = title_;
  // A date given is checked as given: an empty one is no request for today's.
  if (date_->count() > 0) {
    if (const std::string problem = DateProblem(title.date); !problem.empty()) {
      throw UsageError(problem);
    }
  } else {
    title.date = TodaysDate();
  }
  if (const std::string problem = TitleBlockProblem(title); !problem.empty()) {
    throw UsageError(problem);
  }
  const bool single_run = conductors_->parsed() || cables_->parsed();
  if (single_run == !schedule_path_.empty()) {
    throw UsageError("A sheet is made of one schedule file or of one conductors or cables run");
  }
  RefuseOutputThatIsAnInput(
      output_,
      {.output = "The sheet", .schedule = "the schedule it is made of", .bytes = "the PDF"},
      schedule_path_, cable_list_path);

  if (single_run) {
    RunResult result;
    const Sheet sheet = conductors_->parsed()
                            ? ConductorSheet(title, conductors_->remaining(), format, result)
                            : CableSheet(title, cables_->remaining(), wireway_, inside_size_,
                                         size_forms, format, result);
    if (const int status = Write(sheet, out, err); status != kExitAnswered) return status;
    return RunStatus(result, err);
  }

  return ReadSchedule(schedule_path_, in, err, [&](std::istream& schedule) -> int {
    Sheet sheet;
    const ScheduleSummary summary =
        WithScheduleReader(schedule, ScheduleSheetOptions(explain, size_forms.list, format),
                           sheet_name_, [&](ScheduleReader& runs) {
                             ScheduleSummary read;
                             sheet = ScheduleSheet(title, runs, size_forms.list, read);
                             return read;
                           });
    // A sheet to sign must hold every run: none is written for a schedule read in part.
    if (summary.unreadable) {
      TellUser(err, summary.problem + '\n');
      return kExitScheduleUnreadable;
    }
    if (const int status = Write(sheet, out, err); status != kExitAnswered) return status;
    if (summary.failed_runs > 0) return FailedScheduleStatus(sheet.summary, summary, format, err);
    return kExitAnswered;
  });
}

int SheetCommand::Write(const Sheet& sheet, std::ostream& out, std::ostream& err) const {
  const bool to_standard_output = output_ == kStandardOutput;
  std::string reason;
  try {
    if (to_standard_output) {
      std::string block;
      WriteSheetPdf(sheet, [&](std::string_view bytes) {
        block += bytes;
        if (block.size() < kOutputBlock) return;
        WriteText(out, block);
        block.clear();
      });
      WriteText(out, block);
      FinishOutput(out);
      return kExitAnswered;
    }
    ReplacingFile file(output_);
    WriteSheetPdf(sheet, [&](std::string_view bytes) { file.Write(bytes); });
    file.Commit();
    return kExitAnswered;
  } catch (const WriteError& failure) {
    reason = failure.code().message();
  } catch (const SheetDrawingError& failure) {
    reason = failure.what();
  }
  const std::string target =
      to_standard_output ? std::string("to standard output") : "'" + output_ + "'";
  TellUser(err,
           sizing::FailureMessageText("Cannot write the sheet " + target + ": " + reason) + '\n');
  return kExitOutputFailed;
}

std::unique_ptr<Command> NewSheetCommand() { return std::make_unique<SheetCommand>(); }

}  // namespace calc
