// The one rule that turns a workbook's cell into the text the schedule's rules read, as
// if the user had typed what the spreadsheet shows: a number with at most 15 significant
// digits, TRUE or FALSE, a formula's stored result; and the cells that hold nothing the
// rules can read, told with their reference and what to do. Pure: no library, no locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

enum class CellKind {
  kEmpty,
  kText,
  kNumber,
  kBoolean,
  // An error value such as #DIV/0!, kept as its text.
  kError,
  // A formula whose result was never stored (a workbook written by a program that does
  // not calculate).
  kFormulaWithoutResult,
  // A number shown as a date or a time.
  kDateOrTime,
};

// A cell as the workbook stores it. A formula with a stored result is that result's
// kind. `text` is a text cell's text or an error value's name; `number` the value of a
// number, date or time cell; `boolean` a boolean cell's value.
struct Cell {
  CellKind kind = CellKind::kEmpty;
  std::string_view text = {};
  double number = 0.0;
  bool boolean = false;
};

// Whether a column is read as a number (a size, a count, a number of cables), where a
// date or a time is a mistake, or as a name.
enum class ColumnUse { kName, kNumber };

// The reference of a cell as spreadsheets write it: column 0 of row 14 is "A14",
// column 27 "AB14".
std::string CellReference(std::size_t column, std::size_t row);

// The largest sheet spreadsheets make: 1,048,576 rows of 16,384 columns (A to XFD).
inline constexpr std::size_t kSheetRows = 1'048'576;
inline constexpr std::size_t kSheetColumns = 16'384;

// A cell's place as a reference gives it: the column from 0, the row from 1.
struct CellPlace {
  std::size_t column = 0;
  std::size_t row = 0;
};

// Reads a reference as workbooks write it ("D14", "$D$14"), within the largest sheet;
// false when the text is none.
bool ReadCellReference(std::string_view reference, CellPlace& place);

// A number as a spreadsheet shows it in its general format: the shortest decimal that
// reads back as the same double, rounded to 15 significant digits half away from zero
// (as LibreOffice does), with no trailing zeros; plain
// from 1E-5 to below 1E15, otherwise one digit before the separator and the exponent
// with its sign and at least two digits ("1.5E+15", "2E-06"). Zero is "0"; the value
// must be finite.
std::string SpreadsheetNumberText(double value, char separator);

// The text of a cell, or why the cell cannot be read (with its reference) as
// `problem`; exactly one of the two is set.
struct CellReading {
  std::string text = {};
  std::string problem = {};
};

// Reads the cell at `reference` ("D14") of a column of the given use.
CellReading ReadCell(const Cell& cell, ColumnUse use, std::string_view reference, char separator);

}  // namespace calc
