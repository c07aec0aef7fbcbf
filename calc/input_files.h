// The files tubora-calc reads that the user names: a schedule (or "-" for standard
// input) and a cable list. Each is open only while it is read, and a file that cannot
// be opened is told with the system's reason.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace calc {

// A file open for reading as long as this lives.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int OpenError() const { return open_error_; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
  int open_error_;
};

// Reads the schedule at `path` ("-": `in`) with `read` and gives back its exit
// status; a schedule that cannot be opened is told on `err` and gives
// kExitScheduleUnreadable.
int ReadSchedule(const std::string& path, std::istream& in, std::ostream& err,
                 const std::function<int(std::istream&)>& read);

}  // namespace calc
