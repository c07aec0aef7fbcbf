// A schedule's results written as an .xlsx workbook with libxlsxwriter: one sheet
// "Results", its header row frozen and filtered, the cells as result_cells.h decides
// them. The rows stream to the library's temporary files as they come (its constant
// memory mode), so that memory stays the same however many runs the schedule holds.
// The workbook is written into memory of its own, not into the target: the caller hands
// its bytes on only once every row has been written (a ReplacingFile or standard
// output), so no half workbook is ever left anywhere. Its time stamps are fixed, so the
// same results give the same bytes.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "application/memory_file.h"
#include "application/result_cells.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace calc {

// Why the workbook could not be made, in words that follow "Cannot write the results".
class WorkbookWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ResultsWorkbook final : public WorkbookRows {
 public:
  // Throws WorkbookWriteError.
  ResultsWorkbook();
  ~ResultsWorkbook() override;
  ResultsWorkbook(const ResultsWorkbook&) = delete;
  ResultsWorkbook& operator=(const ResultsWorkbook&) = delete;

  // The next row, the header row first. Throws WorkbookWriteError (a text too long for
  // a cell, more rows than a sheet holds).
  void Add(std::span<const WorkbookCell> cells) override;
  // Finishes the workbook and hands its bytes to `write` in blocks. Throws
  // WorkbookWriteError, and what `write` throws.
  void Finish(const std::function<void(std::string_view)>& write);

 private:
  // Throws WorkbookWriteError.
  static MemoryFile MakeMemory();
  lxw_format* FormatFor(const std::string& code);

  MemoryFile memory_;  // the library writes the workbook into it
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::map<std::string, lxw_format*, std::less<>> formats_;
  unsigned row_ = 0;
  std::size_t columns_ = 0;
};

}  // namespace calc
