// A workbook's sheet given as a list of rows of cells, for the readers of sheets.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "application/sheet_rows.h"

namespace calc {

inline Cell Text(const char* text) { return {.kind = CellKind::kText, .text = text}; }
inline Cell Number(double number) { return {.kind = CellKind::kNumber, .number = number}; }
inline Cell Empty() { return {}; }

struct Row {
  std::size_t number;
  std::vector<Cell> cells;
};

class ListedRows : public SheetRows {
 public:
  explicit ListedRows(std::vector<Row> rows) : rows_(std::move(rows)) {}
  bool Next(std::size_t& row_number, std::vector<Cell>& cells) override {
    if (next_ == rows_.size()) return false;
    row_number = rows_[next_].number;
    cells = rows_[next_].cells;
    ++next_;
    return true;
  }

 private:
  std::vector<Row> rows_;
  std::size_t next_ = 0;
};

}  // namespace calc
