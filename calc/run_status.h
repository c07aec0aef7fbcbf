// The exit status of a single run or of a schedule with failed runs, whether the
// answers went to standard output or onto a sheet: what failed is told on standard
// error.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "application/checked_output.h"
#include "application/run.h"
#include "application/schedule.h"
#include "calc/exit_status.h"
#include "wiring_rules/error_text.h"

namespace calc {

inline int RunStatus(const RunResult& result, std::ostream& err) {
  if (result.outcome == Outcome::kFailed) {
    TellUser(err, result.message + '\n');
    return kExitFailed;
  }
  return result.outcome == Outcome::kCableMethod ? kExitCableMethod : kExitAnswered;
}

// The summary of the failed runs, and a line on how to read those that failed on the
// other decimal symbol when there are any.
// `format`: the one the schedule was read in.
inline int FailedScheduleStatus(std::string_view failed, const ScheduleSummary& summary,
                                sizing::NumberFormat format, std::ostream& err) {
  std::string told = sizing::FailureMessageText(failed) + '\n';
  const std::string hint =
      OtherSymbolHint(summary.other_symbol_runs, format, SymbolChoice::kCommandLine);
  if (!hint.empty()) told += hint + '\n';
  TellUser(err, told);
  return kExitFailed;
}

}  // namespace calc
