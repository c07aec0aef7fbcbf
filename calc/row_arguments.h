// The rows of a single run as command-line arguments (SIZE=COUNT, SIZE:NUMBER), its
// evaluation, and the error of a command line that the parser accepts but that names no
// valid run.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "application/run.h"

namespace calc {

// Such as an argument without its row mark or a conductor size the table does not have.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits each argument at its last row mark; throws UsageError naming the argument
// and the row's form (such as "SIZE=COUNT, such as 2.5=4") when it has none. The rows
// point into the arguments.
std::vector<sizing::RowTexts> SplitRows(const std::vector<std::string>& arguments, char mark,
                                        std::string_view form);

// The rows of a conductors run (SIZE=COUNT) and of a cables run (SIZE:NUMBER).
std::vector<sizing::RowTexts> ConductorArguments(const std::vector<std::string>& arguments);
std::vector<sizing::RowTexts> CableArguments(const std::vector<std::string>& arguments);

// Evaluates a run that the command line writes. Throws UsageError when it is written
// wrongly there: a conductor size the table does not have or one given twice, or an
// inside size of --fit that cannot be used (naming the option).
void EvaluateCommandLineRun(const RunRequest& request, RunResult& result);

// Why the text is no usable inside size in the format, as the sizing rules word it;
// empty when it is one.
std::string InsideSizeProblem(const std::string& inside_size, sizing::NumberFormat format);

}  // namespace calc
