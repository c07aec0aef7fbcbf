#include "application/sheet_rows.h"

#include <algorithm>
#include <utility>

namespace calc {
namespace {

// `use_of` gives a column's use from its index.
template <typename UseOf>
bool NextRecord(SheetRows& rows, const UseOf& use_of, char separator, SheetRecord& into) {
  std::size_t row_number = 0;
  if (!rows.Next(row_number, into.cells)) return false;
  CsvRecord& record = into.record;
  record.field_count = into.cells.size();
  if (record.fields.size() < record.field_count) record.fields.resize(record.field_count);
  record.first_line = row_number;
  record.last_line = row_number;
  record.error.clear();
  into.cell_problem.clear();
  for (std::size_t column = 0; column < into.cells.size(); ++column) {
    const ColumnUse use = use_of(column);
    const Cell& cell = into.cells[column];
    CellReading reading = ReadCell(cell, use, {}, separator);
    // The reference is spelt only for a cell that fails: a sheet of numbers would
    // otherwise spell one for every cell it reads.
    if (!reading.problem.empty()) {
      reading = ReadCell(cell, use, CellReference(column, row_number), separator);
    }
    record.fields[column] = std::move(reading.text);
    if (into.cell_problem.empty()) into.cell_problem = std::move(reading.problem);
  }
  return true;
}

}  // namespace

bool NextSheetRecord(SheetRows& rows, std::size_t name_columns, char separator, SheetRecord& into) {
  return NextRecord(
      rows,
      [&](std::size_t column) {
        return column < name_columns ? ColumnUse::kName : ColumnUse::kNumber;
      },
      separator, into);
}

bool NextSheetRecord(SheetRows& rows, std::span<const ColumnUse> uses, char separator,
                     SheetRecord& into) {
  return NextRecord(
      rows, [&](std::size_t column) { return uses[std::min(column, uses.size() - 1)]; }, separator,
      into);
}

}  // namespace calc
