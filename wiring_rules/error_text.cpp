/*
 * Appends a full stop to a failure message whose last byte codes above '.'.
 */
#include "wiring_rules/error_text.h"

namespace sizing {

std::string FailureMessageText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace sizing
