/*
 * Reads and writes the kept list's JSON text: JsonReader steps through the text with a single
 * position, each step reporting whether it matched, and KeptCablesFromJson drives it through an
 * outer array of three-string arrays, rejecting anything else. AppendKeptCableJson writes one
 * entry in the same form.
 */
#include "web/bridge/kept_cables_json.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "application/json_text.h"
#include "application/utf8.h"

namespace web {
namespace {

constexpr std::array<std::pair<char, char>, 8> kEscapes = {{{'"', '"'},
                                                            {'\\', '\\'},
                                                            {'/', '/'},
                                                            {'b', '\b'},
                                                            {'f', '\f'},
                                                            {'n', '\n'},
                                                            {'r', '\r'},
                                                            {'t', '\t'}}};

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Reads the JSON text from the start; every reading step says whether it could.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Takes the character, after any blanks, when it comes next.
  bool Take(char wanted) {
    SkipBlanks();
    if (at_ == text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

  bool AtEnd() {
    SkipBlanks();
    return at_ == text_.size();
  }

  // A string literal, its escapes undone, as UTF-8. A lone surrogate becomes U+FFFD.
  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      const char next = text_[at_++];
      if (next == '"') return out;
      // Raw control characters are not allowed inside a JSON string.
      if (static_cast<unsigned char>(next) < 0x20) return std::nullopt;
      if (next != '\\') {
        out += next;
        continue;
      }
      // A backslash as the last character leaves the string unended.
      if (at_ == text_.size()) return std::nullopt;
      const char escape = text_[at_++];
      if (escape == 'u') {
        const std::optional<char32_t> code = CodePoint();
        if (!code) return std::nullopt;
        calc::AppendUtf8(out, *code);
        continue;
      }
      const auto* known = std::find_if(kEscapes.begin(), kEscapes.end(),
                                       [escape](const auto& pair) { return pair.first == escape; });
      if (known == kEscapes.end()) return std::nullopt;
      out += known->second;
    }
    // The text ended before the closing quote.
    return std::nullopt;
  }

 private:
  // Only the four JSON whitespace characters count as blanks.
  void SkipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  std::optional<char32_t> Hex4() {
    // Fewer than four characters left fails before any is read.
    if (text_.size() - at_ < 4) return std::nullopt;
    char32_t unit = 0;
    for (int digit = 0; digit < 4; ++digit) {
      const char hex = text_[at_++];
      unit <<= 4;
      if (hex >= '0' && hex <= '9')
        unit |= static_cast<char32_t>(hex - '0');
      else if (hex >= 'a' && hex <= 'f')
        unit |= static_cast<char32_t>(hex - 'a' + 10);
      else if (hex >= 'A' && hex <= 'F')
        unit |= static_cast<char32_t>(hex - 'A' + 10);
      else
        return std::nullopt;
    }
    return unit;
  }

  // The code point of a \u escape (its "\u" taken), with the low half of a pair.
  std::optional<char32_t> CodePoint() {
    const std::optional<char32_t> unit = Hex4();
    if (!unit) return std::nullopt;
    // A low half with no high half before it is a lone surrogate.
    if (IsLowSurrogate(*unit)) return U'\uFFFD';
    if (!IsHighSurrogate(*unit)) return unit;
    // Kept so that a high half not followed by a valid low half can back up, leaving what follows
    // to be read as ordinary text.
    const std::size_t after_high = at_;
    if (text_.substr(at_, 2) == "\\u") {
      at_ += 2;
      const std::optional<char32_t> low = Hex4();
      if (low && IsLowSurrogate(*low)) return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
    }
    at_ = after_high;
    return U'\uFFFD';
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// One entry's three texts, its "[" taken.
bool ReadEntry(JsonReader& reader, KeptCable& cable) {
  // Reads name, diameter and note in that order, with a comma before each but the first.
  for (std::string* text : {&cable.name, &cable.diameter, &cable.note}) {
    if (text != &cable.name && !reader.Take(',')) return false;
    std::optional<std::string> value = reader.String();
    if (!value) return false;
    *text = std::move(*value);
  }
  // An entry with more than three strings fails here.
  return reader.Take(']');
}

}  // namespace

std::optional<std::vector<KeptCable>> KeptCablesFromJson(std::string_view text) {
  JsonReader reader(text);
  std::vector<KeptCable> kept;
  if (!reader.Take('[')) return std::nullopt;
  // An empty outer array gives no entries; otherwise entries follow one another, separated by
  // commas.
  if (!reader.Take(']')) {
    do {
      // emplace_back adds the entry before it is read; on failure the whole result is dropped
      // anyway.
      if (!reader.Take('[') || !ReadEntry(reader, kept.emplace_back())) return std::nullopt;
    } while (reader.Take(','));
    if (!reader.Take(']')) return std::nullopt;
  }
  // Anything after the outer array, blanks aside, rejects the whole text.
  if (!reader.AtEnd()) return std::nullopt;
  return kept;
}

// Writes the entry as an array of three JSON strings, with no blanks between them.
void AppendKeptCableJson(std::string& out, std::string_view name, std::string_view diameter,
                         std::string_view note) {
  out += '[';
  calc::AppendJsonString(out, name);
  out += ',';
  calc::AppendJsonString(out, diameter);
  out += ',';
  calc::AppendJsonString(out, note);
  out += ']';
}

}  // namespace web
