// The text of a failure's message as the user reads it, in the window's error box and
// on the command line alike, so that both report a failure in the same words.
#pragma once

#include <string>
#include <string_view>

namespace sizing {

// The message with a full stop appended when it is not empty and its last byte has
// a higher code than the full stop itself; a message that already ends in ".", or in
// a blank, "!", a quotation mark, ")" and the like, is kept as it is.
std::string FailureMessageText(std::string_view message);

}  // namespace sizing
