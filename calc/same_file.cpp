/*
 * Tells whether an output path names the same existing file as an input, given by path or by open
 * descriptor, by comparing the device and inode that stat reports.
 */
#include "calc/same_file.h"

#include <sys/stat.h>

namespace calc {
namespace {

bool SameFile(const std::string& output, const struct stat& input) {
  struct stat written {};
  return ::stat(output.c_str(), &written) == 0 && S_ISREG(written.st_mode) &&
         written.st_dev == input.st_dev && written.st_ino == input.st_ino;
}

}  // namespace

bool IsSameRegularFile(const std::string& output, const std::string& input) {
  struct stat read {};
  return ::stat(input.c_str(), &read) == 0 && SameFile(output, read);
}

bool IsSameRegularFile(const std::string& output, int input_descriptor) {
  struct stat read {};
  return ::fstat(input_descriptor, &read) == 0 && SameFile(output, read);
}

}  // namespace calc
