/*
 * Writes a schedule's results as an .xlsx workbook in a file of its own memory. The constructor
 * opens a constant-memory workbook on that file, with a fixed creation time and one sheet. Each
 * Add call writes one row, header first, and caches one number format per format code. Finish,
 * called once after the last Add, freezes and filters the header row, closes the workbook, then
 * reads the file back and hands its bytes on in blocks.
 */
#include "application/results_workbook.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "application/whole_number_text.h"

#ifndef TUBORA_RELEASE_DAY
#error "TUBORA_RELEASE_DAY must give the day of this version's release, YYYY-MM-DD"
#endif

namespace calc {
namespace {

constexpr std::string_view kSheetName = "Results";
// Bytes read per pread in Finish: 65536.
constexpr std::size_t kBlock = std::size_t{1} << 16;

// The workbook's creation time: the day this version was released, the same for every
// workbook it writes.
std::time_t ReleaseDay() {
  constexpr std::string_view day = TUBORA_RELEASE_DAY;
  // Reads `length` decimal digits starting at `at`, left to right; the year sits at 0, the month
  // at 5 and the day at 8.
  const auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (day[i] - '0');
    return value;
  };
  const std::chrono::sys_days date{std::chrono::year(number(0, 4)) /
                                   static_cast<unsigned>(number(5, 2)) /
                                   static_cast<unsigned>(number(8, 2))};
  // Seconds from the epoch to midnight UTC at the start of that day.
  return static_cast<std::time_t>(date.time_since_epoch() / std::chrono::seconds(1));
}

[[noreturn]] void Fail(const std::string& what) { throw WorkbookWriteError(what); }

// Turns an errno value into its standard message text.
[[noreturn]] void FailSystem(int error) { Fail(std::generic_category().message(error)); }

}  // namespace

MemoryFile ResultsWorkbook::MakeMemory() {
  try {
    return MemoryFile("tubora-results.xlsx");
  } catch (const std::system_error& failure) {
    // A failure to make the memory file leaves as WorkbookWriteError, as every failure of this
    // class does.
    FailSystem(failure.code().value());
  }
}

ResultsWorkbook::ResultsWorkbook() : memory_(MakeMemory()) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // The library opens the file it writes by name.
  workbook_ = workbook_new_opt(memory_.Path().c_str(), &options);
  if (workbook_ == nullptr) Fail("the workbook cannot be started");
  lxw_doc_properties properties{};
  properties.created = ReleaseDay();
  workbook_set_properties(workbook_, &properties);
  sheet_ = workbook_add_worksheet(workbook_, std::string(kSheetName).c_str());
  if (sheet_ == nullptr) {
    lxw_workbook_free(workbook_);
    // Cleared so that the destructor does not free the workbook a second time.
    workbook_ = nullptr;
    Fail("the workbook's sheet cannot be added");
  }
}

ResultsWorkbook::~ResultsWorkbook() {
  // A workbook not finished is freed without being written.
  if (workbook_ != nullptr) lxw_workbook_free(workbook_);
}

lxw_format* ResultsWorkbook::FormatFor(const std::string& code) {
  // Each format code becomes one workbook format. Later cells with the same code reuse it, and the
  // workbook keeps them until it is closed.
  if (const auto known = formats_.find(code); known != formats_.end()) return known->second;
  lxw_format* format = workbook_add_format(workbook_);
  format_set_num_format(format, code.c_str());
  formats_.emplace(code, format);
  return format;
}

void ResultsWorkbook::Add(std::span<const WorkbookCell> cells) {
  // Checked before the row is written, so row_ never passes LXW_ROW_MAX.
  if (row_ >= LXW_ROW_MAX) {
    Fail("a worksheet holds " + WholeNumberText(std::size_t{LXW_ROW_MAX}) +
         " rows, the header row and a row for each run");
  }
  for (std::size_t column = 0; column < cells.size(); ++column) {
    const WorkbookCell& cell = cells[column];
    const auto col = static_cast<lxw_col_t>(column);
    lxw_error written = LXW_NO_ERROR;
    switch (cell.kind) {
      case WorkbookCellKind::kBlank:
        // A blank cell is left unwritten, but it still counts toward the row's width in columns_.
        continue;
      case WorkbookCellKind::kText:
        written = worksheet_write_string(sheet_, row_, col, cell.text.c_str(), nullptr);
        break;
      case WorkbookCellKind::kNumber:
        written =
            worksheet_write_number(sheet_, row_, col, cell.value, FormatFor(cell.number_format));
        break;
    }
    if (written != LXW_NO_ERROR) {
      // Row and column are shown counting from 1.
      Fail("row " + WholeNumberText(std::size_t{row_} + 1) + ", column " +
           WholeNumberText(column + 1) + ": " + lxw_strerror(written));
    }
  }
  // The widest row so far sets the autofilter's last column.
  columns_ = std::max(columns_, cells.size());
  ++row_;
}

void ResultsWorkbook::Finish(const std::function<void(std::string_view)>& write) {
  // Row 0, the header, is frozen, and the filter spans every row written.
  if (row_ > 0 && columns_ > 0) {
    worksheet_freeze_panes(sheet_, 1, 0);
    worksheet_autofilter(sheet_, 0, 0, row_ - 1, static_cast<lxw_col_t>(columns_ - 1));
  }
  lxw_workbook* workbook = workbook_;
  // Cleared before closing, so that the destructor leaves the workbook alone even when closing
  // fails.
  workbook_ = nullptr;  // closing frees it, whatever comes of it
  if (const lxw_error closed = workbook_close(workbook); closed != LXW_NO_ERROR) {
    Fail(lxw_strerror(closed));
  }
  std::string block(kBlock, '\0');
  for (off_t at = 0;;) {
    // pread at an explicit offset does not depend on the file position. An interrupted read is
    // retried, and a read of 0 bytes ends the loop.
    const ssize_t got = ::pread(memory_.Descriptor(), block.data(), block.size(), at);
    if (got < 0) {
      if (errno == EINTR) continue;
      FailSystem(errno);
    }
    if (got == 0) break;
    write(std::string_view(block.data(), static_cast<std::size_t>(got)));
    at += got;
  }
}

}  // namespace calc
