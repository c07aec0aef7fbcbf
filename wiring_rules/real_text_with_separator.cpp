#include "wiring_rules/real_text_with_separator.h"

#include "numbers/decimal_separator.h"
#include "numbers/number_text.h"

namespace sizing {

// RealToText reads the process's separator; its text holds that character once at
// most, as the separator (a separator is no digit, sign or E), so swapping it is exact. Once
// RealToText takes the separator as an argument, this passes it through instead.
std::string RealToTextWith(Real value, char separator) {
  std::string text = RealToText(value);
  const char in_force = DecimalSeparator();
  if (in_force == separator) return text;
  for (char& c : text) {
    if (c == in_force) {
      c = separator;
      break;
    }
  }
  return text;
}

}  // namespace sizing
