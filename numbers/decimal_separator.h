// The decimal separator: one character for the whole process, used alike for
// reading and writing Reals. Programs take the user's symbol from their platform
// and set it here; the sizing rules read no locale of their own.
#pragma once

#include <string>
#include <string_view>

namespace sizing {

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator for a user's decimal symbol (UTF-8): the symbol itself when it is
// exactly one character, "." otherwise. Texts are read byte by byte, so a
// one-character symbol outside ASCII also gives ".".
char DecimalSeparatorFromSymbol(std::string_view symbol);

// A decimal text of the program's own tables, which write it with ".", as the
// separator in force writes it: "2.5" gives "2,5" under ",".
std::string WithDecimalSeparator(std::string_view table_text);

// The other way: a decimal text written with the separator in force, as the tables
// write it, with ".": "17,02" gives "17.02" under ",". A text kept to be read again
// under whatever separator is in force then goes through this and WithDecimalSeparator.
std::string WithPointSeparator(std::string_view text);

}  // namespace sizing
