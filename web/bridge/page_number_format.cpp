#include "web/bridge/page_number_format.h"

namespace web {
namespace {

// The module runs on one thread: the page's, or its worker's.
sizing::NumberFormat page_format;

}  // namespace

sizing::NumberFormat PageNumberFormat() { return page_format; }

sizing::NumberFormat UsePageDecimalSymbol(std::string_view symbol) {
  page_format = {sizing::DecimalSeparatorFromSymbol(symbol)};
  return page_format;
}

}  // namespace web
