/*
 * Refuses an --output before anything is read: "-" with binary output while standard output is a
 * terminal, or a path that is the same regular file as the schedule or the cable list being read.
 */
#include "calc/output_target.h"

#include <unistd.h>

#include "calc/row_arguments.h"
#include "calc/same_file.h"

namespace calc {

void RefuseOutputThatIsAnInput(const std::string& output, const OutputWords& words,
                               const std::string& schedule_path,
                               const std::string& cable_list_path) {
  if (output == kStandardOutput) {
    if (!words.bytes.empty() && isatty(STDOUT_FILENO) == 1) {
      throw UsageError("--output - writes " + std::string(words.bytes) +
                       " to standard output, which is a terminal: give a file, or send it to "
                       "a file or a program");
    }
    return;
  }
  const bool schedule_read = !schedule_path.empty();
  // A schedule path of "-" means it is read from standard input, so the output is compared with
  // the file on descriptor 0.
  if (schedule_read &&
      (schedule_path == kStandardOutput ? IsSameRegularFile(output, STDIN_FILENO)
                                        : IsSameRegularFile(output, schedule_path))) {
    throw UsageError(std::string(words.output) + " would replace " + std::string(words.schedule) +
                     ": --output '" + output + "' is the schedule being read");
  }
  if (!cable_list_path.empty() && IsSameRegularFile(output, cable_list_path)) {
    throw UsageError(std::string(words.output) + " would replace the cable list: --output '" +
                     output + "' is the cable list being read");
  }
}

}  // namespace calc
