/*
 * Runs tubora-calc from its arguments to an exit status. The parser gets the program's common
 * options and one subcommand per Command. Each command binds its own options into its fields and
 * the shared ones into a single CommonOptions. After parsing, the number format is fixed once and
 * the cable list named by --cables is read whole; any problem with it ends with
 * kExitCableListRefused before a command runs. Otherwise the named command runs with a
 * CommandContext. CLI11's help, version and error exits become its texts or a usage message with
 * the help, and a WriteError from anywhere becomes kExitOutputFailed.
 */
#include "calc/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <sstream>
#include <string_view>
#include <system_error>

#include "application/cable_list_file.h"
#include "application/checked_output.h"
#include "calc/commands/command.h"
#include "calc/commands/common_options.h"
#include "calc/exit_status.h"
#include "calc/file_descriptor_buffer.h"
#include "calc/input_files.h"
#include "calc/row_arguments.h"
#include "calc/workbook_input.h"
#include "numbers/number_format.h"
#include "wiring_rules/error_text.h"

#ifndef TUBORA_VERSION
#error "TUBORA_VERSION must name the product's version"
#endif

namespace calc {
namespace {

// Printed after the program's help, and so also after every usage message, which repeats the whole
// help.
constexpr std::string_view kFooter =
    "Numbers are read and written with the decimal symbol of the user's locale unless\n"
    "--decimal-separator names one. Exit status: 0 answered (nothing to size included),\n"
    "1 a run failed (unreadable text or overflow), 2 wrong command line, 3 too many\n"
    "conductors for any conduit (the cable method applies), 4 the schedule cannot be read,\n"
    "5 the answer could not be written, 6 the cable list cannot be used (no run is made).";

// The user's cable list, CSV or the first sheet of a workbook, read whole before any
// run; the problem is empty when it was.
CableListReading CableListOf(const std::string& path, sizing::NumberFormat format) {
  const InputFile file(path);
  // A list that cannot be opened is refused with the system's text for the stored error number,
  // and no reading is tried.
  if (!file.IsOpen()) {
    CableListReading refused;
    refused.problem = sizing::FailureMessageText("Cannot open the cable list '" + path + "': " +
                                                 std::generic_category().message(file.OpenError()));
    return refused;
  }
  FileDescriptorInput buffer(file.Descriptor());
  std::istream input(&buffer);
  CableListReading reading;
  // ReadTextOrWorkbook picks the reader: the first callback gets CSV text, the second the rows of
  // a workbook's sheet, and either one replaces reading whole, problem included.
  const std::string refusal = ReadTextOrWorkbook(
      input, "", [&](std::istream& text) { reading = ReadCableList(text, format); },
      [&](SheetRows& rows) { reading = ReadCableList(rows, format); });
  // A refusal of the file itself replaces whatever problem the reader left.
  if (!refusal.empty()) {
    reading.problem = sizing::FailureMessageText("The cable list cannot be read: " + refusal);
  }
  return reading;
}

// What CLI11 writes for --help, --version and its own errors, written as checked as
// the answers are.
int ExitByParser(const CLI::App& app, const CLI::Error& reason, std::ostream& out,
                 std::ostream& err) {
  // CLI11 writes into these buffers first, so its text reaches the real streams through the
  // checked writers and a failed write surfaces as WriteError in RunCommandLine.
  std::ostringstream out_text;
  std::ostringstream err_text;
  // The status is CLI11's own for the reason, 0 for a help or version request.
  const int status = app.exit(reason, out_text, err_text);
  WriteText(out, out_text.str());
  FinishOutput(out);
  TellUser(err, err_text.str());
  return status;
}

// The program's own options, shared by every command, and its help texts.
void SetUpProgram(CLI::App& app, CommonOptions& common) {
  app.set_help_flag("--help", "Print this help and exit");
  app.set_version_flag("--version", std::string("tubora-calc ") + TUBORA_VERSION);
  // Exactly one command must be named, so after a successful parse get_subcommands().front() in
  // RunCommand exists.
  app.require_subcommand(1);
  app.footer(std::string(kFooter));
  // The shared options also belong to the program itself and are bound to the same CommonOptions
  // as each command's copy, so they may come before or after the command's name.
  AddCommonOptions(app, common);
}

// The one format of the whole command line, taken once.
sizing::NumberFormat NumberFormatOf(const CommonOptions& settings,
                                    const DecimalSymbolSource& system_decimal_symbol) {
  // The validator of --decimal-separator lets through only one character, so front() is the whole
  // separator. The system's symbol is asked for only when none is given.
  return {settings.decimal_separator.empty()
              ? sizing::DecimalSeparatorFromSymbol(system_decimal_symbol())
              : settings.decimal_separator.front()};
}

// The command the parser found: the program takes exactly one.
const Command& Named(std::span<const std::unique_ptr<Command>> commands, const std::string& name) {
  // Each subcommand was added under a command's Name, so the name the parser found has a match
  // among these commands.
  return **std::ranges::find_if(
      commands, [&](const std::unique_ptr<Command>& command) { return command->Name() == name; });
}

int RunCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, const DecimalSymbolSource& system_decimal_symbol) {
  CommonOptions settings;
  CLI::App app("Wireway sizing for electrical conductors and cables by SANS 10142-1.",
               "tubora-calc");
  SetUpProgram(app, settings);
  // This order is the order of the commands in --help. The commands must outlive parsing, because
  // the parser keeps the addresses of their fields.
  const std::array<std::unique_ptr<Command>, 4> commands{NewConductorsCommand(), NewCablesCommand(),
                                                         NewScheduleCommand(), NewSheetCommand()};
  for (const std::unique_ptr<Command>& command : commands) {
    command->AddOptions(
        *app.add_subcommand(std::string(command->Name()), std::string(command->Description())),
        settings);
  }

  // Any wrong command line gets the same answer: the reason, a blank line, the whole help, and
  // kExitUsage.
  const auto usage = [&](std::string_view problem) {
    TellUser(err, sizing::FailureMessageText(problem) + "\n\n" + app.help());
    return kExitUsage;
  };
  try {
    app.parse(argc, argv);
    const sizing::NumberFormat number_format = NumberFormatOf(settings, system_decimal_symbol);
    // The cable list is read whole before any run, whatever the command.
    CableListReading cable_list;
    // An empty path means no list: cable_list stays default and size_forms gets a null list
    // pointer.
    if (!settings.cable_list_path.empty()) {
      cable_list = CableListOf(settings.cable_list_path, number_format);
      if (!cable_list.problem.empty()) {
        TellUser(err, cable_list.problem + '\n');
        return kExitCableListRefused;
      }
    }
    // The pointer is into cable_list, which lives until the command's Run has returned.
    const sizing::CableSizeForms size_forms{settings.cable_list_path.empty() ? nullptr
                                                                             : &cable_list.list};
    return Named(commands, app.get_subcommands().front()->get_name())
        .Run({.common = settings,
              .size_forms = size_forms,
              .number_format = number_format,
              .in = in,
              .out = out,
              .err = err});
  } catch (const CLI::CallForHelp& help) {
    // In CLI11 the help and version requests derive from CLI::ParseError, so they must be caught
    // before it to print their texts instead of a usage message.
    return ExitByParser(app, help, out, err);
  } catch (const CLI::CallForAllHelp& help) {
    return ExitByParser(app, help, out, err);
  } catch (const CLI::CallForVersion& version) {
    return ExitByParser(app, version, out, err);
  } catch (const CLI::ParseError& wrong) {
    return usage(wrong.what());
  } catch (const UsageError& wrong) {
    // Thrown by a command's Run for a combination the parser cannot check, such as --draw without
    // --fit.
    return usage(wrong.what());
  }
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, const DecimalSymbolSource& system_decimal_symbol) {
  try {
    // WriteError is caught outside RunCommand, so a failed write of help, a usage message or a
    // command's answer all end in kExitOutputFailed.
    return RunCommand(argc, argv, in, out, err, system_decimal_symbol);
  } catch (const WriteError& failure) {
    TellUser(
        err,
        sizing::FailureMessageText("Cannot write the results: " + failure.code().message()) + '\n');
    return kExitOutputFailed;
  }
}

}  // namespace calc
