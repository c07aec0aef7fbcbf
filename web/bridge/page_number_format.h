// The number format the page has chosen: the separator of the browser's decimal symbol
// or of the user's choice in the settings. The page sets it through the bridge, and the
// bridge keeps it here, at its edge, and hands it to every call of the rules. Each
// instance of the module (the page's, a schedule worker's) keeps its own.
#pragma once

#include <string_view>

#include "numbers/number_format.h"

namespace web {

sizing::NumberFormat PageNumberFormat();

// Makes the format of the symbol, by the programs' one rule, the page's; gives it back.
sizing::NumberFormat UsePageDecimalSymbol(std::string_view symbol);

}  // namespace web
