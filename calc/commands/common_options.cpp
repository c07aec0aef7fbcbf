/*
 * Declares the options every command shares on one parser command, each bound to a field of the
 * CommonOptions passed in, so the program's copy and the command's copy fill the same struct. The
 * separator is checked while parsing, and the format's name is turned into an OutputFormat only
 * when a command runs.
 */
#include "calc/commands/common_options.h"

#include <CLI/CLI.hpp>
#include <string_view>
#include <vector>

#include "calc/row_arguments.h"

namespace calc {
namespace {

// One character that cannot be mistaken for a digit, a sign, an exponent or the row
// marks: any ASCII punctuation but "+", "-", ":" and "=".
std::string SeparatorProblem(const std::string& value) {
  // Worked cases: "," passes; "5" and "e" are a digit and a letter; "-" is reserved; "::" has two
  // characters; a space or control character is not above ' '; and a multibyte UTF-8 symbol is
  // longer than one byte.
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

}  // namespace

void AddCommonOptions(CLI::App& command, CommonOptions& options, FormatOption format) {
  // A command built with kNotTaken has no --format, so its CommonOptions::format stays empty.
  if (format == FormatOption::kTaken) {
    command
        .add_option("--format", options.format,
                    "text (the default; csv for a schedule), csv, json, or xlsx for a\n"
                    "schedule's results written with --output")
        ->check(CLI::IsMember(
            std::vector<std::string>{"text", "csv", "json", std::string(kWorkbookFormat)}))
        ->option_text("text|csv|json|xlsx");
  }
  command.add_flag("--explain", options.explain, "Also show how the answer came about, row by row");
  command
      .add_option("--decimal-separator", options.decimal_separator,
                  "Read and write numbers with this decimal separator")
      ->check(CLI::Validator([](std::string& value) { return SeparatorProblem(value); }, ""))
      ->option_text("CHAR");
  command
      .add_option("--cables", options.cable_list_path,
                  "Your cable list (CSV name,diameter[,note], or a workbook: .xlsx,\n"
                  ".xlsm or .ods) for sizes written @NAME")
      ->option_text("FILE");
}

OutputFormat FormatOf(const std::string& name, OutputFormat fallback) {
  if (name == "text") return OutputFormat::kText;
  if (name == "csv") return OutputFormat::kCsv;
  if (name == "json") return OutputFormat::kJson;
  // The parser accepts xlsx for every command, but only schedule handles it, before it ever calls
  // FormatOf, so here it is a usage error.
  if (name == kWorkbookFormat) {
    throw UsageError(
        "--format xlsx writes the results of a schedule: tubora-calc schedule "
        "--output FILE.xlsx SCHEDULE");
  }
  // Reached for an empty name. The parser's IsMember check lets no other unknown name through.
  return fallback;
}

}  // namespace calc
