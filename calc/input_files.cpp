/*
 * Opens a schedule the user names and hands it to a reader callback as an istream, or passes the
 * given stream through for "-". InputFile holds the descriptor and the errno saved by its open,
 * and closes the descriptor when destroyed, so the file stays open only while `read` runs.
 */
#include "calc/input_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "application/checked_output.h"
#include "calc/exit_status.h"
#include "calc/file_descriptor_buffer.h"
#include "wiring_rules/error_text.h"

namespace calc {

// errno is read in the initializer straight after ::open, before another call can change it;
// ReadSchedule consults it only when the open failed.
InputFile::InputFile(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), open_error_(errno) {}

InputFile::~InputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

int ReadSchedule(const std::string& path, std::istream& in, std::ostream& err,
                 const std::function<int(std::istream&)>& read) {
  if (path == "-") return read(in);
  const InputFile file(path);
  if (!file.IsOpen()) {
    const std::string reason = std::generic_category().message(file.OpenError());
    TellUser(err, sizing::FailureMessageText("Cannot open the schedule '" + path + "': " + reason) +
                      '\n');
    return kExitScheduleUnreadable;
  }
  // Declared after `file`, so the buffer and stream are destroyed before the descriptor is closed.
  FileDescriptorInput buffer(file.Descriptor());
  std::istream input(&buffer);
  return read(input);
}

}  // namespace calc
