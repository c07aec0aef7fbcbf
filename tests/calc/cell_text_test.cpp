/*
 * Checks the cell helpers for workbook sheets. SpreadsheetNumberText writes a double the way a
 * spreadsheet shows it. CellReference and ReadCellReference turn a zero-based column and a
 * one-based row into a reference such as D14 and back. ReadCell gives a cell's text for the use of
 * its column, or the reason the cell cannot be used, naming the reference it is given.
 */
#include "application/cell_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace calc {
namespace {

// A value, the decimal symbol to write it with, and the text expected.
struct NumberCase {
  double value;
  char separator;
  const char* shown;
};

TEST(SpreadsheetNumberText, ShowsTheDigitsASpreadsheetShows) {
  // At most 15 significant digits are kept, so 2/3 gives 0.666666666666667. Plain notation runs
  // from 1E-5 to below 1E15, and an exponent otherwise shows its sign and at least two digits. The
  // bound is checked after rounding: 999999999999999.9 rounds to 1E15 and so takes the exponent
  // form. Negative zero shows as 0.
  const NumberCase cases[] = {
      // The stored binary value's noise beyond 15 digits goes.
      {16.100000000000001, '.', "16.1"},
      {16.100000000000001, ',', "16,1"},
      {0.1 + 0.2, '.', "0.3"},
      {2.0 / 3.0, '.', "0.666666666666667"},
      {1.0 / 3.0, ',', "0,333333333333333"},
      {-2.5, '.', "-2.5"},
      {-0.0, '.', "0"},
      {150.0, '.', "150"},
      {1234.5, ',', "1234,5"},
      // An exact tie at the sixteenth digit rounds away from zero, not to even.
      {123456789012344.5, '.', "123456789012345"},
      {123456789012345.5, '.', "123456789012346"},
      {-123456789012344.5, '.', "-123456789012345"},
      // The shortest digits that read back decide, as in LibreOffice, though the stored
      // binary value 8.62690363243509494... lies below the tie.
      {8.626903632435095, '.', "8.6269036324351"},
      // Plain from 1E-5 to below 1E15, judged after the rounding.
      {0.00001, '.', "0.00001"},
      {0.0000123456, '.', "0.0000123456"},
      {0.000001, '.', "1E-06"},
      {0.0000099999999999999999, '.', "0.00001"},
      {999999999999999.0, '.', "999999999999999"},
      {999999999999999.9, '.', "1E+15"},
      {1e15, '.', "1E+15"},
      {1.5e15, ',', "1,5E+15"},
      {-2.25e-7, '.', "-2.25E-07"},
      {1.5e300, '.', "1.5E+300"},
      {std::numeric_limits<double>::max(), '.', "1.79769313486232E+308"},
      // The least subnormal: its shortest digits that read back are one.
      {std::numeric_limits<double>::denorm_min(), '.', "5E-324"},
      {3 * std::numeric_limits<double>::denorm_min(), '.', "1.5E-323"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(SpreadsheetNumberText(c.value, c.separator), c.shown) << c.shown;
  }
}

// Columns count from 0: 25 is Z and 26 is AA. With 26 one-letter and 676 two-letter names, indices
// 0 to 701 end at ZZ, so 702 is AAA. XFD1048576 is the last cell, as the refused XFE1 and A1048577
// show. Each case is also read back.
TEST(CellReference, WritesColumnLettersThenRow) {
  const struct {
    std::size_t column;
    std::size_t row;
    const char* reference;
  } cases[] = {
      {0, 1, "A1"},     {3, 14, "D14"},  {25, 2, "Z2"},    {26, 2, "AA2"},
      {27, 14, "AB14"}, {701, 1, "ZZ1"}, {702, 1, "AAA1"}, {16383, 1048576, "XFD1048576"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellReference(c.column, c.row), c.reference);
    CellPlace place;
    ASSERT_TRUE(ReadCellReference(c.reference, place)) << c.reference;
    EXPECT_EQ(place.column, c.column) << c.reference;
    EXPECT_EQ(place.row, c.row) << c.reference;
  }
}

// A single $ may stand before the column and before the row. Lower-case letters, row 0, ranges,
// signs, trailing blanks and doubled $ are refused.
TEST(ReadCellReference, TakesDollarsAndRefusesWhatIsNoCellOfTheSheet) {
  CellPlace place;
  ASSERT_TRUE(ReadCellReference("$D$14", place));
  EXPECT_EQ(place.column, 3U);
  EXPECT_EQ(place.row, 14U);
  for (const char* none :
       {"", "D", "14", "D0", "d14", "D14:E15", "XFE1", "A1048577", "A-1", "A1 ", "$$A1", "A$$1"}) {
    EXPECT_FALSE(ReadCellReference(none, place)) << none;
  }
}

// A cell, the use of its column, and the text and problem expected; an empty problem means the
// cell reads.
struct ReadCase {
  Cell cell;
  ColumnUse use;
  const char* text;
  const char* problem;
};

// Text cells keep their blanks. Numbers and dates in a name column are written with the ',' passed
// in, and booleans as TRUE or FALSE. In a number column a date is refused. Each problem names the
// reference given to ReadCell.
TEST(ReadCell, GivesTheTextOrWhyTheCellCannotBeRead) {
  const ReadCase cases[] = {
      {{.kind = CellKind::kEmpty}, ColumnUse::kNumber, "", ""},
      {{.kind = CellKind::kText, .text = " 2.5 "}, ColumnUse::kNumber, " 2.5 ", ""},
      {{.kind = CellKind::kNumber, .number = 2.5}, ColumnUse::kNumber, "2,5", ""},
      {{.kind = CellKind::kBoolean, .boolean = true}, ColumnUse::kName, "TRUE", ""},
      {{.kind = CellKind::kBoolean, .boolean = false}, ColumnUse::kName, "FALSE", ""},
      // A date as an id is the number the date is stored as.
      {{.kind = CellKind::kDateOrTime, .number = 45413.5}, ColumnUse::kName, "45413,5", ""},
      {{.kind = CellKind::kDateOrTime, .number = 45413.0},
       ColumnUse::kNumber,
       "",
       "D14 holds a date or a time where a number belongs: format it as a number in a "
       "spreadsheet program and save the workbook"},
      {{.kind = CellKind::kError, .text = "#DIV/0!"},
       ColumnUse::kName,
       "",
       "D14 holds the error value #DIV/0!: correct its formula in a spreadsheet program and "
       "save the workbook"},
      {{.kind = CellKind::kFormulaWithoutResult},
       ColumnUse::kNumber,
       "",
       "D14 holds a formula with no stored result: open and save the workbook in a "
       "spreadsheet program"},
      {{.kind = CellKind::kNumber, .number = std::numeric_limits<double>::infinity()},
       ColumnUse::kNumber,
       "",
       "D14 holds no finite number"},
  };
  for (const ReadCase& c : cases) {
    const CellReading reading = ReadCell(c.cell, c.use, "D14", ',');
    EXPECT_EQ(reading.text, c.text) << c.problem;
    EXPECT_EQ(reading.problem, c.problem) << c.text;
  }
}

}  // namespace
}  // namespace calc
