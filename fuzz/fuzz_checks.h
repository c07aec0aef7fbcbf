// Helpers the fuzz targets share: reporting a broken invariant, calling the
// conversions so that every outcome is a value or a conversion message, and
// looking at the caller's side of the floating-point environment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sizing/floating_point.h"
#include "sizing/number_types.h"
#include "tests/support/floating_point_state.h"

namespace fuzz {

// Prints what broke and the input (non-printable bytes escaped), then aborts so
// that libFuzzer keeps the input and the replay test fails.
[[noreturn]] void Fail(std::string_view target, std::string_view what, std::string_view input);

inline void Require(bool holds, std::string_view target, std::string_view what,
                    std::string_view input) {
  if (!holds) Fail(target, what, input);
}

// A text with its non-printable bytes written as \xNN.
std::string Printable(std::string_view text);

// What a reader gave: a value, or the message of its EConvertError. Any other
// exception is a failure of the target.
template <typename Value>
struct ReadOutcome {
  bool read = false;
  Value value{};
  std::string message;
};

ReadOutcome<sizing::Integer> ReadInteger(std::string_view text, std::string_view target);
ReadOutcome<sizing::Real> ReadReal(std::string_view text, std::string_view target);
std::string WriteReal(sizing::Real value, std::string_view target, std::string_view input);

using test_support::CurrentFloatingPointState;
using test_support::FloatingPointState;

// An environment a caller might have left behind: rounding upward, 53-bit x87
// precision, and the inexact and underflow flags already raised.
void LoadUnusualFloatingPointEnvironment();

// Runs a conversion from the unusual environment, requires that the environment is
// exactly as it was afterwards, and reloads the default environment.
template <typename Conversion>
auto FromUnusualEnvironment(Conversion conversion, std::string_view target,
                            std::string_view input) {
  LoadUnusualFloatingPointEnvironment();
  const FloatingPointState before = CurrentFloatingPointState();
  auto result = conversion();
  const FloatingPointState after = CurrentFloatingPointState();
  sizing::LoadDefaultFloatingPointEnvironment();
  Require(before == after, target, "the caller's floating-point environment changed", input);
  return result;
}

// Whether two Reals are the same value with the same sign (zeros included).
bool SameReal(sizing::Real a, sizing::Real b);

}  // namespace fuzz
