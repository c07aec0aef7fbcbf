// One command of tubora-calc as the dispatcher (command_line.cpp) sees it: its name and
// description, its options on the parser, and its run once the command line was parsed;
// and the program's commands, each in a file of its own beside this one.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string_view>

#include "calc/commands/common_options.h"
#include "numbers/number_format.h"
#include "wiring_rules/cables.h"

namespace CLI {
class App;
}  // namespace CLI

namespace calc {

// What a command's run is handed: the options every command shares, the forms cable
// sizes may take (with the cable list, read whole before any run), the number format
// every number is read and written in (of --decimal-separator, or else of the user's
// decimal symbol), and the streams.
struct CommandContext {
  const CommonOptions& common;
  const sizing::CableSizeForms& size_forms;
  sizing::NumberFormat number_format;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

class Command {
 public:
  // `description` is the command's line in the program's --help.
  Command(std::string_view name, std::string_view description)
      : name_(name), description_(description) {}
  virtual ~Command() = default;
  // The parser keeps the addresses of the options' values.
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  std::string_view Name() const { return name_; }
  std::string_view Description() const { return description_; }
  // Adds the command's options to `command`, the parser's subcommand of its name; those
  // of `common` that the command takes are bound to the values every command shares.
  virtual void AddOptions(CLI::App& command, CommonOptions& common) = 0;
  // After parsing, when the command is the one named: its run, which writes the answer
  // and gives the exit status. Throws UsageError (row_arguments.h) for a wrong command
  // line.
  virtual int Run(const CommandContext& context) const = 0;

 private:
  std::string_view name_;
  std::string_view description_;
};

// The commands, in the order of the program's --help.
std::unique_ptr<Command> NewConductorsCommand();
std::unique_ptr<Command> NewCablesCommand();
std::unique_ptr<Command> NewScheduleCommand();
std::unique_ptr<Command> NewSheetCommand();

}  // namespace calc
