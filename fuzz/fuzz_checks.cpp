/*
 * Runs the number conversions for the fuzz targets so that each call ends in a value or an
 * EConvertError message, and turns every other outcome into a report and an abort. Read wraps a
 * reader callable in one try block, and ReadInteger and ReadReal instantiate it. WriteReal wraps
 * RealToText the same way. Fail prints through Printable, which truncates and escapes the target's
 * message and input.
 */
#include "fuzz/fuzz_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "numbers/errors.h"
#include "numbers/number_text.h"

namespace fuzz {
namespace {

// Long texts are shown by their start only.
constexpr std::size_t kLongestShown = 300;

// The outcome starts with read false and a value-initialised Value. An EConvertError therefore
// leaves the value at Value{} and fills only the message. Other exceptions go to Fail, which never
// returns.
template <typename Value, typename Reader>
ReadOutcome<Value> Read(Reader reader, std::string_view text, std::string_view target) {
  ReadOutcome<Value> outcome;
  try {
    outcome.value = reader(text);
    outcome.read = true;
  } catch (const sizing::EConvertError& error) {
    outcome.message = error.Message();  // what() would stop at a NUL byte
  } catch (const std::exception& other) {
    Fail(target, std::string("an exception other than EConvertError: ") + other.what(), text);
  } catch (...) {
    Fail(target, "an exception not derived from std::exception", text);
  }
  return outcome;
}

}  // namespace

void Fail(std::string_view target, std::string_view what, std::string_view input) {
  // The target is printed with %.*s because a string_view need not end in NUL. The message and the
  // input are cut at kLongestShown bytes before escaping, and "..." marks a cut. For a 500-byte
  // input, 300 bytes are shown while the count still says 500.
  std::fprintf(stderr, "fuzz target %.*s: %s%s\n  input (%zu bytes): '%s'%s\n",
               static_cast<int>(target.size()), target.data(),
               Printable(what.substr(0, kLongestShown)).c_str(),
               what.size() > kLongestShown ? "..." : "", input.size(),
               Printable(input.substr(0, kLongestShown)).c_str(),
               input.size() > kLongestShown ? "..." : "");
  std::abort();
}

std::string Printable(std::string_view text) {
  std::string printable;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A backslash is escaped as well, so a literal "\x41" in the input cannot be mistaken for an
    // escaped byte.
    if (byte < 0x20 || byte >= 0x7F || c == '\\') {
      char escaped[5];
      // The buffer holds five chars: a backslash, 'x', two hex digits and the terminating NUL.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      printable += escaped;
    } else {
      printable += c;
    }
  }
  return printable;
}

ReadOutcome<sizing::Integer> ReadInteger(std::string_view text, std::string_view target) {
  return Read<sizing::Integer>(sizing::TextToInteger, text, target);
}

ReadOutcome<sizing::Real> ReadReal(std::string_view text, sizing::NumberFormat format,
                                   std::string_view target) {
  // The lambda captures the format so that Read can call every reader with the text alone.
  return Read<sizing::Real>(
      [format](std::string_view real_text) { return sizing::TextToReal(real_text, format); }, text,
      target);
}

std::string WriteReal(sizing::Real value, sizing::NumberFormat format, std::string_view target,
                      std::string_view input) {
  try {
    return sizing::RealToText(value, format);
  } catch (...) {
    // Fail is [[noreturn]], so no return statement is needed after it.
    Fail(target, "RealToText threw", input);
  }
}

}  // namespace fuzz
