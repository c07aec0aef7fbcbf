#include "application/utf16_text.h"

namespace calc {
namespace {

constexpr unsigned kReplacement = 0xFFFD;

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void PutCodePoint(unsigned code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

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
      PutCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
      return;
    }
    PutCodePoint(kReplacement, out);
  }
  if (IsHighSurrogate(unit)) {
    high_surrogate_ = unit;
  } else {
    PutCodePoint(IsLowSurrogate(unit) ? kReplacement : unit, out);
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
  if (high_surrogate_ != 0) PutCodePoint(kReplacement, out);
  if (has_byte_) PutCodePoint(kReplacement, out);
  high_surrogate_ = 0;
  has_byte_ = false;
}

}  // namespace calc
