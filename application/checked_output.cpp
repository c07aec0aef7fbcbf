#include "application/checked_output.h"

#include "application/visible_text.h"

namespace calc {
namespace {

// A buffer that takes less than it was given without saying why.
std::error_code UnknownCause() { return std::make_error_code(std::io_errc::stream); }

}  // namespace

void WriteText(std::ostream& out, std::string_view text) {
  std::streambuf* const buffer = out.rdbuf();
  if (buffer == nullptr || !out) throw WriteError(UnknownCause());
  std::streamsize written = 0;
  try {
    written = buffer->sputn(text.data(), static_cast<std::streamsize>(text.size()));
  } catch (const std::system_error& failure) {
    out.setstate(std::ios::badbit);
    throw WriteError(failure.code());
  }
  if (written != static_cast<std::streamsize>(text.size())) {
    out.setstate(std::ios::badbit);
    throw WriteError(UnknownCause());
  }
}

void FinishOutput(std::ostream& out) {
  std::streambuf* const buffer = out.rdbuf();
  if (buffer == nullptr || !out) throw WriteError(UnknownCause());
  int flushed = 0;
  try {
    flushed = buffer->pubsync();
  } catch (const std::system_error& failure) {
    out.setstate(std::ios::badbit);
    throw WriteError(failure.code());
  }
  if (flushed != 0) {
    out.setstate(std::ios::badbit);
    throw WriteError(UnknownCause());
  }
}

void TellUser(std::ostream& err, std::string_view text) {
  // Messages quote what the user gave; each line is shown as the text output and the
  // sheet show user text, so that no quoted text can reorder or control the terminal.
  std::string visible;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    AppendVisible(visible, text.substr(start, end - start));
    if (end < text.size()) visible += '\n';
    start = end + 1;
  }
  try {
    WriteText(err, visible);
    FinishOutput(err);
  } catch (const WriteError&) {
  }
}

}  // namespace calc
