// The name of an entry of the user's cable list: what a usable name is, and when two
// names are one. A name is typed after "@" in a row and read back from files that
// spreadsheets open, so it is one line, cannot start a formula, and is found whatever
// letter case or blanks at either end the row gives it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sizing {

// Why the name cannot be used at all, as a reason to follow "line N: ": it is empty
// or blanks only, holds a control character (C0, DEL or C1, U+0080 to U+009F), or
// starts with a mark that spreadsheets take for a formula. Empty when it can be used.
std::string CableNameProblem(std::string_view name);

// Whether a spreadsheet that opens a CSV field holding this text would take it for a
// formula: its first character after any blanks is = + - or @, or a tab or a carriage
// return (the marks guarded against for CSV files).
bool StartsLikeFormula(std::string_view text);

// The same name: equal once blanks at either end are dropped and the letters A to Z
// are compared without their case ("SWA", "swa" and "SWA " are one name).
bool SameCableName(std::string_view a, std::string_view b);

// A hash that agrees with SameCableName.
std::size_t CableNameHash(std::string_view name);

// Why `name` cannot be listed beside `listed`, the entry of the same name: "the name
// 'X' is listed twice", then `where` (such as ", first on line 2"), then, when the two
// are spelt differently, how the list spells it and that case and blanks do not count.
std::string ListedTwiceReason(std::string_view name, std::string_view listed,
                              std::string_view where = {});

}  // namespace sizing
