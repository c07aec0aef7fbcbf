// The user's kept list as the page stores it and hands it to the core: the text of a
// JSON array of objects { "name", "diameter", "note" }, each member a string. One text
// crosses from JavaScript rather than an object per entry, for a list can hold a
// hundred thousand entries and every crossing of the bridge costs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "web/page_runs.h"

namespace web {

// The entries, in order; none when the text is not such an array. A member the list
// does not use is passed over; a missing one is empty.
std::optional<std::vector<KeptCable>> KeptCablesFromJson(std::string_view text);

}  // namespace web
