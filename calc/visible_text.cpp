/*
 * Copies text into a string with line breaks, tabs, other control bytes, C1 controls and bytes
 * that begin no sequence written as escapes, so each character that reaches the output can be
 * seen. Anything else is copied whole, in the lengths that Utf8SequenceLength measures.
 */
#include "calc/visible_text.h"

#include "calc/utf8.h"

namespace calc {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Writes `digits` hex digits, most significant first: 0x1F with 2 digits shifts by 4 and then 0,
// giving "1F".
void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace

void AppendVisible(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    const std::size_t length = Utf8SequenceLength(text);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F || length == 0) {
      AppendHex(out, "\\x", c, 2);
    } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      AppendHex(out, "\\u", static_cast<unsigned char>(text[1]), 4);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
      continue;
    }
    // A byte that begins no sequence is skipped alone, so the loop always moves forward.
    text.remove_prefix(length == 0 ? 1 : length);
  }
}

}  // namespace calc
