/*
 * Decides whether a cable list name can be used and when two names count as one. Spaces at either
 * end are dropped and A to Z are compared without their case, and the hash does the same, so the
 * two agree. A name is refused when it is blank, holds a control byte or a C1 pair, or starts like
 * a spreadsheet formula.
 */
#include "wiring_rules/cable_name.h"

#include <cstdint>

#include "wiring_rules/ascii_case.h"

namespace sizing {
namespace {

// Tab and carriage return are here for StartsLikeFormula's other callers; in a name they are
// refused earlier as control characters.
constexpr std::string_view kFormulaMarks = "=+-@\t\r";

std::string_view WithoutOuterBlanks(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces count as blanks, so a tab at either end stays part of the name.
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// C0 and DEL as single bytes; C1 as its two UTF-8 bytes C2 80 to C2 9F (C2 only ever
// leads a sequence, so the pair is that code point wherever it stands).
bool HoldsControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // At the end of the text next is 0, so a lone C2 as the last byte is not taken for a C1
    // character.
    const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    if (byte == 0xC2 && next >= 0x80 && next < 0xA0) return true;
  }
  return false;
}

}  // namespace

std::string CableNameProblem(std::string_view name) {
  if (WithoutOuterBlanks(name).empty()) return "the cable has no name";
  if (HoldsControlCharacter(name)) {
    return "the name holds a control character such as a line break; a name is one line of text";
  }
  // Tab and CR were refused just above, so the character quoted here is always one of = + - @, the
  // same one StartsLikeFormula found.
  if (StartsLikeFormula(name)) {
    return "the name '" + std::string(name) + "' starts with '" +
           std::string(1, WithoutOuterBlanks(name).front()) +
           "': a name may not start with = + - or @, which spreadsheets take for a formula";
  }
  return {};
}

bool StartsLikeFormula(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos &&
         kFormulaMarks.find(text[first]) != std::string_view::npos;
}

bool SameCableName(std::string_view a, std::string_view b) {
  return EqualIgnoringAsciiCase(WithoutOuterBlanks(a), WithoutOuterBlanks(b));
}

std::size_t CableNameHash(std::string_view name) {
  // FNV-1a over the bytes SameCableName compares.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : WithoutOuterBlanks(name)) {
    // Each byte is lowered before it is mixed in, so names that SameCableName takes for one, such
    // as "SWA" and "swa ", hash alike.
    hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ULL;
  }
  return static_cast<std::size_t>(hash);
}

std::string ListedTwiceReason(std::string_view name, std::string_view listed,
                              std::string_view where) {
  std::string reason = "the name '" + std::string(name) + "' is listed twice" + std::string(where);
  // An exact byte comparison: "SWA" against "swa " adds how the list spells it.
  if (name != listed) {
    reason += " as '" + std::string(listed) +
              "'; letter case and blanks at either end do not tell names apart";
  }
  return reason;
}

}  // namespace sizing
