// The user's own cables: a name for each, with the outside diameter read off the
// maker's datasheet or measured, and a note on where it came from. The program
// ships no diameters; a list holds only what its user gave it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "numbers/number_format.h"
#include "numbers/number_types.h"
#include "wiring_rules/cable_name.h"

namespace sizing {

struct CableListEntry {
  std::string name;
  std::string diameter_text;  // as given, for explanations
  Real diameter;              // mm, above 0
  std::string note;
  // CircleAreaInHundredths of the diameter, worked out once; none when it leaves the
  // Real range (then every use fails with the overflow).
  std::optional<Real> area;
};

class CableList {
 public:
  // Adds the entry, or says why not, as a reason to follow "line N: ": the name cannot
  // be used (cable_name.h) or is listed already, or the diameter is not a number above
  // 0 as the format reads it. Empty when the entry was added. The entry keeps its name
  // and diameter text as given.
  std::string Add(std::string_view name, std::string_view diameter_text, std::string_view note,
                  NumberFormat format);

  // Add's reasons that concern the name alone (CableNameProblem, or listed already,
  // letter case and blanks at either end not counting); empty when the name can be
  // added.
  std::string NameProblem(std::string_view name) const;

  // The entry of that name by SameCableName: letter case and blanks at either end do
  // not count. Null when there is none.
  const CableListEntry* Find(std::string_view name) const;

  const std::vector<CableListEntry>& Entries() const { return entries_; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return CableNameHash(name); }
  };
  struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return SameCableName(a, b); }
  };
  std::vector<CableListEntry> entries_;
  std::unordered_map<std::string, std::size_t, NameHash, SameName> index_;
};

}  // namespace sizing
