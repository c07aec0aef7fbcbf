// How numbers are written in the texts the rules read and write: the decimal
// separator, handed to every conversion with each call (as a parser takes its options)
// rather than kept for the whole process, so that two callers with different
// separators never meet. Each program takes the user's decimal symbol from its
// platform and makes the format of it with the one rule below; the rules read no
// locale of their own.
#pragma once

#include <string>
#include <string_view>

namespace sizing {

struct NumberFormat {
  // One byte, used alike for reading and writing Reals.
  char decimal_separator = '.';

  friend bool operator==(NumberFormat, NumberFormat) = default;
};

// The separator for a user's decimal symbol (UTF-8): the symbol itself when it is
// exactly one character, "." otherwise. Texts are read byte by byte, so a
// one-character symbol outside ASCII also gives ".".
char DecimalSeparatorFromSymbol(std::string_view symbol);

// A decimal text of the program's own tables, which write it with ".", as the format
// writes it: "2.5" gives "2,5" under ",".
std::string WithDecimalSeparator(std::string_view table_text, NumberFormat format);

// The other way: a decimal text written in the format, as the tables write it, with
// ".": "17,02" gives "17.02" under ",". A text kept to be read again under whatever
// format is chosen then goes through this and WithDecimalSeparator.
std::string WithPointSeparator(std::string_view text, NumberFormat format);

}  // namespace sizing
