// A workbook's sheet given as a list of rows of cells, for the readers of sheets.
#pragma once

#include <cstddef>
#include <string>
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

// The rows, and then, when `problem` is given, a sheet that could not be read past them:
// the problem found in row `unread_row`.
class ListedRows : public SheetRows {
 public:
  explicit ListedRows(std::vector<Row> rows, std::string problem = {}, std::size_t unread_row = 0)
      : rows_(std::move(rows)), problem_(std::move(problem)), unread_row_(unread_row) {}
  bool Next(std::size_t& row_number, std::vector<Cell>& cells) override {
    if (next_ == rows_.size()) return false;
    row_number = rows_[next_].number;
    cells = rows_[next_].cells;
    ++next_;
    return true;
  }
  std::string ReadProblem() const override {
    return next_ == rows_.size() ? problem_ : std::string();
  }
  std::size_t UnreadRow() const override { return unread_row_; }

 private:
  std::vector<Row> rows_;
  std::string problem_;
  std::size_t unread_row_;
  std::size_t next_ = 0;
};

}  // namespace calc
