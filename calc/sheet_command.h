// The sheet command of tubora-calc: the calculation sheet of one run or of a schedule,
// written as a PDF file that replaces its target only when it was written whole.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "calc/sheet.h"
#include "sizing/cables.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace calc {

class SheetCommand {
 public:
  // Adds `sheet` to the parser, with its title options, --output, the schedule file and
  // its own `conductors` and `cables` commands; `add_common_options` adds the options
  // that every command takes (--decimal-separator, --explain).
  SheetCommand(CLI::App& app, const std::function<void(CLI::App&)>& add_common_options);
  SheetCommand(const SheetCommand&) = delete;
  SheetCommand& operator=(const SheetCommand&) = delete;

  bool Parsed() const;
  // After parsing: evaluates the run or the schedule and writes the sheet; gives the exit
  // status. A schedule's runs are explained on the sheet when `explain` is set; a single
  // run always is. Throws UsageError (row_arguments.h) for a wrong command line.
  // Cable sizes may be written in the size forms (outside diameters, "@NAME" of the list
  // read from `cable_list_path`, empty when none). An --output that is the schedule or
  // the cable list being read is refused (UsageError); "-" writes the PDF to `out`.
  int Run(bool explain, const sizing::CableSizeForms& size_forms,
          const std::string& cable_list_path, std::istream& in, std::ostream& out,
          std::ostream& err) const;

 private:
  void RefuseOutputThatIsAnInput(const std::string& cable_list_path) const;
  int Write(const Sheet& sheet, std::ostream& out, std::ostream& err) const;

  TitleBlock title_;
  std::string output_;
  std::string schedule_path_;
  std::string wireway_ = "conduit";
  std::string inside_size_;  // cables --fit: empty when not checked
  CLI::Option* date_ = nullptr;
  CLI::App* sheet_ = nullptr;
  CLI::App* conductors_ = nullptr;
  CLI::App* cables_ = nullptr;
};

}  // namespace calc
