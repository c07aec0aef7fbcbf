// The whole of tubora-calc as a function: reads the arguments, takes the decimal
// separator, reads the cable list and hands the run to the command named; gives the exit
// status. The commands themselves are in commands/, one file each.
// The program's main only hands over its streams and the system's decimal symbol.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace calc {

// The decimal symbol of the user's settings (UTF-8); asked only when the command line
// does not name a separator.
using DecimalSymbolSource = std::function<std::string()>;

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, const DecimalSymbolSource& system_decimal_symbol);

}  // namespace calc
