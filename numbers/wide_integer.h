// Unsigned 128-bit integers for the exact products, sums and quotients of the
// software Real: the compiler's own type where it has one, and a pair of 64-bit
// words with the same operators where it has none; and the one rounding to nearest
// with ties to even that the Real arithmetic and the decimal scaling share. Plain
// integer arithmetic only.
#pragma once

#include <bit>
#include <cstdint>

namespace sizing {

// A pair of 64-bit words with the few operators the Real arithmetic uses. Shift
// counts lie in 0 ... 127; division takes a 64-bit divisor.
class PortableUInt128 {
 public:
  constexpr PortableUInt128() = default;
  constexpr PortableUInt128(std::uint64_t low) : high_(0), low_(low) {}  // NOLINT: like an integer
  constexpr PortableUInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }
  constexpr explicit operator std::uint64_t() const { return low_; }
  constexpr explicit operator bool() const { return (high_ | low_) != 0; }

  friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ & b.high_, a.low_ & b.low_};
  }
  friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {a.low_ << (shift - 64), 0};
    return {(a.high_ << shift) | (a.low_ >> (64 - shift)), a.low_ << shift};
  }
  friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {0, a.high_ >> (shift - 64)};
    return {a.high_ >> shift, (a.low_ >> shift) | (a.high_ << (64 - shift))};
  }
  friend constexpr bool operator==(PortableUInt128 a, PortableUInt128 b) = default;
  friend constexpr bool operator<(PortableUInt128 a, PortableUInt128 b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }
  friend constexpr bool operator>(PortableUInt128 a, PortableUInt128 b) { return b < a; }
  friend constexpr bool operator<=(PortableUInt128 a, PortableUInt128 b) { return !(b < a); }
  friend constexpr bool operator>=(PortableUInt128 a, PortableUInt128 b) { return !(a < b); }
  constexpr PortableUInt128& operator<<=(int shift) { return *this = *this << shift; }
  constexpr PortableUInt128& operator>>=(int shift) { return *this = *this >> shift; }
  constexpr PortableUInt128& operator|=(PortableUInt128 b) { return *this = *this | b; }
  constexpr PortableUInt128& operator-=(PortableUInt128 b) { return *this = *this - b; }
  constexpr PortableUInt128& operator+=(PortableUInt128 b) { return *this = *this + b; }

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

// The full product of two 64-bit words, from four 32-bit partial products.
constexpr PortableUInt128 PortableProduct(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFF) + (low_high & 0xFFFFFFFF);
  return {a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFF)};
}

// A 128-bit dividend by a 64-bit divisor, bit by bit: the quotient (up to 128
// bits) and the remainder. Slow, but only compilers without 128-bit integers use it.
constexpr PortableUInt128 PortableQuotient(PortableUInt128 dividend, std::uint64_t divisor,
                                           std::uint64_t& remainder) {
  PortableUInt128 quotient;
  PortableUInt128 rest;
  for (int bit = 127; bit >= 0; --bit) {
    const bool carried = (rest.High() >> 63) != 0;
    rest = (rest << 1) | ((dividend >> bit) & PortableUInt128(1));
    quotient <<= 1;
    if (carried || rest >= PortableUInt128(divisor)) {
      rest -= PortableUInt128(divisor);
      quotient |= PortableUInt128(1);
    }
  }
  remainder = rest.Low();
  return quotient;
}

#if defined(__SIZEOF_INT128__) && !defined(TUBORA_PORTABLE_UINT128)
__extension__ using UInt128 = unsigned __int128;

constexpr std::uint64_t HighWord(UInt128 value) { return static_cast<std::uint64_t>(value >> 64); }
constexpr std::uint64_t LowWord(UInt128 value) { return static_cast<std::uint64_t>(value); }
constexpr UInt128 Product(std::uint64_t a, std::uint64_t b) { return UInt128{a} * b; }
constexpr UInt128 Quotient(UInt128 dividend, std::uint64_t divisor, std::uint64_t& remainder) {
  remainder = static_cast<std::uint64_t>(dividend % divisor);
  return dividend / divisor;
}
#else
using UInt128 = PortableUInt128;

constexpr std::uint64_t HighWord(UInt128 value) { return value.High(); }
constexpr std::uint64_t LowWord(UInt128 value) { return value.Low(); }
constexpr UInt128 Product(std::uint64_t a, std::uint64_t b) { return PortableProduct(a, b); }
constexpr UInt128 Quotient(UInt128 dividend, std::uint64_t divisor, std::uint64_t& remainder) {
  return PortableQuotient(dividend, divisor, remainder);
}
#endif

constexpr UInt128 Wide(std::uint64_t high, std::uint64_t low) {
  return (UInt128{high} << 64) | UInt128{low};
}

// The number of bits of a value, as std::bit_width counts them.
constexpr int WideBitWidth(UInt128 value) {
  const std::uint64_t high = HighWord(value);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(LowWord(value));
}

// One half of the last unit kept when the lowest `shift` bits are cut off, for
// 0 < shift <= the bits of Word.
template <typename Word>
constexpr Word HalfOfKeptUnit(int shift) {
  return Word{1} << (shift - 1);
}

// Whether a value cut down to the integer `kept` rounds up, to nearest with ties to
// even: `cut`, the part cut off, against `half`, one half of kept's last unit, both
// counted in the same units (the dropped bits against 2^(shift - 1), or twice a
// remainder against the divisor).
template <typename Word>
constexpr bool RoundsUpToNearestEven(std::uint64_t kept, Word cut, Word half) {
  return cut > half || (cut == half && (kept & 1) != 0);
}

}  // namespace sizing
