// tubora-calc conductors: the round conduit for single-core conductors, arguments
// SIZE=COUNT.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "application/run.h"
#include "calc/commands/command.h"
#include "calc/commands/single_run_answer.h"
#include "calc/row_arguments.h"

namespace calc {
namespace {

// Binds no options of its own; only the shared ones and the leftover rows.
class ConductorsCommand final : public Command {
 public:
  ConductorsCommand()
      : Command("conductors",
                "Conduit for single-core conductors: arguments SIZE=COUNT, such as 2.5=4 4=2") {}
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  // Set in AddOptions and read in Run, so AddOptions must run first.
  const CLI::App* command_ = nullptr;  // its arguments left over are the rows
};

}  // namespace

void ConductorsCommand::AddOptions(CLI::App& command, CommonOptions& common) {
  command_ = &command;
  AddCommonOptions(command, common);
  // Rows such as 2.5=4 are not options, so they are left over instead of refused.
  command.allow_extras();
  command.footer(
      "SIZE is a conductor size of the table (1 1.5 2.5 4 6 10 16 25 35 50 70), COUNT\n"
      "the number of conductors of that size (empty counts as 0). Exit status 3: no\n"
      "conduit of the table takes them, the cable method applies.");
}

int ConductorsCommand::Run(const CommandContext& context) const {
  const CommonOptions& settings = context.common;
  // The rows point into the arguments.
  const std::vector<std::string> arguments = command_->remaining();
  // The arguments outlive this call's use of entries, since the rows point into them.
  const std::vector<sizing::RowTexts> entries = ConductorArguments(arguments);
  RunResult result;
  // Conductors take no wireway kind, no inside size and no cable list, so context.size_forms is
  // not passed.
  EvaluateCommandLineRun({.mode = Mode::kConductors,
                          .rows = entries,
                          .number_format = context.number_format,
                          .explain = settings.explain},
                         result);
  // The wireway is always named conduit, since this mode sizes only round conduit.
  return Answer(result, {.mode = ModeName(Mode::kConductors), .wireway = "conduit"},
                FormatOf(settings.format, OutputFormat::kText), settings.explain, context.out,
                context.err);
}

std::unique_ptr<Command> NewConductorsCommand() { return std::make_unique<ConductorsCommand>(); }

}  // namespace calc
