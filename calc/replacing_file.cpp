#include "calc/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "application/checked_output.h"
#include "calc/file_descriptor_buffer.h"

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
  if (!exists && errno != ENOENT) ThrowSystemError(errno);
  if (exists && S_ISDIR(existing.st_mode)) ThrowSystemError(EISDIR);
  // A device such as /dev/stdout or /dev/full, or a named pipe: its own failures (a
  // full device, a reader gone) are the ones to tell. Opened without waiting, so that a
  // pipe nobody reads fails at once (ENXIO) instead of waiting for a reader; written
  // with waiting. A block device (a disk) is never written over.
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
    descriptor_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor_ < 0) ThrowSystemError(errno);
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      const int error = errno;
      ::close(descriptor_);
      ThrowSystemError(error);
    }
    return;
  }
  if (exists && !S_ISREG(existing.st_mode)) ThrowSystemError(EEXIST);
  // Hidden, so that a listing of the folder does not show it while it is written.
  std::string pattern = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
  removed_on_signal_.emplace();
  {
    // Created and remembered before a signal can end the program in between.
    const SignalsHeldBack held_back;
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) ThrowSystemError(errno);
    temporary_ = pattern;
    if (!removed_on_signal_->Remember(temporary_)) {
      ::close(descriptor_);
      ::unlink(temporary_.c_str());  // the destructor does not run for a constructor that throws
      ThrowSystemError(ENAMETOOLONG);
    }
  }
  if (::fchmod(descriptor_, PermissionsFor(exists ? &existing : nullptr)) != 0) {
    const int error = errno;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());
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
  try {
    WriteAll(descriptor_, pending_);
  } catch (const std::system_error& refused) {
    ThrowSystemError(refused.code().value());
  }
  pending_.clear();
}

void ReplacingFile::Commit() {
  WritePending();
  if (temporary_.empty()) {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) ThrowSystemError(errno);
    committed_ = true;
    return;
  }
  if (::fsync(descriptor_) != 0) ThrowSystemError(errno);
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) ThrowSystemError(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) ThrowSystemError(errno);
  committed_ = true;
  removed_on_signal_->Forget();
  // The rename reaches the disk with the folder that records it. A file system that
  // cannot sync a folder (EINVAL) keeps its names by its own means.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) ThrowSystemError(errno);
  const int synced = ::fsync(folder);
  const int error = errno;
  ::close(folder);
  if (synced != 0 && error != EINVAL) ThrowSystemError(error);
}

std::streamsize ReplacingFileBuffer::xsputn(const char* bytes, std::streamsize count) {
  file_.Write(std::string_view(bytes, static_cast<std::size_t>(count)));
  return count;
}

ReplacingFileBuffer::int_type ReplacingFileBuffer::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  const char one = traits_type::to_char_type(byte);
  file_.Write(std::string_view(&one, 1));
  return byte;
}

}  // namespace calc
