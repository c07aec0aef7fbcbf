#include "calc/command_line.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "calc/cable_list_file.h"
#include "calc/cable_run_options.h"
#include "calc/checked_output.h"
#include "calc/decimal_text.h"
#include "calc/exit_status.h"
#include "calc/file_descriptor_buffer.h"
#include "calc/input_files.h"
#include "calc/result_format.h"
#include "calc/row_arguments.h"
#include "calc/run.h"
#include "calc/run_status.h"
#include "calc/schedule.h"
#include "calc/sheet_command.h"
#include "sizing/decimal_separator.h"
#include "sizing/error_text.h"

#ifndef TUBORA_VERSION
#error "TUBORA_VERSION must name the product's version"
#endif

namespace calc {
namespace {

constexpr std::string_view kFooter =
    "Numbers are read and written with the decimal symbol of the user's locale unless\n"
    "--decimal-separator names one. Exit status: 0 answered (nothing to size included),\n"
    "1 a run failed (unreadable text or overflow), 2 wrong command line, 3 too many\n"
    "conductors for any conduit (the cable method applies), 4 the schedule cannot be read,\n"
    "5 the answer could not be written, 6 the cable list cannot be used (no run is made).";

struct Settings {
  std::string format;  // empty: the command's own default
  bool explain = false;
  std::string decimal_separator;  // empty: the user's decimal symbol
  std::string wireway = "conduit";
  std::string schedule_path;
  std::string cable_list_path;  // empty: no list
  std::string inside_size;      // cables --fit: empty when not checked
  bool fit = false;             // schedule --fit
};

// One character that cannot be mistaken for a digit, a sign, an exponent or the row
// marks: any ASCII punctuation but "+", "-", ":" and "=".
std::string SeparatorProblem(const std::string& value) {
  const std::string_view reserved = "+-:=";
  const bool punctuation =
      value.size() == 1 && value[0] > ' ' && value[0] < 0x7F &&
      !((value[0] >= '0' && value[0] <= '9') || (value[0] >= 'A' && value[0] <= 'Z') ||
        (value[0] >= 'a' && value[0] <= 'z')) &&
      reserved.find(value[0]) == std::string_view::npos;
  return punctuation ? std::string()
                     : "the decimal separator must be one punctuation character such as . or ,"
                       " (not + - : =)";
}

void AddCommonOptions(CLI::App& command, Settings& settings, bool with_format = true) {
  if (with_format) {
    command
        .add_option("--format", settings.format,
                    "text (the default; csv for a schedule), csv or json")
        ->check(CLI::IsMember({"text", "csv", "json"}))
        ->option_text("text|csv|json");
  }
  command.add_flag("--explain", settings.explain,
                   "Also show how the answer came about, row by row");
  command
      .add_option("--decimal-separator", settings.decimal_separator,
                  "Read and write numbers with this decimal separator")
      ->check(CLI::Validator([](std::string& value) { return SeparatorProblem(value); }, ""))
      ->option_text("CHAR");
  command
      .add_option("--cables", settings.cable_list_path,
                  "Your cable list (CSV name,diameter[,note]) for sizes written @NAME")
      ->option_text("FILE");
}

OutputFormat FormatOf(const std::string& name, OutputFormat fallback) {
  if (name == "text") return OutputFormat::kText;
  if (name == "csv") return OutputFormat::kCsv;
  if (name == "json") return OutputFormat::kJson;
  return fallback;
}

int Answer(const RunResult& result, const RunLabel& label, OutputFormat format, bool explain,
           std::ostream& out, std::ostream& err, bool with_fit = false) {
  std::string text;
  switch (format) {
    case OutputFormat::kText:
      AppendTextAnswer(text, result, explain);
      break;
    case OutputFormat::kCsv:
      AppendCsvHeader(text, explain, with_fit);
      AppendCsvRecord(text, label.id, result, explain, with_fit);
      break;
    case OutputFormat::kJson:
      AppendJsonRecord(text, label, result, explain);
      break;
  }
  WriteText(out, text);
  FinishOutput(out);
  return RunStatus(result, err);
}

// The user's cable list, read whole before any run; the problem is empty when it was.
CableListReading CableListOf(const std::string& path) {
  const InputFile file(path);
  if (!file.IsOpen()) {
    CableListReading refused;
    refused.problem = sizing::FailureMessageText("Cannot open the cable list '" + path + "': " +
                                                 std::generic_category().message(file.OpenError()));
    return refused;
  }
  FileDescriptorInput buffer(file.Descriptor());
  std::istream input(&buffer);
  return ReadCableList(input);
}

// The exit status of a schedule sized, with the failed runs and those that do not fit told.
int ScheduleStatus(const ScheduleSummary& summary, std::ostream& err) {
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
    const std::string failed = "Failed runs: " + DecimalText(summary.failed_runs) + " of " +
                               DecimalText(summary.runs) + UnansweredText(summary.unanswered_lines);
    return FailedScheduleStatus(failed, summary, err);
  }
  return kExitAnswered;
}

int Schedule(const Settings& settings, const sizing::CableList* cable_list, std::istream& in,
             std::ostream& out, std::ostream& err) {
  const ScheduleOptions options{.format = FormatOf(settings.format, OutputFormat::kCsv),
                                .explain = settings.explain,
                                .fit = settings.fit,
                                .cable_list = cable_list};
  return ReadSchedule(settings.schedule_path, in, err, [&](std::istream& schedule) {
    return ScheduleStatus(RunSchedule(schedule, out, options), err);
  });
}

// What CLI11 writes for --help, --version and its own errors, written as checked as
// the answers are.
int ExitByParser(const CLI::App& app, const CLI::Error& reason, std::ostream& out,
                 std::ostream& err) {
  std::ostringstream out_text;
  std::ostringstream err_text;
  const int status = app.exit(reason, out_text, err_text);
  WriteText(out, out_text.str());
  FinishOutput(out);
  TellUser(err, err_text.str());
  return status;
}

// The program's own options, shared by every command, and its help texts.
void SetUpProgram(CLI::App& app, Settings& settings) {
  app.set_help_flag("--help", "Print this help and exit");
  app.set_version_flag("--version", std::string("tubora-calc ") + TUBORA_VERSION);
  app.require_subcommand(1);
  app.footer(std::string(kFooter));
  AddCommonOptions(app, settings);
}

CLI::App& AddConductorsCommand(CLI::App& app, Settings& settings) {
  CLI::App& conductors = *app.add_subcommand(
      "conductors", "Conduit for single-core conductors: arguments SIZE=COUNT, such as 2.5=4 4=2");
  AddCommonOptions(conductors, settings);
  conductors.allow_extras();
  conductors.footer(
      "SIZE is a conductor size of the table (1 1.5 2.5 4 6 10 16 25 35 50 70), COUNT\n"
      "the number of conductors of that size (empty counts as 0). Exit status 3: no\n"
      "conduit of the table takes them, the cable method applies.");
  return conductors;
}

CLI::App& AddCablesCommand(CLI::App& app, Settings& settings) {
  CLI::App& cables = *app.add_subcommand(
      "cables", "Wireway for cables: arguments SIZE:NUMBER, such as 10:2 4.5:3");
  AddCommonOptions(cables, settings);
  AddCableRunOptions(cables, settings.wireway, settings.inside_size);
  cables.allow_extras();
  cables.footer(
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
      "  tubora-calc cables --wireway trunking --fit 50x50 d17.02:3    (or --fit 17: round)");
  return cables;
}

CLI::App& AddScheduleCommand(CLI::App& app, Settings& settings) {
  CLI::App& schedule = *app.add_subcommand(
      "schedule", "Every run of a cable schedule (CSV, header id,mode,wireway,...)");
  AddCommonOptions(schedule, settings);
  schedule.add_option("FILE", settings.schedule_path, "The schedule, or - for standard input")
      ->required();
  schedule.footer(
      "A cable run's wireway column may hold the kind, a blank and the inside size to\n"
      "check (trunking 50x50, conduit 17); its sizes take the forms of the cables\n"
      "command (d17.02, @SWA 4 3c). Example: tubora-calc schedule --fit runs.csv");
  schedule.add_flag("--fit", settings.fit,
                    "Check each cable run whose wireway column gives an inside size\n"
                    "(trunking 50x50, conduit 17): adds the columns inside,fill,fits,room");
  return schedule;
}

void UseDecimalSeparator(const Settings& settings,
                         const DecimalSymbolSource& system_decimal_symbol) {
  sizing::SetDecimalSeparator(settings.decimal_separator.empty()
                                  ? sizing::DecimalSeparatorFromSymbol(system_decimal_symbol())
                                  : settings.decimal_separator.front());
}

int RunConductors(const std::vector<std::string>& arguments, const Settings& settings,
                  std::ostream& out, std::ostream& err) {
  const std::vector<sizing::RowTexts> entries = ConductorArguments(arguments);
  RunResult result;
  EvaluateCommandLineRun({.mode = Mode::kConductors, .rows = entries, .explain = settings.explain},
                         result);
  return Answer(result, {.mode = ModeName(Mode::kConductors), .wireway = "conduit"},
                FormatOf(settings.format, OutputFormat::kText), settings.explain, out, err);
}

int RunCables(const std::vector<std::string>& arguments, const Settings& settings,
              const sizing::CableSizeForms& size_forms, std::ostream& out, std::ostream& err) {
  const std::vector<sizing::RowTexts> rows = CableArguments(arguments);
  const InsideSizeGiven inside = InsideSizeGiven::OfText(settings.inside_size);
  RunResult result;
  EvaluateCommandLineRun({.mode = Mode::kCables,
                          .wireway_kind = WirewayKindOf(settings.wireway),
                          .inside = inside,
                          .rows = rows,
                          .size_forms = &size_forms,
                          .explain = settings.explain},
                         result);
  return Answer(result, {.mode = ModeName(Mode::kCables), .wireway = settings.wireway},
                FormatOf(settings.format, OutputFormat::kText), settings.explain, out, err,
                inside.Given());
}

int RunCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, const DecimalSymbolSource& system_decimal_symbol) {
  Settings settings;
  CLI::App app("Wireway sizing for electrical conductors and cables by SANS 10142-1.",
               "tubora-calc");
  SetUpProgram(app, settings);
  const CLI::App& conductors = AddConductorsCommand(app, settings);
  const CLI::App& cables = AddCablesCommand(app, settings);
  const CLI::App& schedule = AddScheduleCommand(app, settings);
  SheetCommand sheet(app, [&](CLI::App& command) { AddCommonOptions(command, settings, false); });

  const auto usage = [&](std::string_view problem) {
    TellUser(err, sizing::FailureMessageText(problem) + "\n\n" + app.help());
    return kExitUsage;
  };
  try {
    app.parse(argc, argv);
    UseDecimalSeparator(settings, system_decimal_symbol);
    // The cable list is read whole before any run, whatever the command.
    CableListReading cable_list;
    if (!settings.cable_list_path.empty()) {
      cable_list = CableListOf(settings.cable_list_path);
      if (!cable_list.problem.empty()) {
        TellUser(err, cable_list.problem + '\n');
        return kExitCableListRefused;
      }
    }
    const sizing::CableSizeForms size_forms{settings.cable_list_path.empty() ? nullptr
                                                                             : &cable_list.list};
    if (schedule.parsed()) return Schedule(settings, size_forms.list, in, out, err);
    if (sheet.Parsed()) {
      if (!settings.format.empty()) {
        throw UsageError("A sheet is written as PDF: --format does not apply");
      }
      return sheet.Run(settings.explain, size_forms, settings.cable_list_path, in, out, err);
    }
    if (conductors.parsed()) return RunConductors(conductors.remaining(), settings, out, err);
    return RunCables(cables.remaining(), settings, size_forms, out, err);
  } catch (const CLI::CallForHelp& help) {
    return ExitByParser(app, help, out, err);
  } catch (const CLI::CallForAllHelp& help) {
    return ExitByParser(app, help, out, err);
  } catch (const CLI::CallForVersion& version) {
    return ExitByParser(app, version, out, err);
  } catch (const CLI::ParseError& wrong) {
    return usage(wrong.what());
  } catch (const UsageError& wrong) {
    return usage(wrong.what());
  }
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, const DecimalSymbolSource& system_decimal_symbol) {
  try {
    return RunCommand(argc, argv, in, out, err, system_decimal_symbol);
  } catch (const WriteError& failure) {
    TellUser(
        err,
        sizing::FailureMessageText("Cannot write the results: " + failure.code().message()) + '\n');
    return kExitOutputFailed;
  }
}

}  // namespace calc
