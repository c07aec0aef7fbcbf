// UTF-16 into UTF-8: pieces cut anywhere, characters beyond the first plane, and the
// broken forms a file can hold.
#include "application/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using calc::Utf16Decoder;
using calc::Utf16Order;

// The decoder fed one piece of `size` bytes after the other.
std::string Decoded(const std::string& bytes, Utf16Order order, std::size_t size) {
  Utf16Decoder decoder(order);
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += size) {
    decoder.Decode(std::string_view(bytes).substr(at, size), out);
  }
  decoder.Finish(out);
  return out;
}

TEST(Utf16Text, GivesTheSameUtf8HoweverThePiecesAreCut) {
  // "A é € 🔌" in little-endian units: 0041 00E9 20AC D83D DD0C.
  const std::string little = "A\0\xE9\0\xAC\x20=\xD8\x0C\xDD"s;
  std::string big;
  for (std::size_t i = 0; i < little.size(); i += 2) big += std::string{little[i + 1], little[i]};
  const std::string expected = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x8C";
  for (std::size_t size = 1; size <= little.size(); ++size) {
    EXPECT_EQ(Decoded(little, Utf16Order::kLittleEndian, size), expected) << size;
    EXPECT_EQ(Decoded(big, Utf16Order::kBigEndian, size), expected) << size;
  }
}

TEST(Utf16Text, BrokenTextBecomesTheReplacementCharacter) {
  const std::string replacement = "\xEF\xBF\xBD";
  const struct {
    const char* what;
    std::string little_endian;
    std::string utf8;
  } cases[] = {
      {"a low surrogate alone",
       "\x0C\xDD"
       "A\0"s,
       replacement + "A"},
      {"a high surrogate before a letter",
       "=\xD8"
       "A\0"s,
       replacement + "A"},
      {"a high surrogate at the end", "A\0=\xD8"s, "A" + replacement},
      {"an odd byte at the end", "A\0B"s, "A" + replacement},
      {"a high surrogate and an odd byte",
       "=\xD8"
       "B"s,
       replacement + replacement},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(Decoded(example.little_endian, Utf16Order::kLittleEndian, 1), example.utf8)
        << example.what;
  }
}

}  // namespace
