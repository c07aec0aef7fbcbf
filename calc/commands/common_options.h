// The options that every command of tubora-calc takes, declared once: --format,
// --explain, --decimal-separator and --cables. The program takes them before the
// command's name too; both places set the same values.
#pragma once

#include <string>
#include <string_view>

#include "application/result_format.h"

namespace CLI {
class App;
}  // namespace CLI

namespace calc {

struct CommonOptions {
  std::string format;  // empty: the command's own default
  bool explain = false;
  std::string decimal_separator;  // empty: the user's decimal symbol
  std::string cable_list_path;    // empty: no list
};

// Whether a command takes --format: a sheet is always a PDF.
enum class FormatOption { kTaken, kNotTaken };

void AddCommonOptions(CLI::App& command, CommonOptions& options,
                      FormatOption format = FormatOption::kTaken);

// The --format of a schedule's results as a workbook, which only `schedule --output`
// writes.
inline constexpr std::string_view kWorkbookFormat = "xlsx";

// The output format that --format names, or `fallback`, the command's own default, when
// none was given. Throws UsageError for the workbook format, which no stream takes.
OutputFormat FormatOf(const std::string& name, OutputFormat fallback);

}  // namespace calc
