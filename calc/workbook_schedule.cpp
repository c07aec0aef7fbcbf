#include "calc/workbook_schedule.h"

#include <sstream>
#include <system_error>

#include "calc/workbook_archive.h"
#include "calc/workbook_sheet.h"

namespace calc {

ScheduleSummary WithScheduleReader(std::istream& input, const ScheduleOptions& options,
                                   const std::string& sheet_name,
                                   const std::function<ScheduleSummary(ScheduleReader&)>& use) {
  // Only a file that may be a workbook is read whole; CSV text streams as ever. Only
  // the reading is caught here: a failed write goes on to be told as one.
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
    return UnreadableSchedule(failure.code().message());
  }
  if (!may_be_workbook) {
    ScheduleReader reader(input, options);
    return use(reader);
  }
  const WorkbookCheck check = CheckWorkbook(bytes);
  if (check.kind == WorkbookKind::kNone) {
    std::istringstream text(bytes);
    ScheduleReader reader(text, options);
    return use(reader);
  }
  if (!check.refusal.empty()) return UnreadableSchedule(check.refusal);
  WorkbookSheet sheet(bytes, check.kind, sheet_name);
  if (!sheet.Problem().empty()) return UnreadableSchedule(sheet.Problem());
  ScheduleReader reader(sheet, options);
  return use(reader);
}

ScheduleSummary RunScheduleInput(std::istream& input, std::ostream& output,
                                 const ScheduleOptions& options, const std::string& sheet_name) {
  return WithScheduleReader(input, options, sheet_name, [&](ScheduleReader& reader) {
    return RunSchedule(reader, output, options);
  });
}

}  // namespace calc
