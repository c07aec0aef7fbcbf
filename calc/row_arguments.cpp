#include "calc/row_arguments.h"

namespace calc {

std::vector<sizing::RowTexts> SplitRows(const std::vector<std::string>& arguments, char mark,
                                        std::string_view form) {
  std::vector<sizing::RowTexts> rows;
  for (const std::string& argument : arguments) {
    const std::size_t at = argument.find(mark);
    if (at == std::string::npos) {
      throw UsageError("Unexpected argument '" + argument + "': a row is written " +
                       std::string(form));
    }
    const std::string_view text(argument);
    rows.push_back({text.substr(0, at), text.substr(at + 1)});
  }
  return rows;
}

}  // namespace calc
