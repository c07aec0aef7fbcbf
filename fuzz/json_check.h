// An independent check of JSON text (RFC 8259) for the schedule fuzz target: the
// grammar, and UTF-8 that decodes to scalar values in shortest form.
#pragma once

#include <string_view>

namespace fuzz {

// Whether the text is exactly one JSON value, with optional white space around it.
bool IsJsonText(std::string_view text);

// Whether the text is valid UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace fuzz
