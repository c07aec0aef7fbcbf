// How a workbook's stored cell is told apart before the cell rule reads it: which
// number formats show a number as a date or a time, which stored texts are a formula's
// error value, and the day count a spreadsheet keeps for a date. The same for every
// front, whatever library reads the workbook.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

// Whether a cell's number format shows a date or a time: one of the built-in Office
// Open XML formats 14 to 22 and 45 to 47, or a format code with a day, month, year,
// hour or second outside quoted text, escapes and bracketed colours or locales ("[h]"
// is a time). `code` is empty for a built-in format given by its number alone.
bool NumberFormatShowsDateOrTime(std::size_t format_id, std::string_view code);

// Whether a formula's stored text result is an error value such as #DIV/0!.
bool IsErrorValue(std::string_view text);

// Days since 1899-12-30, the day a spreadsheet's dates count from, with the time of day
// as the fraction.
double DaySerial(int year, int month, int day, int hour, int minute, double second);

}  // namespace calc
