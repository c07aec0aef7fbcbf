/*
 * Tells date-formatted numbers and error values apart for workbook readers, and turns a calendar
 * date into the spreadsheet day count. A format counts as a date or time when its built-in id says
 * so, or when a scan of its code finds a date or time letter outside quoted text, escapes and
 * brackets.
 */
#include "application/workbook_cell_kind.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace calc {
namespace {

constexpr std::array<std::string_view, 7> kErrorValues = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                                          "#NAME?", "#NUM!",   "#N/A"};

bool CodeShowsDateOrTime(std::string_view code) {
  if (code == "General" || code == "general") return false;
  bool quoted = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == '\\') {
      ++i;
    } else if (c == '[') {
      // A bracket holding only h, m or s letters, as in [h]:mm, is elapsed time; any other
      // bracket, as in [Red]0.00, is skipped to its close.
      const std::size_t close = code.find(']', i);
      const std::string_view inside = code.substr(i + 1, close - i - 1);
      if (inside.find_first_not_of("hHmMsS") == std::string_view::npos && !inside.empty()) {
        return true;
      }
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool NumberFormatShowsDateOrTime(std::size_t format_id, std::string_view code) {
  if ((format_id >= 14 && format_id <= 22) || (format_id >= 45 && format_id <= 47)) return true;
  return CodeShowsDateOrTime(code);
}

bool IsErrorValue(std::string_view text) {
  return std::find(kErrorValues.begin(), kErrorValues.end(), text) != kErrorValues.end();
}

double DaySerial(int year, int month, int day, int hour, int minute, double second) {
  using namespace std::chrono;
  // 1900-03-01 gives 2 + 31 + 28 = 61 days, and noon adds 0.5.
  const sys_days date{std::chrono::year(year) / month / day};
  const sys_days origin{std::chrono::year(1899) / 12 / 30};
  return static_cast<double>((date - origin).count()) +
         (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

}  // namespace calc
