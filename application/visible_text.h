// User text in plain-text output meant for a terminal: control characters shown in a
// visible escaped form, so that an identifier or a quoted entry can neither split a run
// over two lines nor send the terminal a command.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// Appends the text with LF, CR and tab written \n, \r and \t, any other C0 control
// character, DEL and a byte that is not part of valid UTF-8 written \xHH, and a C1
// control character (U+0080 to U+009F) written \uHHHH, and so are the controls of the
// bidirectional algorithm that change the order of the text around them (U+202A to
// U+202E, U+2066 to U+2069), so that a text reads as it was typed, on a terminal and on
// a sheet to be signed alike. Everything else stays as it is.
void AppendVisible(std::string& out, std::string_view text);

}  // namespace calc
