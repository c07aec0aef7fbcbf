#include "numbers/decimal_separator.h"

namespace sizing {
namespace {
// Written only by the one thread that runs the program's events, between events.
char current_separator = '.';
}  // namespace

char DecimalSeparator() { return current_separator; }

void SetDecimalSeparator(char separator) { current_separator = separator; }

char DecimalSeparatorFromSymbol(std::string_view symbol) {
  if (symbol.size() == 1 && static_cast<unsigned char>(symbol[0]) < 0x80) return symbol[0];
  return '.';
}

std::string WithDecimalSeparator(std::string_view table_text) {
  std::string text(table_text);
  for (char& c : text) {
    if (c == '.') c = current_separator;
  }
  return text;
}

std::string WithPointSeparator(std::string_view text) {
  std::string point_text(text);
  for (char& c : point_text) {
    if (c == current_separator) c = '.';
  }
  return point_text;
}

}  // namespace sizing
