// The rows of a single run as command-line arguments (SIZE=COUNT, SIZE:NUMBER) and the
// inside size of its fit check, and the
// error of a command line that the parser accepts but that names no valid run.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run.h"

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

// The conductor table's rows for a conductors run's entries; throws UsageError for a
// size the table does not have or one given twice.
ConductorRowSet ConductorTableRows(std::span<const sizing::RowTexts> entries);

// The inside size of a cable run's --fit ("17", "50x50") made ready for the check;
// throws UsageError naming the option when it is no usable inside size.
InsideCheck FitOption(const std::string& inside_size);

// Why the text is no usable inside size, as the sizing rules word it; empty when it is
// one.
std::string InsideSizeProblem(const std::string& inside_size);

}  // namespace calc
