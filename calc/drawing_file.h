// tubora-calc's --draw: a cable run's cross-section drawing written as a standalone
// SVG file, replaced whole or not at all as the sheet is (replacing_file.h).
#pragma once

#include <ostream>
#include <string>

#include "application/run.h"
#include "numbers/number_format.h"

namespace calc {

// Writes the drawing of a sized cable run checked against an inside size to `path`, its
// dimensions written in `format` as the answer's numbers are.
// Cables the drawing could not place are told on `err`, as the count of runs that do
// not fit is: the answer on standard output stays in the format asked for, and the
// run's verdict is the fill rule's. Returns the exit status: kExitAnswered, or
// kExitOutputFailed when there is no drawing to write or it could not be written (told
// on `err`).
int WriteDrawingFile(const RunResult& result, const std::string& path, sizing::NumberFormat format,
                     std::ostream& err);

}  // namespace calc
