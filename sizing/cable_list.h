// The user's own cables: a name for each, with the outside diameter read off the
// maker's datasheet or measured, and a note on where it came from. The program
// ships no diameters; a list holds only what its user gave it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sizing/number_types.h"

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
  // Adds the entry, or says why not, as a reason to follow "line N: ": the name is
  // empty, holds a control character (a line break, say) or is listed already, or the
  // diameter is not a number above 0 by the current decimal separator. Empty when
  // the entry was added.
  std::string Add(std::string_view name, std::string_view diameter_text, std::string_view note);

  // The entry of that name, exactly as written (letter case and blanks count); null
  // when there is none.
  const CableListEntry* Find(std::string_view name) const;

  const std::vector<CableListEntry>& Entries() const { return entries_; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  std::vector<CableListEntry> entries_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

}  // namespace sizing
