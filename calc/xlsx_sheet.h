// One sheet of an .xlsx or .xlsm workbook, read as it streams: a second thread expands
// the sheet's part and parses it into batches of rows while the schedule is sized from
// the rows already read, so the reading and the sizing overlap and no more than a few
// batches of cells are held beside the expanded part. Each cell is given as it is
// stored (a text, shared or written inline, a number, shown as a date or a time or not,
// a boolean, an error value, a formula's stored result or its lack of one) for the
// core's one cell rule.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "application/sheet_rows.h"

namespace calc {

class XlsxSheet : public SheetRows {
 public:
  // Reads the sheet named `sheet_name`, or the first when it is empty, from a workbook
  // that CheckWorkbook let through; `bytes` must outlive the reader. When the workbook
  // cannot be read as a whole (before any row is given), Problem() says why.
  XlsxSheet(std::string_view bytes, const std::string& sheet_name);
  ~XlsxSheet() override;
  XlsxSheet(const XlsxSheet&) = delete;
  XlsxSheet& operator=(const XlsxSheet&) = delete;

  const std::string& Problem() const { return problem_; }
  bool Next(std::size_t& row_number, std::vector<Cell>& cells) override;
  std::string ReadProblem() const override { return read_problem_; }
  std::size_t UnreadRow() const override { return unread_row_; }

  struct Reading;

 private:
  bool GiveRow(std::size_t& row_number, std::vector<Cell>& cells);

  std::unique_ptr<Reading> reading_;
  std::string problem_;
  std::string read_problem_;
  std::size_t unread_row_ = 0;
};

}  // namespace calc
