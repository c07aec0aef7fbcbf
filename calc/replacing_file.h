// A file that appears whole or not at all: written into a temporary file beside its
// target, and renamed over the target only when every byte was written and reached the
// disk. Until then an existing file of that name stays as it was, and a failure at any
// step leaves no half-written file behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

class ReplacingFile {
 public:
  // Creates the temporary file in the target's folder. Throws WriteError (checked_output.h)
  // with the system's reason when it cannot, and also when the target exists but is not
  // a regular file (a folder or a device is never replaced).
  explicit ReplacingFile(std::string target);
  // Removes the temporary file unless Commit() succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Writes all the bytes, in blocks; throws WriteError when the system takes fewer.
  void Write(std::string_view bytes);
  // Syncs and closes the temporary file and renames it to the target; throws WriteError.
  void Commit();

 private:
  // The drawing hands over its bytes in pieces of a few bytes each: they are written in
  // blocks of this size.
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  void WritePending();

  std::string target_;
  std::string temporary_;
  int descriptor_ = -1;
  bool committed_ = false;
  std::string pending_;
};

}  // namespace calc
