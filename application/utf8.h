// UTF-8 as user text arrives in it: where a valid sequence starts, so that writers
// can keep valid text as it is and treat any other byte on its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// Length of the valid UTF-8 sequence at the start of the text, 0 when there is none.
// Overlong forms, surrogates and code points above U+10FFFF are not valid.
std::size_t Utf8SequenceLength(std::string_view text);

// Appends the UTF-8 of a code point (up to U+10FFFF; a surrogate is the caller's to
// keep out).
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace calc
