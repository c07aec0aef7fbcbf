// The sheet command of tubora-calc: the calculation sheet of one run or of a schedule,
// written as a PDF file that replaces its target only when it was written whole.
#pragma once

#include <string>

#include "calc/commands/command.h"
#include "calc/sheet.h"

namespace CLI {
class Option;
}  // namespace CLI

namespace calc {

class SheetCommand final : public Command {
 public:
  std::string_view Name() const override;
  std::string_view Description() const override;
  // Adds its title options, --output, the schedule file and its own `conductors` and
  // `cables` commands, each with the common options but --format.
  void AddOptions(CLI::App& sheet, CommonOptions& common) override;
  // Evaluates the run or the schedule and writes the sheet. A schedule's runs are
  // explained on the sheet for --explain; a single run always is. An --output that is
  // the schedule or the cable list being read is refused (UsageError), and so is
  // --format; "-" writes the PDF to standard output.
  int Run(const CommandContext& context) const override;

 private:
  void RefuseOutputThatIsAnInput(const std::string& cable_list_path) const;
  int Write(const Sheet& sheet, std::ostream& out, std::ostream& err) const;

  TitleBlock title_;
  std::string output_;
  std::string schedule_path_;
  std::string wireway_ = "conduit";
  std::string inside_size_;  // cables --fit: empty when not checked
  CLI::Option* date_ = nullptr;
  CLI::App* conductors_ = nullptr;
  CLI::App* cables_ = nullptr;
};

}  // namespace calc
