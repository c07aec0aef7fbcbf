#include "application/memory_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <sys/mman.h>

#include "application/whole_number_text.h"
#endif

namespace calc {

#ifdef __EMSCRIPTEN__

// The in-memory file system's /tmp is the only file system there is: a file made there
// is memory of this module's own.
MemoryFile::MemoryFile(const std::string& name) {
  std::string pattern = "/tmp/" + name + "-XXXXXX";
  descriptor_ = ::mkstemp(pattern.data());
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category());
  path_ = pattern;
}

MemoryFile::~MemoryFile() {
  ::unlink(path_.c_str());
  ::close(descriptor_);
}

#else

MemoryFile::MemoryFile(const std::string& name) {
  descriptor_ = ::memfd_create(name.c_str(), MFD_CLOEXEC);
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category());
  path_ = "/proc/self/fd/" + WholeNumberText(static_cast<std::size_t>(descriptor_));
}

MemoryFile::~MemoryFile() { ::close(descriptor_); }

#endif

}  // namespace calc
