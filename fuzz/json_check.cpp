/*
 * Validates JSON by recursive descent over one string_view, with a single index at_ shared by all
 * the grammar functions. Each function starts at the current byte, advances at_ over what it
 * accepts, and returns false at the first byte that does not fit. WholeText asks for one value
 * with only JSON white space around it, and IsJsonText builds a fresh parser per call. Nesting is
 * bounded by a depth counter passed down through Value and Container. The raw bytes of each string
 * go to IsValidUtf8.
 */
#include "fuzz/json_check.h"

#include <cstdint>

namespace fuzz {
namespace {

class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : text_(text) {}

  bool WholeText() {
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    return at_ == text_.size();
  }

 private:
  // Value rejects a depth above this, so recursion stays bounded. The top value is at depth 0, so
  // 65 nested '[' pass and a 66th fails.
  static constexpr int kDeepest = 64;

  bool AtEnd() const { return at_ >= text_.size(); }
  char Current() const { return text_[at_]; }
  void SkipSpace() {
    while (!AtEnd() &&
           (Current() == ' ' || Current() == '\t' || Current() == '\n' || Current() == '\r')) {
      ++at_;
    }
  }
  bool Literal(std::string_view word) {
    // substr clamps at the end of the text, so a truncated "tru" just compares unequal.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool Digits() {
    const std::size_t start = at_;
    while (!AtEnd() && Current() >= '0' && Current() <= '9') ++at_;
    return at_ > start;
  }
  // After a leading '0' no more integer digits are taken, because JSON forbids leading zeros. For
  // "01", Number accepts "0" and WholeText then fails at the '1'.
  bool Number() {
    if (!AtEnd() && Current() == '-') ++at_;
    if (AtEnd()) return false;
    if (Current() == '0') {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    if (!AtEnd() && Current() == '.') {
      ++at_;
      if (!Digits()) return false;
    }
    if (!AtEnd() && (Current() == 'e' || Current() == 'E')) {
      ++at_;
      if (!AtEnd() && (Current() == '+' || Current() == '-')) ++at_;
      if (!Digits()) return false;
    }
    return true;
  }
  // This is called only with at_ on the opening quote. Escapes are checked for shape only, and the
  // UTF-8 check covers the raw bytes between the quotes.
  bool String() {
    ++at_;  // the opening quotation mark
    const std::size_t start = at_;
    while (!AtEnd()) {
      const auto c = static_cast<unsigned char>(Current());
      if (c == '"') {
        const bool valid = IsValidUtf8(text_.substr(start, at_ - start));
        ++at_;
        return valid;
      }
      // JSON requires control characters below 0x20 to be escaped inside strings.
      if (c < 0x20) return false;
      ++at_;
      if (c != '\\') continue;
      if (AtEnd()) return false;
      const char escaped = Current();
      ++at_;
      if (escaped == 'u') {
        // at_ advances after each hex digit, so it ends past all four.
        for (int i = 0; i < 4; ++i, ++at_) {
          if (AtEnd()) return false;
          const char h = Current();
          if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'))) {
            return false;
          }
        }
      } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }
  bool Value(int depth) {
    if (AtEnd() || depth > kDeepest) return false;
    switch (Current()) {
      case '{':
        return Container(depth, '}', true);
      case '[':
        return Container(depth, ']', false);
      case '"':
        return String();
      case 't':
        return Literal("true");
      case 'f':
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        return Number();
    }
  }
  // With members true, each element is a string, a colon and a value. A trailing comma, as in
  // "[1,]", fails because ']' falls through to Number.
  bool Container(int depth, char close, bool members) {
    ++at_;
    SkipSpace();
    if (!AtEnd() && Current() == close) {
      ++at_;
      return true;
    }
    while (true) {
      SkipSpace();
      if (members) {
        if (AtEnd() || Current() != '"' || !String()) return false;
        SkipSpace();
        if (AtEnd() || Current() != ':') return false;
        ++at_;
        SkipSpace();
      }
      if (!Value(depth + 1)) return false;
      SkipSpace();
      if (AtEnd()) return false;
      if (Current() == close) {
        ++at_;
        return true;
      }
      if (Current() != ',') return false;
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsJsonText(std::string_view text) { return JsonParser(text).WholeText(); }

// The lead byte's high bits give the sequence length, and each continuation byte adds six bits to
// value. A lone continuation byte, or a lead byte of 0xF8 or above, is rejected.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      value = lead & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    // The table is indexed by length to reject overlong forms. C0 80 decodes to 0, which is below
    // 0x80, so it fails; the same holds for the surrogate range and anything above U+10FFFF.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace fuzz
