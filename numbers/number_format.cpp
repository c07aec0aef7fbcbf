/*
 * Maps a user's decimal symbol to a one-byte separator, and swaps that separator with "." in
 * decimal texts byte by byte, in either direction.
 */
#include "numbers/number_format.h"

namespace sizing {

char DecimalSeparatorFromSymbol(std::string_view symbol) {
  if (symbol.size() == 1 && static_cast<unsigned char>(symbol[0]) < 0x80) return symbol[0];
  return '.';
}

std::string WithDecimalSeparator(std::string_view table_text, NumberFormat format) {
  std::string text(table_text);
  for (char& c : text) {
    // Every "." is replaced, not only the first; under the default "." format the text comes back
    // unchanged.
    if (c == '.') c = format.decimal_separator;
  }
  return text;
}

std::string WithPointSeparator(std::string_view text, NumberFormat format) {
  std::string point_text(text);
  for (char& c : point_text) {
    if (c == format.decimal_separator) c = '.';
  }
  return point_text;
}

}  // namespace sizing
