// The temporary file of a sheet being written, removed when a signal ends the program
// midway: an interrupt from the terminal (SIGINT), a request to stop (SIGTERM) or a
// closed terminal (SIGHUP) leaves neither a half-written file nor a hidden one beside
// its target. A file-size limit (SIGXFSZ) would end the program as well; it is ignored
// instead, so that the write beyond the limit fails with its reason (EFBIG) and is told
// like any other failed write.
#pragma once

#include <csignal>
#include <string>

namespace calc {

// While this lives, the three signals remove the remembered file and then end the
// program as they would have without it; a signal the program ignores stays ignored.
// SIGXFSZ is ignored. The dispositions before are restored when it ends. One at a
// time: the signal handler reads one path kept in static memory.
class RemovedOnSignal {
 public:
  RemovedOnSignal();
  ~RemovedOnSignal();
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  // The file to remove on a signal from now on. False, remembering nothing, when the
  // path is too long to keep.
  bool Remember(const std::string& path);
  // No file is removed any more (it was renamed or removed in the ordinary way).
  void Forget();
};

// Holds the three signals back while it lives, so that a file can be created and
// remembered before any of them arrives; one that came meanwhile arrives at its end.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t before_;
};

}  // namespace calc
