/*
 * Builds the calculator form's texts from a row number, a label, a fill limit or a separator,
 * writing numbers with WholeNumberText.
 */
#include "application/calculator_page_texts.h"

#include "application/whole_number_text.h"

namespace calc {

std::string NotListedChoiceText(std::string_view name) {
  return std::string(name) + " (not in your list)";
}

// Every name but the first ends in "row N", so a screen reader can tell which row a field belongs
// to.
CableRowNames CableRowNamesOf(std::size_t row) {
  const std::string of_row = "row " + WholeNumberText(row);
  return {of_row, "size given as, " + of_row, "cable size, " + of_row,
          "cable from my cables, " + of_row, "number of cables, " + of_row};
}

std::string CountFieldName(std::string_view label) {
  return "count of " + std::string(label) + " conductors";
}

std::string FillLimitMark(int fill_limit) { return "limit " + WholeNumberText(fill_limit) + " %"; }

std::string BrowserSymbolChoice(std::string_view separator) {
  return "as the browser's language (" + std::string(separator) + ')';
}

}  // namespace calc
