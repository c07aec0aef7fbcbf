/*
 * Splits command-line row arguments at their row mark and evaluates a command-line run, turning a
 * fault in the rows or in the --fit inside size into a UsageError.
 */
#include "calc/row_arguments.h"

#include "application/row_marks.h"
#include "numbers/errors.h"
#include "wiring_rules/wireway_fit.h"

namespace calc {

std::vector<sizing::RowTexts> SplitRows(const std::vector<std::string>& arguments, char mark,
                                        std::string_view form) {
  std::vector<sizing::RowTexts> rows;
  for (const std::string& argument : arguments) {
    // A count or number never holds the mark, a size may: a list entry's name (@A:B).
    const std::size_t at = argument.rfind(mark);
    if (at == std::string::npos) {
      throw UsageError("Unexpected argument '" + argument + "': a row is written " +
                       std::string(form));
    }
    const std::string_view text(argument);
    // For "2.5=4" the row is "2.5" and "4"; an argument that ends in the mark gives an empty
    // second text.
    rows.push_back({text.substr(0, at), text.substr(at + 1)});
  }
  return rows;
}

std::vector<sizing::RowTexts> ConductorArguments(const std::vector<std::string>& arguments) {
  return SplitRows(arguments, kConductorRowMark, "SIZE=COUNT, such as 2.5=4");
}

std::vector<sizing::RowTexts> CableArguments(const std::vector<std::string>& arguments) {
  return SplitRows(arguments, kCableRowMark, "SIZE:NUMBER, such as 4.5:3");
}

void EvaluateCommandLineRun(const RunRequest& request, RunResult& result) {
  Evaluate(request, result);
  // A fault in the rows keeps the message as it stands, while a fault in the inside size is
  // prefixed with the option that gave it.
  switch (result.entry_at_fault) {
    case EntryAtFault::kRows:
      throw UsageError(result.message);
    case EntryAtFault::kInsideSize:
      throw UsageError("--fit: " + result.message);
    case EntryAtFault::kNone:
      break;
  }
}

std::string InsideSizeProblem(const std::string& inside_size, sizing::NumberFormat format) {
  try {
    // Only whether InsideSizeOf throws matters; its result is discarded, and an empty string means
    // the size is usable.
    sizing::InsideSizeOf(inside_size, format);
    return {};
  } catch (const sizing::Exception& unusable) {
    return unusable.Message();
  }
}

}  // namespace calc
