// The text an error box shows for a failure's message, shared by the window and the
// command line so that both report a failure in the same words.
#pragma once

#include <string>
#include <string_view>

namespace sizing {

// The message with a full stop appended when it is not empty and its last byte has
// a higher code than the full stop itself; a message that already ends in ".", or in
// a blank, "!", a quotation mark, ")" and the like, is kept as it is.
std::string ErrorBoxText(std::string_view message);

}  // namespace sizing
