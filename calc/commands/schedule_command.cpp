// tubora-calc schedule: every run of a cable schedule (CSV or a workbook's sheet), its
// answers one line each, with their fit checked for --fit.
#include <CLI/CLI.hpp>

#include "application/checked_output.h"
#include "application/schedule.h"
#include "application/whole_number_text.h"
#include "calc/commands/command.h"
#include "calc/exit_status.h"
#include "calc/input_files.h"
#include "calc/run_status.h"
#include "calc/workbook_schedule.h"
#include "wiring_rules/error_text.h"

namespace calc {
namespace {

// The exit status of a schedule sized, with the failed runs and those that do not fit told.
int ScheduleStatus(const ScheduleSummary& summary, sizing::NumberFormat format, std::ostream& err) {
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
  if (summary.failed_runs > 0) {
    const std::string failed = "Failed runs: " + WholeNumberText(summary.failed_runs) + " of " +
                               WholeNumberText(summary.runs) +
                               UnansweredText(summary.unanswered_lines);
    return FailedScheduleStatus(failed, summary, format, err);
  }
  return kExitAnswered;
}

class ScheduleCommand final : public Command {
 public:
  ScheduleCommand()
      : Command("schedule",
                "Every run of a cable schedule (CSV, .xlsx, .xlsm or .ods, header "
                "id,mode,wireway,...)") {}
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  std::string schedule_path_;
  bool fit_ = false;
  std::string sheet_;
};

}  // namespace

void ScheduleCommand::AddOptions(CLI::App& command, CommonOptions& common) {
  AddCommonOptions(command, common);
  command.add_option("FILE", schedule_path_, "The schedule, or - for standard input")->required();
  command.footer(
      "A cable run's wireway column may hold the kind, a blank and the inside size to\n"
      "check (trunking 50x50, conduit 17); its sizes take the forms of the cables\n"
      "command (d17.02, @SWA 4 3c). Example: tubora-calc schedule --fit runs.csv");
  command.add_flag("--fit", fit_,
                   "Check each cable run whose wireway column gives an inside size\n"
                   "(trunking 50x50, conduit 17): adds the columns inside,fill,fits,room,note");
  command.add_option("--sheet", sheet_,
                     "The sheet of a workbook schedule to read (the first when not given)");
}

int ScheduleCommand::Run(const CommandContext& context) const {
  const CommonOptions& settings = context.common;
  const ScheduleOptions options{.format = FormatOf(settings.format, OutputFormat::kCsv),
                                .explain = settings.explain,
                                .fit = fit_,
                                .cable_list = context.size_forms.list,
                                .number_format = context.number_format};
  return ReadSchedule(schedule_path_, context.in, context.err, [&](std::istream& schedule) {
    return ScheduleStatus(RunScheduleInput(schedule, context.out, options, sheet_),
                          context.number_format, context.err);
  });
}

std::unique_ptr<Command> NewScheduleCommand() { return std::make_unique<ScheduleCommand>(); }

}  // namespace calc
