// The answer of a single run of the conductors or the cables command, written in the
// output format asked for, and the run's exit status.
#pragma once

#include <ostream>

#include "application/result_format.h"
#include "application/run.h"

namespace calc {

// Writes the answer to `out` (checked, flushed) and what failed to `err`; `with_fit`
// adds the fit check's columns to a CSV answer.
int Answer(const RunResult& result, const RunLabel& label, OutputFormat format, bool explain,
           std::ostream& out, std::ostream& err, bool with_fit = false);

}  // namespace calc
