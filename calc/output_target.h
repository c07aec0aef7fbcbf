// The file that a command's --output names: "-" for standard output, or a file that is
// replaced whole (replacing_file.h). Refused before anything is read: a file that is the
// schedule or the cable list being read, which the output would destroy, and binary
// output on a terminal, where its bytes are no document and some are terminal commands.
#pragma once

#include <string>
#include <string_view>

namespace calc {

inline constexpr std::string_view kStandardOutput = "-";

// How a command words its output in the refusals: "The sheet" replacing "the schedule
// it is made of", writing "the PDF" to standard output; `bytes` empty for text, which a
// terminal may show.
struct OutputWords {
  std::string_view output;
  std::string_view schedule;
  std::string_view bytes;
};

// Throws UsageError (row_arguments.h) for an --output `output` that is the schedule at
// `schedule_path` ("-": standard input; empty: none read) or the cable list at
// `cable_list_path` (empty: none), or that is "-" for binary output while standard
// output is a terminal.
void RefuseOutputThatIsAnInput(const std::string& output, const OutputWords& words,
                               const std::string& schedule_path,
                               const std::string& cable_list_path);

}  // namespace calc
