// tubora-calc cables: the wireway for cables, arguments SIZE:NUMBER, with the wireway's
// kind, the inside size to check them against and the file to draw them in.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "application/run.h"
#include "calc/commands/cable_run_options.h"
#include "calc/commands/command.h"
#include "calc/commands/single_run_answer.h"
#include "calc/drawing_file.h"
#include "calc/exit_status.h"
#include "calc/row_arguments.h"
#include "calc/same_file.h"

namespace calc {
namespace {

// AddOptions binds the parser's options to these fields and Run reads them after parsing, so
// AddOptions must come first and the object must not move.
class CablesCommand final : public Command {
 public:
  CablesCommand()
      : Command("cables", "Wireway for cables: arguments SIZE:NUMBER, such as 10:2 4.5:3") {}
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  const CLI::App* command_ = nullptr;  // its arguments left over are the rows
  std::string wireway_ = "conduit";
  std::string inside_size_;  // --fit: empty when not checked
  std::string drawing_path_;
  // Kept to ask whether --draw was given at all, which an empty drawing_path_ alone cannot tell.
  const CLI::Option* draw_ = nullptr;
};

}  // namespace

void CablesCommand::AddOptions(CLI::App& command, CommonOptions& common) {
  // Kept so that Run can take the arguments the parser left over as rows.
  command_ = &command;
  AddCommonOptions(command, common);
  AddCableRunOptions(command, wireway_, inside_size_);
  // Arguments the parser does not know, such as d17.02:3, are left over as rows instead of being
  // refused as errors.
  command.allow_extras();
  command.footer(
      "SIZE is the cross-section of the whole cable in mm square (10), or its outside\n"
      "diameter in mm after d or \xC3\x98 (d17.02: the area of that circle), or @NAME for\n"
      "a cable of the list given with --cables (@SWA 4 3c). A flat cable is given by\n"
      "its larger outside dimension as the diameter. NUMBER is how many such cables run\n"
      "together; a row with an empty size or number is left out. Every argument holding\n"
      "a colon is a row, also one that starts with a minus sign; it is split at its last\n"
      "colon (@A:B:2 is 2 of the entry A:B). Examples:\n"
      "  tubora-calc cables d17.02:3 \xC3\x98"
      "8.6:2 10:2\n"
      "  tubora-calc --cables my-cables.csv cables \"@SWA 4 3c:3\"\n"
      "  tubora-calc cables --wireway trunking --fit 50x50 d17.02:3    (or --fit 17: round)\n"
      "  tubora-calc cables --fit 50x50 --draw run.svg d17.02:3 10:2");
  draw_ = command
              .add_option("--draw", drawing_path_,
                          "With --fit: write the cables lying in the inside, to scale in mm, as\n"
                          "an SVG file, replaced only once written whole (exit status 5 when\n"
                          "it cannot be); cables it could not place are told on standard error")
              ->option_text("FILE.svg");
}

int CablesCommand::Run(const CommandContext& context) const {
  const CommonOptions& settings = context.common;
  // The rows point into the arguments.
  const std::vector<std::string> arguments = command_->remaining();
  // The rows are split from the leftover arguments; the footer gives their forms, each split at
  // its last colon.
  const std::vector<sizing::RowTexts> rows = CableArguments(arguments);
  const InsideSizeGiven inside = InsideSizeGiven::OfText(inside_size_);
  // Counted, so that --draw given with an empty file name still asks for a drawing.
  const bool draw = draw_->count() > 0;
  // The drawing places cables inside the checked size, so it has nothing to show without --fit.
  if (draw && !inside.Given()) {
    throw UsageError("--draw needs --fit: the drawing shows the cables in the inside size checked");
  }
  // Checked only when a list is given: writing the drawing would otherwise replace the very file
  // just read.
  if (draw && !settings.cable_list_path.empty() &&
      IsSameRegularFile(drawing_path_, settings.cable_list_path)) {
    throw UsageError("The drawing would replace the cable list: --draw '" + drawing_path_ +
                     "' is the cable list being read");
  }
  RunResult result;
  EvaluateCommandLineRun({.mode = Mode::kCables,
                          .wireway_kind = WirewayKindOf(wireway_),
                          .inside = inside,
                          .rows = rows,
                          .size_forms = &context.size_forms,
                          .number_format = context.number_format,
                          .explain = settings.explain},
                         result);
  // inside.Given() tells Answer whether the fit check was asked for, so its result is written too.
  const int status = Answer(result, {.mode = ModeName(Mode::kCables), .wireway = wireway_},
                            FormatOf(settings.format, OutputFormat::kText), settings.explain,
                            context.out, context.err, inside.Given());
  // A run that failed has its message and status already, and nothing to draw.
  if (!draw || result.outcome == Outcome::kFailed) return status;
  // The drawing is written only after the answer, and only when the run produced one.
  const int drawn = WriteDrawingFile(result, drawing_path_, context.number_format, context.err);
  // A drawing that fails outranks the answer's status: for example, an answer of kExitAnswered
  // with an unwritable drawing returns the drawing's status. Otherwise the answer's own status
  // stands, such as the one for too many conductors.
  return drawn != kExitAnswered ? drawn : status;
}

std::unique_ptr<Command> NewCablesCommand() { return std::make_unique<CablesCommand>(); }

}  // namespace calc
