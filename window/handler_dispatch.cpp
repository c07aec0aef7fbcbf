// Nesting of handler runs, and the failure waiting for the error box.
#include "window/handler_dispatch.h"

#include <QString>

#include "window/error_box.h"

namespace handler_dispatch {
namespace {

int running_handlers = 0;
std::optional<std::string> waiting_failure;

}  // namespace

void EnterHandler() { ++running_handlers; }

void LeaveHandler(std::optional<std::string> failure) {
  --running_handlers;
  if (failure && !waiting_failure) waiting_failure = std::move(failure);
  if (running_handlers > 0 || !waiting_failure) return;
  const QString message = QString::fromStdString(*waiting_failure);
  waiting_failure.reset();
  ShowErrorBox(message);
}

}  // namespace handler_dispatch
