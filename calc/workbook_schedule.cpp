/*
 * Connects a schedule file to a ScheduleReader. ReadTextOrWorkbook chooses between text and a
 * workbook sheet's rows, one of two lambdas builds the reader from that source, and the caller's
 * function runs on the reader. If the input is refused, an unreadable summary is returned in place
 * of any other summary.
 */
#include "calc/workbook_schedule.h"

#include "calc/workbook_input.h"

namespace calc {

ScheduleSummary WithScheduleReader(std::istream& input, const ScheduleOptions& options,
                                   const std::string& sheet_name,
                                   const std::function<ScheduleSummary(ScheduleReader&)>& use) {
  ScheduleSummary summary;
  const std::string refusal = ReadTextOrWorkbook(
      input, sheet_name,
      [&](std::istream& text) {
        ScheduleReader reader(text, options);
        summary = use(reader);
      },
      [&](SheetRows& rows) {
        ScheduleReader reader(rows, options);
        summary = use(reader);
      });
  // ReadTextOrWorkbook gives a refusal only before it calls either lambda, so in that case
  // `summary` is still default-constructed.
  return refusal.empty() ? summary : UnreadableSchedule(refusal);
}

ScheduleSummary RunScheduleInput(std::istream& input, std::ostream& output,
                                 const ScheduleOptions& options, const std::string& sheet_name) {
  return WithScheduleReader(input, options, sheet_name, [&](ScheduleReader& reader) {
    return RunSchedule(reader, output, options);
  });
}

}  // namespace calc
