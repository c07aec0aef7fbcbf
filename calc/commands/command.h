// One command of tubora-calc as the dispatcher (command_line.cpp) sees it: its name and
// description, its options on the parser, and its run once the command line was parsed.
// Each command is a file of its own beside this one.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "calc/commands/common_options.h"
#include "sizing/cables.h"

namespace CLI {
class App;
}  // namespace CLI

namespace calc {

// What a command's run is handed: the options every command shares, the forms cable
// sizes may take (with the cable list, read whole before any run), and the streams.
struct CommandContext {
  const CommonOptions& common;
  const sizing::CableSizeForms& size_forms;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

class Command {
 public:
  virtual ~Command() = default;

  virtual std::string_view Name() const = 0;
  // The command's line in the program's --help.
  virtual std::string_view Description() const = 0;
  // Adds the command's options to `command`, the parser's subcommand of its name; those
  // of `common` that the command takes are bound to the values every command shares.
  virtual void AddOptions(CLI::App& command, CommonOptions& common) = 0;
  // After parsing, when the command is the one named: its run, which writes the answer
  // and gives the exit status. Throws UsageError (row_arguments.h) for a wrong command
  // line.
  virtual int Run(const CommandContext& context) const = 0;
};

}  // namespace calc
