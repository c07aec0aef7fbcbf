/*
 * Wrappers over read and write that retry on EINTR and throw std::system_error with errno on any
 * other failure. The output buffer sets no put area, so every byte goes straight to WriteAll.
 */
#include "calc/file_descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace calc {

FileDescriptorInput::int_type FileDescriptorInput::underflow() {
  ssize_t count = 0;
  do {
    count = ::read(descriptor_, block_.data(), block_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw std::system_error(errno, std::generic_category(), "read");
  // A read of no bytes is end of file; the get area stays empty.
  if (count == 0) return traits_type::eof();
  setg(block_.data(), block_.data(), block_.data() + count);
  return traits_type::to_int_type(block_[0]);
}

void WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::generic_category(), "write");
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

std::streamsize FileDescriptorOutput::xsputn(const char* text, std::streamsize size) {
  WriteAll(descriptor_, {text, static_cast<std::size_t>(size)});
  return size;
}

FileDescriptorOutput::int_type FileDescriptorOutput::overflow(int_type c) {
  // EOF asks only for a flush; nothing is held back, so it succeeds with a value other than EOF.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

}  // namespace calc
