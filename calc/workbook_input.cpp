#include "calc/workbook_input.h"

#include <sstream>
#include <system_error>

#include "calc/ods_sheet.h"
#include "calc/workbook_archive.h"
#include "calc/xlsx_sheet.h"

namespace calc {

std::string ReadTextOrWorkbook(std::istream& input, const std::string& sheet_name,
                               const std::function<void(std::istream&)>& text,
                               const std::function<void(SheetRows&)>& sheet) {
  // Only a file that may be a workbook is read whole; text streams as ever. Only the
  // reading is caught here: a failed write goes on to be told as one.
  bool may_be_workbook = false;
  std::string bytes;
  try {
    may_be_workbook = MayBeWorkbook(input.rdbuf()->sgetc());
    if (may_be_workbook) {
      char block[1 << 16];
      std::streamsize got = 0;
      while ((got = input.rdbuf()->sgetn(block, sizeof block)) > 0) {
        bytes.append(block, static_cast<std::size_t>(got));
      }
    }
  } catch (const std::system_error& failure) {
    return failure.code().message();
  }
  if (!may_be_workbook) {
    text(input);
    return {};
  }
  const WorkbookCheck check = CheckWorkbook(bytes);
  if (check.kind == WorkbookKind::kNone) {
    std::istringstream read_whole(bytes);
    text(read_whole);
    return {};
  }
  if (!check.refusal.empty()) return check.refusal;
  if (check.kind == WorkbookKind::kOpenDocument) {
    OdsSheet rows(bytes, sheet_name);
    if (!rows.Problem().empty()) return rows.Problem();
    sheet(rows);
    return {};
  }
  XlsxSheet rows(bytes, sheet_name);
  if (!rows.Problem().empty()) return rows.Problem();
  sheet(rows);
  return {};
}

}  // namespace calc
