// Ending the program: a quit request that the event loop takes like any other event,
// made by "exit", by closing the window, and when the session ends.
#pragma once

class QGuiApplication;

// Queues the quit request and returns at once; the event loop ends with exit code 0
// when it takes the request.
void Terminate();

// Catches SIGTERM and SIGHUP, the session's end on a terminal or from the system, so
// that they end the program like "exit". Call first thing in main: a signal that
// comes before the event loop runs waits for it.
void CatchSessionEndSignals();

// Ends the program like "exit" on the signals caught above and on the session
// manager's request at log-off or shut-down, which it grants without a question.
void EndWithSession(QGuiApplication& application);
