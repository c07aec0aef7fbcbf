// A schedule file as tubora-calc is given it: CSV text, or an .xlsx, .xlsm or .ods
// workbook told apart by its bytes, whose sheet is read in place of the text.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "application/schedule.h"

namespace calc {

// Runs the schedule that `input` holds: a workbook's sheet named `sheet_name` (the first
// when empty), or else the CSV text as it is. A workbook refused or unreadable as a whole
// gives an unreadable summary and no output.
ScheduleSummary RunScheduleInput(std::istream& input, std::ostream& output,
                                 const ScheduleOptions& options, const std::string& sheet_name,
                                 char separator);

}  // namespace calc
