/*
 * Builds the print view's message for a sheet that was not made.
 */
#include "application/sheet_page_texts.h"

namespace calc {

std::string SheetNotMadeText(std::string_view reason) {
  return "The sheet cannot be made: " + std::string(reason);
}

}  // namespace calc
