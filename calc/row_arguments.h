// The rows of a single run as command-line arguments (SIZE=COUNT, SIZE:NUMBER), and the
// error of a command line that the parser accepts but that names no valid run.
#pragma once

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

// Splits each argument at its first row mark; throws UsageError naming the argument
// and the row's form (such as "SIZE=COUNT, such as 2.5=4") when it has none. The rows
// point into the arguments.
std::vector<sizing::RowTexts> SplitRows(const std::vector<std::string>& arguments, char mark,
                                        std::string_view form);

}  // namespace calc
