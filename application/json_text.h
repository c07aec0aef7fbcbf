// JSON string literals for texts that come from users: quoted and escaped so that no
// text can break the document, and valid UTF-8 whatever bytes the text holds.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// Appends the text as a JSON string literal. Quotation marks, backslashes and control
// characters are escaped; a byte that is not part of valid UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace calc
