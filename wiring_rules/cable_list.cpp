/*
 * Keeps the entries in the order added, in a vector, beside a hash map from name to position that
 * hashes and compares names by CableNameHash and SameCableName, so Find and the listed-twice check
 * treat "SWA" and " swa" as one name. Add checks the name, then the diameter, then works out the
 * area, and writes to the two containers only once every check has passed.
 */
#include "wiring_rules/cable_list.h"

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "wiring_rules/circle_area.h"

namespace sizing {

std::string CableList::NameProblem(std::string_view name) const {
  if (std::string problem = CableNameProblem(name); !problem.empty()) return problem;
  if (const CableListEntry* listed = Find(name)) return ListedTwiceReason(name, listed->name);
  return {};
}

std::string CableList::Add(std::string_view name, std::string_view diameter_text,
                           std::string_view note, NumberFormat format) {
  if (std::string problem = NameProblem(name); !problem.empty()) return problem;
  const std::string not_positive = "the diameter '" + std::string(diameter_text) + "' of '" +
                                   std::string(name) + "' is not a number of mm above 0";
  Real diameter;
  try {
    diameter = TextToReal(diameter_text, format);
  } catch (const EConvertError&) {
    return not_positive;
  }
  // Written negated so that a value that is neither above nor at most 0 is refused too.
  if (!(diameter > 0)) return not_positive;
  std::optional<Real> area;
  // An overflow does not refuse the entry: it is added with no area, and every use of the area
  // fails later.
  try {
    area = CircleAreaInHundredths(diameter);
  } catch (const EOverflow&) {
  }
  // The size before the push is the index the new entry takes.
  index_.emplace(std::string(name), entries_.size());
  entries_.push_back(
      {std::string(name), std::string(diameter_text), diameter, std::string(note), area});
  return {};
}

const CableListEntry* CableList::Find(std::string_view name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? nullptr : &entries_[found->second];
}

}  // namespace sizing
