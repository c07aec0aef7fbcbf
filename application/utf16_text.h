// UTF-16 text, as spreadsheet programs save "Unicode text", turned into the UTF-8 that
// every reader of the program takes. The text comes in pieces of any length, so the
// decoder keeps a byte or a high surrogate that a piece cut in two for the next.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

enum class Utf16Order { kLittleEndian, kBigEndian };

// The byte order a UTF-16 byte-order mark at the start of `bytes` gives; false when
// they start with none (UTF-16 without a mark is not told from other bytes here).
bool Utf16ByteOrderMark(std::string_view bytes, Utf16Order& order);
constexpr std::size_t kUtf16ByteOrderMarkSize = 2;

class Utf16Decoder {
 public:
  explicit Utf16Decoder(Utf16Order order) : order_(order) {}

  // Appends the UTF-8 of the piece to `out`. A surrogate without its partner becomes
  // U+FFFD, the replacement character, as every UTF-16 decoder of the web does.
  void Decode(std::string_view piece, std::string& out);
  // The end of the text: a byte or a high surrogate left over becomes U+FFFD.
  void Finish(std::string& out);

 private:
  void Put(unsigned unit, std::string& out);

  Utf16Order order_;
  bool has_byte_ = false;
  unsigned char byte_ = 0;
  unsigned high_surrogate_ = 0;  // 0: none waiting
};

}  // namespace calc
