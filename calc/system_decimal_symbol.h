// The decimal symbol of the user's locale, as Qt's system locale gives it (QtCore
// only: no application object, and the C library's locale is left untouched).
#pragma once

#include <string>

namespace calc {

std::string SystemDecimalSymbol();  // UTF-8

}  // namespace calc
