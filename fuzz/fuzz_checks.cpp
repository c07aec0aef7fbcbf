#include "fuzz/fuzz_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "sizing/errors.h"
#include "sizing/number_text.h"

namespace fuzz {
namespace {

// x87 control word: all faults masked, 53-bit precision, rounding upward.
constexpr std::uint16_t kUnusualX87Control = 0x0A7F;
// MXCSR: all faults masked, rounding upward.
constexpr std::uint32_t kUnusualMxcsrControl = 0x5F80;
// Inexact and underflow, in the flag bits of both units.
constexpr std::uint16_t kRaisedFlags = 0x30;
// Long texts are shown by their start only.
constexpr std::size_t kLongestShown = 300;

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
    if (byte < 0x20 || byte >= 0x7F || c == '\\') {
      char escaped[5];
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

ReadOutcome<sizing::Real> ReadReal(std::string_view text, std::string_view target) {
  return Read<sizing::Real>(sizing::TextToReal, text, target);
}

std::string WriteReal(sizing::Real value, std::string_view target, std::string_view input) {
  try {
    return sizing::RealToText(value);
  } catch (...) {
    Fail(target, "RealToText threw", input);
  }
}

void LoadUnusualFloatingPointEnvironment() {
  test_support::LoadFloatingPointState(
      {kUnusualX87Control, kRaisedFlags, kUnusualMxcsrControl | kRaisedFlags});
}

bool SameReal(sizing::Real a, sizing::Real b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace fuzz
