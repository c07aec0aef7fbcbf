// Stream buffers over POSIX file descriptors that say why they fail: a read or write
// that the system refuses throws std::system_error with its errno, so that the schedule
// reader and the writer of results can name the cause ("Is a directory", "No space
// left on device") where the standard file buffers would only report end of file or
// a bad stream. Neither buffer owns its descriptor.
#pragma once

#include <array>
#include <streambuf>
#include <string_view>

namespace calc {

// Hands every byte to the system, continuing short and interrupted writes; throws
// std::system_error with the errno of a write the system refuses.
void WriteAll(int descriptor, std::string_view bytes);

// Reads in blocks; end of file is a read of no bytes. Interrupted reads are retried.
class FileDescriptorInput final : public std::streambuf {
 public:
  explicit FileDescriptorInput(int descriptor) : descriptor_(descriptor) {}

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  std::array<char, std::size_t{1} << 16> block_{};
};

// Unbuffered: every text is handed to the system at once and in full (WriteAll), so
// nothing waits in the program to fail later.
// A write into a pipe whose reader has gone ends the process by SIGPIPE as usual;
// with SIGPIPE ignored it fails with EPIPE like any other write.
class FileDescriptorOutput final : public std::streambuf {
 public:
  explicit FileDescriptorOutput(int descriptor) : descriptor_(descriptor) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize size) override;

 private:
  int descriptor_;
};

}  // namespace calc
