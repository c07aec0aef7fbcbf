// A cable schedule: one sizing run per CSV line, read and answered as a stream, so
// that memory stays the same however many runs the schedule holds.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "calc/result_format.h"
#include "sizing/cable_list.h"

namespace calc {

struct ScheduleOptions {
  OutputFormat format = OutputFormat::kCsv;
  bool explain = false;
  // Answer the fit check of every cable run whose wireway column gives an inside size
  // ("trunking 50x50"); the CSV gets the columns inside,fill,fits,room.
  bool fit = false;
  // The user's cable list for sizes written "@NAME"; none when null.
  const sizing::CableList* cable_list = nullptr;
};

struct ScheduleSummary {
  std::size_t runs = 0;
  std::size_t failed_runs = 0;
  // Lines that got no answer of their own because a quoted field that was never closed
  // took them into the run of an earlier line (which failed).
  std::size_t unanswered_lines = 0;
  // The schedule as a whole could not be read (no header line, a wrong header, a
  // reading error); `problem` says why, in the error box's words.
  bool unreadable = false;
  std::string problem;
};

// Reads the header line and then one run per line, and writes one result per run in
// the same order. A run that fails is answered with its error message and the others
// go on. A reading error ends the schedule: the runs read to their end are answered,
// the one it cut short is not, and the problem names the cause and the line. Lines
// whose fields are all empty are skipped. Throws WriteError (checked_output.h) when
// the output fails, at once.
ScheduleSummary RunSchedule(std::istream& input, std::ostream& output,
                            const ScheduleOptions& options);

}  // namespace calc
