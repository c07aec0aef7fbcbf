// The exit status of a single run, whether its answer went to standard output or onto
// a sheet: a failed run's message is told on standard error.
#pragma once

#include <ostream>

#include "calc/checked_output.h"
#include "calc/exit_status.h"
#include "calc/run.h"

namespace calc {

inline int RunStatus(const RunResult& result, std::ostream& err) {
  if (result.outcome == Outcome::kFailed) {
    TellUser(err, result.message + '\n');
    return kExitFailed;
  }
  return result.outcome == Outcome::kCableMethod ? kExitCableMethod : kExitAnswered;
}

}  // namespace calc
