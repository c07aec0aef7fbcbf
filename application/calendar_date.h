// Dates as the calculation sheet prints them, YYYY-MM-DD: checking a date the user
// gives, and today's date on this computer's clock and time zone.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// Whether the text is a date of the Gregorian calendar written YYYY-MM-DD (years 0001
// to 9999, leap years counted).
bool IsCalendarDate(std::string_view text);

// Today's date in the local time zone, YYYY-MM-DD.
std::string TodaysDate();

}  // namespace calc
