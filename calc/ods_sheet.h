// One sheet of an .xlsx, .xlsm or .ods workbook read with liborcus, as the rows of cells
// the schedule reader takes: each cell's stored value, a formula's stored result, and
// whether a number is shown as a date or a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "application/sheet_rows.h"
#include "calc/workbook_archive.h"

namespace calc {

class WorkbookSheet : public SheetRows {
 public:
  // Reads the sheet named `sheet_name`, or the first when it is empty, from a workbook
  // that CheckWorkbook let through. When it cannot be read, Problem() says why.
  WorkbookSheet(std::string_view bytes, WorkbookKind kind, const std::string& sheet_name);
  ~WorkbookSheet() override;
  WorkbookSheet(const WorkbookSheet&) = delete;
  WorkbookSheet& operator=(const WorkbookSheet&) = delete;

  const std::string& Problem() const { return problem_; }
  bool Next(std::size_t& row_number, std::vector<Cell>& cells) override;

  struct Contents;

 private:
  std::unique_ptr<Contents> contents_;
  std::string problem_;
  std::size_t next_ = 0;
};

}  // namespace calc
