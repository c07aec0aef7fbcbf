// The dispatch around every event handler of the window. A failure that escapes a
// handler ends it; once the outermost running handler has unwound, the failure's
// message is shown in the error box and the event loop goes on. No exception ever
// reaches Qt's event loop.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace handler_dispatch {

void EnterHandler();
// `failure` holds the UTF-8 message of a failure that ended the handler.
void LeaveHandler(std::optional<std::string> failure);

}  // namespace handler_dispatch

// Runs one handler. A handler run nested inside another (a change made from code runs
// the control's handler at once) ends alone on a failure; the box waits until the
// outermost handler is done, so it never opens in the middle of a cascade.
template <typename Handler>
void RunHandler(Handler&& handler) noexcept {
  std::optional<std::string> failure;
  handler_dispatch::EnterHandler();
  try {
    handler();
  } catch (const std::exception& error) {  // sizing::Exception among others
    failure.emplace(error.what());
  } catch (...) {
    failure.emplace();
  }
  handler_dispatch::LeaveHandler(std::move(failure));
}
