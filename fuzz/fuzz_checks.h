// Helpers the fuzz targets share: reporting a broken invariant, and calling the
// conversions so that every outcome is a value or a conversion message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/number_format.h"
#include "numbers/number_types.h"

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
ReadOutcome<sizing::Real> ReadReal(std::string_view text, sizing::NumberFormat format,
                                   std::string_view target);
std::string WriteReal(sizing::Real value, sizing::NumberFormat format, std::string_view target,
                      std::string_view input);

}  // namespace fuzz
