// The error box: how a failure that escaped an event handler reaches the user. A
// modal box under the application title with the failure's message, the critical
// icon and a single "OK"; afterwards the focus is back where it was.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;

// Shows the box for a failure's message, with the full-stop rule of the error text,
// and returns when the user has closed it.
// The message is shown as plain text: it quotes what the user typed.
void ShowErrorBox(const QString& message);

// Runs a built error box and returns once it is closed; by default its own modal
// event loop. Tests put in a runner that looks at the box instead; an empty runner
// restores the default.
using ErrorBoxRunner = std::function<void(QMessageBox& box)>;
void SetErrorBoxRunner(ErrorBoxRunner runner);
