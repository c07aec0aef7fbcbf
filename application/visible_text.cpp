/*
 * Copies text one valid sequence or one byte at a time, writing escapes in place of controls,
 * invalid bytes and reordering controls. Utf8SequenceLength decides how far each step goes. A
 * valid sequence is copied or escaped whole, and an invalid byte is escaped and skipped on its
 * own.
 */
#include "application/visible_text.h"

#include "application/utf8.h"

namespace calc {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
  out += prefix;
  // Writes the given number of hex digits, highest first: 0x1B with two digits gives 1B.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// The code point of a three-byte UTF-8 sequence.
unsigned CodePointOfThree(std::string_view bytes) {
  return (static_cast<unsigned char>(bytes[0]) & 0x0Fu) << 12 |
         (static_cast<unsigned char>(bytes[1]) & 0x3Fu) << 6 |
         (static_cast<unsigned char>(bytes[2]) & 0x3Fu);
}

// LRE RLE PDF LRO RLO and LRI RLI FSI PDI.
bool IsReorderingControl(unsigned code_point) {
  return (code_point >= 0x202A && code_point <= 0x202E) ||
         (code_point >= 0x2066 && code_point <= 0x2069);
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
    } else if (length == 3 && IsReorderingControl(CodePointOfThree(text))) {
      AppendHex(out, "\\u", CodePointOfThree(text), 4);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
      continue;
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
}

}  // namespace calc
