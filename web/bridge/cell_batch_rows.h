// A workbook's sheet as the page hands it over: its rows of raw cells in batches of
// flat arrays (one copy each across to the core, where a cell at a time would cost a
// call each), read as the rows the schedule reader takes. Plain C++ without the
// browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "application/sheet_rows.h"

namespace web {

// Rows of cells: `layout` holds for each row its number (from 1) and its count of
// cells, then for each cell its kind (calc::CellKind's value) and where its text lies in
// `text` (start and length in bytes); `numbers` one value for each cell (a number's
// value, 1 or 0 for a boolean).
struct CellBatch {
  std::vector<std::uint32_t> layout;
  std::vector<double> numbers;
  std::string text;
};

// Fills the next batch; false after the last.
using ReadBatch = std::function<bool(CellBatch&)>;

class CellBatchRows final : public calc::SheetRows {
 public:
  explicit CellBatchRows(ReadBatch read_batch) : read_batch_(std::move(read_batch)) {}
  // A batch that does not hold whole rows as described ends the sheet.
  bool Next(std::size_t& row_number, std::vector<calc::Cell>& cells) override;

 private:
  ReadBatch read_batch_;
  CellBatch batch_;
  std::size_t at_ = 0;    // into the layout
  std::size_t cell_ = 0;  // into the numbers
};

}  // namespace web
