// The words of the web app's calculator form that hold a value: a cable row's field
// names for its number, a count field's name, a listed cable gone from the list, the
// fill limit's mark and the choice of the browser's decimal symbol.
#include "application/calculator_page_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace calc {
namespace {

TEST(CalculatorPageTexts, EachFieldOfACableRowIsNamedWithTheRowsNumber) {
  struct Case {
    std::size_t row;
    CableRowNames names;
  };
  const Case cases[] = {
      {1,
       {"row 1", "size given as, row 1", "cable size, row 1", "cable from my cables, row 1",
        "number of cables, row 1"}},
      {12,
       {"row 12", "size given as, row 12", "cable size, row 12", "cable from my cables, row 12",
        "number of cables, row 12"}},
  };
  for (const Case& c : cases) {
    const CableRowNames names = CableRowNamesOf(c.row);
    EXPECT_EQ(names.row, c.names.row);
    EXPECT_EQ(names.given_as, c.names.given_as);
    EXPECT_EQ(names.size, c.names.size);
    EXPECT_EQ(names.entry, c.names.entry);
    EXPECT_EQ(names.number, c.names.number);
  }
}

TEST(CalculatorPageTexts, WordsPutTheirValueInItsPlace) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {NotListedChoiceText("SWA 4 3c"), "SWA 4 3c (not in your list)"},
      {CountFieldName("2,5 mm²"), "count of 2,5 mm² conductors"},
      {FillLimitMark(40), "limit 40 %"},
      {FillLimitMark(100), "limit 100 %"},
      {BrowserSymbolChoice(","), "as the browser's language (,)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace calc
