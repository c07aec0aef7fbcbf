/*
 * Turns UTF-16 bytes into UTF-8 one piece at a time. Decode pairs bytes into units in the chosen
 * order, Put joins surrogate pairs and writes each code point with AppendUtf8, and Finish writes
 * out whatever is left over. A lone byte and a waiting high surrogate carry over between Decode
 * calls, so Finish must follow the last piece.
 */
#include "application/utf16_text.h"

#include "application/utf8.h"

namespace calc {
namespace {

constexpr unsigned kReplacement = 0xFFFD;

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool Utf16ByteOrderMark(std::string_view bytes, Utf16Order& order) {
  if (bytes.starts_with("\xFF\xFE")) {
    order = Utf16Order::kLittleEndian;
    return true;
  }
  if (bytes.starts_with("\xFE\xFF")) {
    order = Utf16Order::kBigEndian;
    return true;
  }
  return false;
}

void Utf16Decoder::Put(unsigned unit, std::string& out) {
  if (high_surrogate_ != 0) {
    const unsigned high = high_surrogate_;
    high_surrogate_ = 0;
    if (IsLowSurrogate(unit)) {
      // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
    // An unpaired high surrogate becomes U+FFFD, and the current unit is then read on its own
    // rather than lost.
    AppendUtf8(out, kReplacement);
  }
  if (IsHighSurrogate(unit)) {
    high_surrogate_ = unit;
  } else {
    AppendUtf8(out, IsLowSurrogate(unit) ? kReplacement : unit);
  }
}

void Utf16Decoder::Decode(std::string_view piece, std::string& out) {
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    if (!has_byte_) {
      byte_ = byte;
      has_byte_ = true;
      continue;
    }
    has_byte_ = false;
    const unsigned unit =
        order_ == Utf16Order::kLittleEndian ? (byte << 8) | byte_ : (unsigned{byte_} << 8) | byte;
    Put(unit, out);
  }
}

void Utf16Decoder::Finish(std::string& out) {
  if (high_surrogate_ != 0) AppendUtf8(out, kReplacement);
  if (has_byte_) AppendUtf8(out, kReplacement);
  high_surrogate_ = 0;
  has_byte_ = false;
}

}  // namespace calc
