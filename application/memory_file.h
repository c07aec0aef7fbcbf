// A file that lives in memory only, for a library that writes a file it opens by name:
// a memfd on Linux, a file of emscripten's in-memory file system in WebAssembly (which
// has no memfd). Either way nothing reaches a disk, and the file is gone once closed.
#pragma once

#include <string>

namespace calc {

class MemoryFile {
 public:
  // Throws std::system_error when no such file can be made.
  explicit MemoryFile(const std::string& name);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // The name to open it by, for as long as this object lives.
  const std::string& Path() const { return path_; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_ = -1;
  std::string path_;
};

}  // namespace calc
