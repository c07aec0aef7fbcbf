// One sheet of an .ods workbook read with liborcus, as the rows of cells the schedule
// reader takes: each cell's stored value, a formula's stored result, and whether a
// number is shown as a date or a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "application/sheet_rows.h"

namespace calc {

class OdsSheet : public SheetRows {
 public:
  // Reads the sheet named `sheet_name`, or the first when it is empty, from a workbook
  // that CheckWorkbook let through. When it cannot be read, Problem() says why.
  OdsSheet(std::string_view bytes, const std::string& sheet_name);
  ~OdsSheet() override;
  OdsSheet(const OdsSheet&) = delete;
  OdsSheet& operator=(const OdsSheet&) = delete;

  const std::string& Problem() const { return problem_; }
  bool Next(std::size_t& row_number, std::vector<Cell>& cells) override;

  struct Contents;

 private:
  std::unique_ptr<Contents> contents_;
  std::string problem_;
  std::size_t next_ = 0;
};

}  // namespace calc
