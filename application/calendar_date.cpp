/*
 * Checks dates written YYYY-MM-DD and writes today's date in that form. IsCalendarDate checks the
 * fixed layout first, then the digits, then the day against its month's length, adding February's
 * leap day. TodaysDate reads the local clock and pads each part with zeros.
 */
#include "application/calendar_date.h"

#include <array>
#include <ctime>

namespace calc {
namespace {

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The Gregorian rule: 2024 and 2000 are leap years, but 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The number in digits only, or -1.
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    // A sign or a space gives -1, which IsCalendarDate then rejects, because every part must be at
    // least 1.
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

void AppendDigits(std::string& out, int value, int width) {
  std::string digits(static_cast<std::size_t>(width), '0');
  // Digits are filled from the right and any beyond `width` are dropped: 7 with width 2 gives
  // "07".
  for (int i = width - 1; i >= 0; --i, value /= 10) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  }
  out += digits;
}

}  // namespace

bool IsCalendarDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  const int year = DigitsValue(text.substr(0, 4));
  const int month = DigitsValue(text.substr(5, 2));
  const int day = DigitsValue(text.substr(8, 2));
  // Year 0000 is refused, and months outside 1 to 12 are refused before they index kDaysInMonth.
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  const int days =
      kDaysInMonth[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= days;
}

std::string TodaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
  localtime_r(&now, &local);
  std::string date;
  AppendDigits(date, local.tm_year + 1900, 4);
  date += '-';
  AppendDigits(date, local.tm_mon + 1, 2);
  date += '-';
  AppendDigits(date, local.tm_mday, 2);
  return date;
}

}  // namespace calc
