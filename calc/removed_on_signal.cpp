#include "calc/removed_on_signal.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace calc {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler: only a fixed buffer and a flag, written while the
// signals are held back or before the flag is set.
std::array<char, PATH_MAX> removed_path{};
volatile std::sig_atomic_t path_kept = 0;
bool in_use = false;

std::array<struct sigaction, kEndingSignals.size()> ending_before{};
struct sigaction file_size_before {};

// Async-signal-safe only: unlink, sigaction and raise. The signal is blocked while its
// handler runs, so raised again it arrives once the handler returns, and with the
// default disposition it ends the program with the status it would have had.
extern "C" void RemoveAndEnd(int signal) {
  const int saved_errno = errno;
  if (path_kept != 0) ::unlink(removed_path.data());
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal, &default_action, nullptr);
  ::raise(signal);
  errno = saved_errno;
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

RemovedOnSignal::RemovedOnSignal() {
  if (in_use) throw std::logic_error("one temporary file at a time is removed on a signal");
  in_use = true;
  path_kept = 0;
  struct sigaction remove {};
  remove.sa_handler = RemoveAndEnd;
  remove.sa_mask = EndingSignalSet();  // one handler at a time
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], nullptr, &ending_before[i]);
    if (ending_before[i].sa_handler == SIG_IGN) continue;
    ::sigaction(kEndingSignals[i], &remove, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, &file_size_before);
}

RemovedOnSignal::~RemovedOnSignal() {
  path_kept = 0;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], &ending_before[i], nullptr);
  }
  ::sigaction(SIGXFSZ, &file_size_before, nullptr);
  in_use = false;
}

bool RemovedOnSignal::Remember(const std::string& path) {
  path_kept = 0;
  if (path.size() >= removed_path.size()) return false;
  std::memcpy(removed_path.data(), path.c_str(), path.size() + 1);
  path_kept = 1;
  return true;
}

void RemovedOnSignal::Forget() { path_kept = 0; }

SignalsHeldBack::SignalsHeldBack() {
  const sigset_t ending = EndingSignalSet();
  ::sigprocmask(SIG_BLOCK, &ending, &before_);
}

SignalsHeldBack::~SignalsHeldBack() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace calc
