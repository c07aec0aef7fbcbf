#include "calc/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "calc/checked_output.h"

namespace calc {
namespace {

[[noreturn]] void ThrowSystemError(int error) {
  throw WriteError(std::error_code(error, std::generic_category()));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a new file gets (0666 less the umask), or those of the file it
// replaces.
mode_t PermissionsFor(const struct stat* existing) {
  if (existing != nullptr) return existing->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string target) : target_(std::move(target)) {
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  // A folder is told as such; anything else that is not a regular file (a device, a
  // pipe) exists and is not replaced.
  if (exists && !S_ISREG(existing.st_mode)) {
    ThrowSystemError(S_ISDIR(existing.st_mode) ? EISDIR : EEXIST);
  }
  if (!exists && errno != ENOENT) ThrowSystemError(errno);
  // Hidden, so that a listing of the folder does not show it while it is written.
  std::string pattern = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) ThrowSystemError(errno);
  temporary_ = pattern;
  if (::fchmod(descriptor_, PermissionsFor(exists ? &existing : nullptr)) != 0) {
    const int error = errno;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());  // the destructor does not run for a constructor that throws
    ThrowSystemError(error);
  }
}

ReplacingFile::~ReplacingFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::Write(std::string_view bytes) {
  pending_ += bytes;
  if (pending_.size() >= kBlock) WritePending();
}

void ReplacingFile::WritePending() {
  std::string_view bytes = pending_;
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  pending_.clear();
}

void ReplacingFile::Commit() {
  WritePending();
  if (::fsync(descriptor_) != 0) ThrowSystemError(errno);
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) ThrowSystemError(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) ThrowSystemError(errno);
  committed_ = true;
}

}  // namespace calc
