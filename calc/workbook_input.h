// A file the user gives tubora-calc, a schedule or a cable list, as CSV text or as an
// .xlsx, .xlsm or .ods workbook told apart by its bytes: the text goes on as it is, a
// workbook's sheet is read in its place, and a workbook refused or unreadable as a
// whole is told in words that end the caller's message.
#pragma once

#include <functional>
#include <istream>
#include <string>

#include "application/sheet_rows.h"

namespace calc {

// Calls `text` with the input when it is text, or `sheet` with the rows of the sheet
// named `sheet_name` (the first when empty) when it is a workbook. Gives back why
// neither was called: the input could not be read, or the workbook is refused or has
// no such sheet; empty when one was.
std::string ReadTextOrWorkbook(std::istream& input, const std::string& sheet_name,
                               const std::function<void(std::istream&)>& text,
                               const std::function<void(SheetRows&)>& sheet);

}  // namespace calc
