// A workbook's sheet as the schedule reader takes it: its rows of cells in order, each
// turned into a record of texts by the one cell rule, keeping the sheet's own row number
// and the first cell that cannot be read. The reading of the workbook file itself is the
// front's.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "application/cell_text.h"
#include "application/csv.h"

namespace calc {

// The rows of one sheet, top to bottom, as a workbook library gives them.
class SheetRows {
 public:
  virtual ~SheetRows() = default;
  // The next row that holds a cell: its number (from 1) and its cells from column A on,
  // an empty cell where the row has none. The cells' texts stay valid until the next
  // call. False after the last row.
  virtual bool Next(std::size_t& row_number, std::vector<Cell>& cells) = 0;
  // Why the rows ended before the sheet's end, in words that end a message ("the
  // workbook cannot be read: ..."), when a front reads the sheet as it streams and
  // finds a fault after giving rows; empty when the sheet was read to its end.
  virtual std::string ReadProblem() const { return {}; }
  // The row that could not be read (from 1), when there is a read problem.
  virtual std::size_t UnreadRow() const { return 0; }
};

// A sheet row as a record: one field per cell (the row's number as its first and last
// line), and the first cell that cannot be read, in words naming it ("D14 holds ...").
struct SheetRecord {
  CsvRecord record;
  std::string cell_problem;
  std::vector<Cell> cells;  // the buffer the row is read into

  bool IsBlank() const { return cell_problem.empty() && IsBlankRecord(record); }
};

// Reads the next row of the sheet into `into`, the first `name_columns` columns read as
// names and the others as numbers; false after the last row.
bool NextSheetRecord(SheetRows& rows, std::size_t name_columns, char separator, SheetRecord& into);
// The same with each column's use given: `uses[i]` for column i, the last of them for
// every column after (`uses` not empty).
bool NextSheetRecord(SheetRows& rows, std::span<const ColumnUse> uses, char separator,
                     SheetRecord& into);

}  // namespace calc
