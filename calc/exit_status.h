// The exit statuses of tubora-calc, one meaning each, so that scripts can tell what
// happened without reading the output.
#pragma once

namespace calc {

enum ExitStatus : int {
  kExitAnswered = 0,            // every run has its answer (nothing to size included)
  kExitFailed = 1,              // a run failed: an unreadable text or an overflow
  kExitUsage = 2,               // the command line is wrong; the usage is printed
  kExitCableMethod = 3,         // too many conductors for any conduit of the table
  kExitScheduleUnreadable = 4,  // the schedule cannot be opened or read, or has no header line
  kExitOutputFailed = 5,        // the answer, the sheet or the drawing could not be written
  kExitCableListRefused = 6,    // the cable list cannot be read or is refused; no run was made
};

}  // namespace calc
