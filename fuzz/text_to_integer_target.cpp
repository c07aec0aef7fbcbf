// Fuzz target for TextToInteger: every text either gives the value an independent
// reading of the grammar gives, or fails with the message that quotes it whole.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

constexpr std::string_view kTarget = "text_to_integer";

// The value of a text, worked out by whole-text checks rather than a cursor:
// blanks, a sign, a prefix, then only digits of the form in use, leading zeros
// dropped before the range is judged by the number of digits left.
std::optional<sizing::Integer> ReferenceInteger(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  int base = 10;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      base = 16;
      text.remove_prefix(prefix.size());
      break;
    }
  }
  const std::string_view digits = base == 16 ? "0123456789ABCDEFabcdef" : "0123456789";
  if (text.empty() || text.find_first_not_of(digits) != std::string_view::npos) {
    return std::nullopt;
  }
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
  if (text.size() > (base == 16 ? 8u : 10u)) return std::nullopt;

  std::uint64_t magnitude = 0;
  std::from_chars(text.data(), text.data() + text.size(), magnitude, base);  // "" leaves 0
  if (base == 16) {
    // 32 bits taken as two's complement; "-" negates them modulo 2^32.
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return static_cast<sizing::Integer>(negative ? 0u - pattern : pattern);
  }
  if (magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<sizing::Integer>(negative ? -value : value);
}

}  // namespace

int FuzzTextToInteger(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ReadOutcome<sizing::Integer> outcome = ReadInteger(text, kTarget);
  const std::optional<sizing::Integer> expected = ReferenceInteger(text);
  if (expected) {
    Require(outcome.read, kTarget, "rejected a valid text: " + outcome.message, text);
    Require(outcome.value == *expected, kTarget,
            "read " + std::to_string(outcome.value) + ", expected " + std::to_string(*expected),
            text);
  } else {
    Require(!outcome.read, kTarget, "read an invalid text as " + std::to_string(outcome.value),
            text);
    Require(outcome.message == "'" + std::string(text) + "' is not a valid integer value", kTarget,
            "wrong message: " + outcome.message, text);
  }
  return 0;
}

}  // namespace fuzz
