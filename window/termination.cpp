// The quit request and the ways the session's end reaches it.
#include "window/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

namespace {

// The signal handler may only write to a pipe; the event loop reads the other end.
int session_end_pipe[2] = {-1, -1};

void NoteSessionEndSignal(int) {
  const char note = 1;
  [[maybe_unused]] const ssize_t written = ::write(session_end_pipe[0], &note, 1);
}

}  // namespace

void Terminate() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void CatchSessionEndSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, session_end_pipe) != 0) return;
  struct sigaction action = {};
  action.sa_handler = NoteSessionEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

void EndWithSession(QGuiApplication& application) {
  if (session_end_pipe[1] >= 0) {
    auto* notifier = new QSocketNotifier(session_end_pipe[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
      char notes[16];
      [[maybe_unused]] const ssize_t read = ::read(session_end_pipe[1], notes, sizeof notes);
      Terminate();
    });
  }
#ifndef QT_NO_SESSIONMANAGER
  // Granting the request means not cancelling it; the program keeps nothing to save.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                   [](QSessionManager&) { Terminate(); });
  // Nothing of a run is restored in a later session.
  QObject::connect(
      &application, &QGuiApplication::saveStateRequest, &application,
      [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
#endif
}
