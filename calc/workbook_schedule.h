// A schedule file as tubora-calc is given it: CSV text, or an .xlsx, .xlsm or .ods
// workbook told apart by its bytes, whose sheet is read in place of the text.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "application/schedule.h"

namespace calc {

// Calls `use` with a reader of the schedule that `input` holds: a workbook's sheet named
// `sheet_name` (the first when empty), or else the CSV text as it is, and gives back its
// summary. A workbook refused or unreadable as a whole gives an unreadable summary, and
// `use` is not called.
ScheduleSummary WithScheduleReader(std::istream& input, const ScheduleOptions& options,
                                   const std::string& sheet_name,
                                   const std::function<ScheduleSummary(ScheduleReader&)>& use);

// Runs the schedule that `input` holds: a workbook's sheet named `sheet_name` (the first
// when empty), or else the CSV text as it is. A workbook refused or unreadable as a whole
// gives an unreadable summary and no output.
ScheduleSummary RunScheduleInput(std::istream& input, std::ostream& output,
                                 const ScheduleOptions& options, const std::string& sheet_name);

}  // namespace calc
