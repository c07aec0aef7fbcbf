// The user's kept list as the page stores it and hands it to the core: the text of a
// JSON array of entries, each an array of three strings [name, diameter, note], the
// diameter written with ".". One text crosses the bridge rather than an object per
// entry, for a list can hold a hundred thousand entries and every crossing costs; and
// the short form lets such a list fit in the browser's storage.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "web/bridge/page_runs.h"

namespace web {

// The entries, in order; none when the text is not such an array.
std::optional<std::vector<KeptCable>> KeptCablesFromJson(std::string_view text);

// Appends the entry in that form.
void AppendKeptCableJson(std::string& out, std::string_view name, std::string_view diameter,
                         std::string_view note);

}  // namespace web
