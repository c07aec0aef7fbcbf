// A file that appears whole or not at all: written into a temporary file beside its
// target, and renamed over the target only when every byte was written and reached the
// disk. Until then an existing file of that name stays as it was, and a failure at any
// step, or a signal that ends the program (removed_on_signal.h), leaves no
// half-written file behind. A target that is a character device or a pipe
// (/dev/stdout, a FIFO) is not replaced but written into, as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "calc/removed_on_signal.h"

namespace calc {

class ReplacingFile {
 public:
  // Creates the temporary file in the target's folder, or opens a character device or a
  // pipe. Throws WriteError (checked_output.h) with the system's reason when it cannot,
  // and also when the target is a folder (EISDIR) or another kind of file that is
  // neither replaced nor written into (a block device: EEXIST).
  explicit ReplacingFile(std::string target);
  // Removes the temporary file unless Commit() succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Writes all the bytes, in blocks; throws WriteError when the system takes fewer.
  void Write(std::string_view bytes);
  // Syncs and closes the temporary file and renames it to the target (a device or a
  // pipe: closes it); throws WriteError.
  void Commit();

 private:
  // The drawing hands over its bytes in pieces of a few bytes each: they are written in
  // blocks of this size.
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  void WritePending();

  std::string target_;
  std::optional<RemovedOnSignal> removed_on_signal_;  // while a temporary file exists
  std::string temporary_;                             // empty when the target is written into
  int descriptor_ = -1;
  bool committed_ = false;
  std::string pending_;
};

// A stream's buffer that hands every byte on to a ReplacingFile, for writers that write
// to a stream; a failure is the file's WriteError, thrown through the stream.
class ReplacingFileBuffer : public std::streambuf {
 public:
  explicit ReplacingFileBuffer(ReplacingFile& file) : file_(file) {}

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int_type overflow(int_type byte) override;

 private:
  ReplacingFile& file_;
};

}  // namespace calc
