/*
 * Checks a new cable's name, reads its diameter, works out its area once, and files the entry both
 * in the list and in a name index. NameProblem rejects empty names, control characters and names
 * already indexed. Add gives one message for any unreadable or non-positive diameter, and keeps an
 * area overflow as an entry with no area. Find goes through the index, which holds positions into
 * entries_.
 */
#include "sizing/cable_list.h"

#include <algorithm>

#include "sizing/circle_area.h"
#include "sizing/errors.h"
#include "sizing/number_text.h"

namespace sizing {
namespace {

// A name is used after "@" in one field of a row, and is quoted in messages on one
// line: no control characters.
bool HoldsControlCharacter(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The cast keeps bytes of 0x80 and above positive, so UTF-8 letters pass; only 0x00 to 0x1F
    // and 0x7F are refused.
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace

std::string CableList::NameProblem(std::string_view name) const {
  if (name.empty()) return "the cable has no name";
  if (HoldsControlCharacter(name)) {
    return "the name holds a control character such as a line break; a name is one line of text";
  }
  // NameHash and std::equal_to<> are both transparent, so the string_view is looked up without
  // building a std::string.
  if (index_.find(name) != index_.end()) {
    return "the name '" + std::string(name) + "' is listed twice";
  }
  return {};
}

std::string CableList::Add(std::string_view name, std::string_view diameter_text,
                           std::string_view note) {
  if (std::string problem = NameProblem(name); !problem.empty()) return problem;
  const std::string not_positive = "the diameter '" + std::string(diameter_text) + "' of '" +
                                   std::string(name) + "' is not a number of mm above 0";
  Real diameter;
  try {
    diameter = TextToReal(diameter_text);
  } catch (const EConvertError&) {
    return not_positive;
  }
  // Zero and negative diameters get the same message as unreadable text.
  if (!(diameter > 0)) return not_positive;
  std::optional<Real> area;
  try {
    area = CircleAreaInHundredths(diameter);
  } catch (const EOverflow&) {
  }
  // entries_.size() before the push_back is the new entry's position; positions stay valid as long
  // as entries are only appended.
  index_.emplace(std::string(name), entries_.size());
  entries_.push_back(
      {std::string(name), std::string(diameter_text), diameter, std::string(note), area});
  return {};
}

const CableListEntry* CableList::Find(std::string_view name) const {
  const auto found = index_.find(name);
  // The pointer aims into entries_, so a later Add that grows the vector can leave it dangling.
  return found == index_.end() ? nullptr : &entries_[found->second];
}

}  // namespace sizing
