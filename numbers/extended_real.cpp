#include "numbers/extended_real.h"

#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "numbers/wide_integer.h"

namespace sizing {
namespace {

// A destination of a rounding: the Real itself, or a double.
struct Format {
  int precision;  // significand bits, the integer bit included
  int bias;
  int largest_biased;  // the exponent of infinities and NaNs
};
constexpr Format kRealFormat{64, Real::kExponentBias, Real::kLargestExponent};
constexpr Format kDoubleFormat{53, 1023, 0x7FF};

// A rounded magnitude: the biased exponent (0 for denormals and zero) and the
// significand with its integer bit at precision - 1; or an infinity, whose biased
// exponent is the format's largest.
struct Rounded {
  int biased_exponent;
  std::uint64_t significand;
};

// Whether magnitude, rounded to the format's precision with an unbounded exponent,
// carries into a further bit (all its leading bits ones, and the rest rounding up).
bool CarriesAtFullPrecision(UInt128 magnitude, int length, const Format& format) {
  const int shift = length - format.precision;
  if (shift <= 0) return false;
  const UInt128 q = magnitude >> shift;
  if (q != (UInt128{1} << format.precision) - 1) return false;
  return RoundsUpToNearestEven(LowWord(q), magnitude - (q << shift),
                               HalfOfKeptUnit<UInt128>(shift));
}

// magnitude × 2^exponent (magnitude non-zero) rounded to the format, to nearest
// with ties to even; a result below the normal range is rounded once, at the
// position of its last denormal bit.
Rounded Round(UInt128 magnitude, int exponent, const Format& format, RealExceptions& raised) {
  const int length = WideBitWidth(magnitude);
  int biased = exponent + length - 1 + format.bias;
  const bool tiny_before_rounding = biased < 1;
  int shift = length - format.precision;
  if (tiny_before_rounding) shift += 1 - biased;

  UInt128 q = 0;
  bool inexact = false;
  if (shift <= 0) {
    q = magnitude << -shift;
  } else if (shift > 128) {
    inexact = true;
  } else {
    q = shift == 128 ? UInt128{0} : magnitude >> shift;
    const UInt128 dropped = shift == 128 ? magnitude : magnitude - (q << shift);
    inexact = dropped != 0;
    if (RoundsUpToNearestEven(LowWord(q), dropped, HalfOfKeptUnit<UInt128>(shift))) q += 1;
  }

  if (tiny_before_rounding) {
    // Rounding up may reach the smallest normal value; its integer bit shows it.
    biased = (LowWord(q) >> (format.precision - 1)) != 0 ? 1 : 0;
    // The x87 calls a result tiny when it lies below the smallest normal value once
    // rounded to the full precision with an unbounded exponent; a tiny result that
    // is also inexact raises the underflow flag.
    const bool tiny = !(exponent + length - 1 + format.bias == 0 &&
                        CarriesAtFullPrecision(magnitude, length, format));
    if (inexact) {
      raised.inexact = true;
      if (tiny) raised.underflow = true;
    }
    return {biased, LowWord(q)};
  }
  if (HighWord(q) != 0 || (LowWord(q) >> (format.precision - 1)) > 1) {
    q >>= 1;  // carried out of the precision: q was 2^precision
    ++biased;
  }
  if (inexact) raised.inexact = true;
  if (biased >= format.largest_biased) {
    raised.overflow = true;
    raised.inexact = true;
    return {format.largest_biased, std::uint64_t{1} << (format.precision - 1)};
  }
  return {biased, LowWord(q)};
}

Real Packed(bool negative, Rounded rounded) {
  return Real::FromBits(
      static_cast<std::uint16_t>((negative ? 0x8000 : 0) | rounded.biased_exponent),
      rounded.significand);
}

Real RoundedReal(bool negative, UInt128 magnitude, int exponent, RealExceptions& raised) {
  return Packed(negative, Round(magnitude, exponent, kRealFormat, raised));
}

Real SignedZero(bool negative) { return Real::FromBits(negative ? 0x8000 : 0, 0); }

Real Invalid(RealExceptions& raised) {
  raised.invalid = true;
  return Real::DefaultNaN();
}

bool IsSignalling(Real nan) { return (nan.significand() & Real::kQuietBit) == 0; }

Real Quieted(Real nan) {
  return Real::FromBits(nan.sign_exponent(), nan.significand() | Real::kQuietBit);
}

// The NaN an operation with a NaN operand gives, by the x87's rule: of two NaNs
// the quiet one, or else the one with the larger significand, or else the
// positive one; always made quiet, and a signalling operand raises invalid.
Real PropagatedNaN(Real a, Real b, RealExceptions& raised) {
  const bool a_nan = a.IsNaN();
  const bool b_nan = b.IsNaN();
  const bool a_signalling = a_nan && IsSignalling(a);
  const bool b_signalling = b_nan && IsSignalling(b);
  if (a_signalling || b_signalling) raised.invalid = true;
  if (!a_nan) return Quieted(b);
  if (!b_nan) return Quieted(a);
  if (a_signalling != b_signalling) return a_signalling ? b : a;
  if (a.significand() != b.significand()) {
    return Quieted(a.significand() > b.significand() ? a : b);
  }
  return Quieted(a.SignBit() ? b : a);
}

// The result of an operation on an operand that is no number: an unsupported
// encoding gives the default NaN and raises invalid, as the x87 refuses it; a NaN
// goes on by PropagatedNaN. Nothing when both operands are numbers, infinities
// and zeros included, whose cases each operation settles itself.
std::optional<Real> NotANumberResult(Real a, Real b, RealExceptions& raised) {
  const RealClass a_class = a.Class();
  const RealClass b_class = b.Class();
  if (a_class == RealClass::kUnsupported || b_class == RealClass::kUnsupported) {
    return Invalid(raised);
  }
  if (a_class == RealClass::kNaN || b_class == RealClass::kNaN) return PropagatedNaN(a, b, raised);
  return std::nullopt;
}

// A finite non-zero Real as a significand with its integer bit set and the
// exponent of that bit.
struct Unpacked {
  std::uint64_t significand;
  int exponent;
};

Unpacked Unpack(Real value) {
  const int biased = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
  const int zeros = std::countl_zero(value.significand());
  return {value.significand() << zeros, biased - Real::kExponentBias - zeros};
}

Real Sum(Real a, Real b, bool b_negative, RealExceptions& raised) {
  if (const std::optional<Real> result = NotANumberResult(a, b, raised)) return *result;
  const RealClass a_class = a.Class();
  const RealClass b_class = b.Class();
  bool a_negative = a.SignBit();
  if (a_class == RealClass::kInfinite || b_class == RealClass::kInfinite) {
    if (a_class == b_class && a_negative != b_negative) return Invalid(raised);
    return Real::Infinity(a_class == RealClass::kInfinite ? a_negative : b_negative);
  }
  if (a_class == RealClass::kZero && b_class == RealClass::kZero) {
    return SignedZero(a_negative && b_negative);
  }

  // a is made the larger magnitude; b may be zero.
  Unpacked x = a_class == RealClass::kZero ? Unpacked{0, 0} : Unpack(a);
  Unpacked y = b_class == RealClass::kZero ? Unpacked{0, 0} : Unpack(b);
  if (x.significand == 0 ||
      (y.significand != 0 &&
       (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)))) {
    std::swap(x, y);
    std::swap(a_negative, b_negative);
  }
  // Two spare bits above the larger significand take the carry of a sum; the
  // smaller is shifted into place, its lost bits kept as one sticky bit, which
  // lies far enough below the rounding position in a sum and a difference alike.
  const UInt128 larger = UInt128{x.significand} << 62;
  UInt128 smaller = 0;
  if (y.significand != 0) {
    const int distance = x.exponent - y.exponent;
    if (distance >= 127) {
      smaller = 1;
    } else {
      smaller = (UInt128{y.significand} << 62) >> distance;
      const int lost_bits = distance - 62;
      if (lost_bits > 0 &&
          (lost_bits >= 64 || (y.significand & ((std::uint64_t{1} << lost_bits) - 1)) != 0)) {
        smaller |= 1;
      }
    }
  }
  const UInt128 magnitude = a_negative == b_negative ? larger + smaller : larger - smaller;
  if (magnitude == 0) return SignedZero(false);
  return RoundedReal(a_negative, magnitude, x.exponent - 63 - 62, raised);
}

}  // namespace

Real::Real(double value) {
  RealExceptions ignored;
  *this = FromDouble(value, ignored);
}

Real Real::Add(Real a, Real b, RealExceptions& raised) { return Sum(a, b, b.SignBit(), raised); }

Real Real::Subtract(Real a, Real b, RealExceptions& raised) {
  return Sum(a, b, !b.SignBit(), raised);
}

Real Real::Multiply(Real a, Real b, RealExceptions& raised) {
  if (const std::optional<Real> result = NotANumberResult(a, b, raised)) return *result;
  const RealClass a_class = a.Class();
  const RealClass b_class = b.Class();
  const bool negative = a.SignBit() != b.SignBit();
  if (a_class == RealClass::kInfinite || b_class == RealClass::kInfinite) {
    if (a_class == RealClass::kZero || b_class == RealClass::kZero) return Invalid(raised);
    return Infinity(negative);
  }
  if (a_class == RealClass::kZero || b_class == RealClass::kZero) return SignedZero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  return RoundedReal(negative, Product(x.significand, y.significand), x.exponent + y.exponent - 126,
                     raised);
}

Real Real::Divide(Real a, Real b, RealExceptions& raised) {
  if (const std::optional<Real> result = NotANumberResult(a, b, raised)) return *result;
  const RealClass a_class = a.Class();
  const RealClass b_class = b.Class();
  const bool negative = a.SignBit() != b.SignBit();
  if (a_class == RealClass::kInfinite) {
    if (b_class == RealClass::kInfinite) return Invalid(raised);
    return Infinity(negative);
  }
  if (b_class == RealClass::kInfinite) return SignedZero(negative);
  if (b_class == RealClass::kZero) {
    if (a_class == RealClass::kZero) return Invalid(raised);
    raised.zero_divide = true;
    return Infinity(negative);
  }
  if (a_class == RealClass::kZero) return SignedZero(negative);

  // The quotient of the significands to 64 or 65 bits, then a guard bit and a
  // sticky bit from the remainder.
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  std::uint64_t remainder = 0;
  UInt128 magnitude = Quotient(Wide(x.significand, 0), y.significand, remainder) << 2;
  UInt128 twice_remainder = UInt128{remainder} << 1;
  if (twice_remainder >= UInt128{y.significand}) {
    magnitude |= 2;
    twice_remainder -= UInt128{y.significand};
  }
  if (twice_remainder != 0) magnitude |= 1;
  return RoundedReal(negative, magnitude, x.exponent - y.exponent - 66, raised);
}

double Real::ToDouble(Real value, RealExceptions& raised) {
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
  constexpr std::uint64_t kExponentField = std::uint64_t{0x7FF} << 52;
  const std::uint64_t sign = value.SignBit() ? std::uint64_t{1} << 63 : 0;
  std::uint64_t bits = sign;
  switch (value.Class()) {
    case RealClass::kUnsupported:
      raised.invalid = true;
      bits = std::uint64_t{0xFFF8} << 48;
      break;
    case RealClass::kNaN:
      if (IsSignalling(value)) raised.invalid = true;
      bits = sign | kExponentField | ((value.significand() >> 11) & kFraction) |
             (std::uint64_t{1} << 51);
      break;
    case RealClass::kInfinite:
      bits = sign | kExponentField;
      break;
    case RealClass::kZero:
      break;
    case RealClass::kNormal:
    case RealClass::kDenormal: {
      const Unpacked x = Unpack(value);
      const Rounded rounded = Round(x.significand, x.exponent - 63, kDoubleFormat, raised);
      bits = sign | (static_cast<std::uint64_t>(rounded.biased_exponent) << 52) |
             (rounded.significand & kFraction);
      break;
    }
  }
  double result = 0;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

Real Real::FromDouble(double value, RealExceptions& raised) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (exponent == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    if ((fraction >> 51) == 0) raised.invalid = true;
    return FromBits(sign | kLargestExponent, kIntegerBit | kQuietBit | (fraction << 11));
  }
  if (exponent == 0) {
    if (fraction == 0) return SignedZero(negative);
    const int zeros = std::countl_zero(fraction);
    return FromBits(static_cast<std::uint16_t>(sign | (kExponentBias - 1074 + 63 - zeros)),
                    fraction << zeros);
  }
  return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kExponentBias)),
                  kIntegerBit | (fraction << 11));
}

Real Real::WholePart(Real value, RealExceptions& raised) {
  if (const std::optional<Real> result = NotANumberResult(value, value, raised)) return *result;
  if (value.IsInfinite() || value.IsZero()) return value;
  const int exponent = value.BiasedExponent() - kExponentBias;  // of the integer bit
  if (exponent >= 63) return value;
  if (exponent < 0) {
    raised.inexact = true;
    return SignedZero(value.SignBit());
  }
  const std::uint64_t fraction_bits = (std::uint64_t{1} << (63 - exponent)) - 1;
  if ((value.significand() & fraction_bits) != 0) raised.inexact = true;
  return FromBits(value.sign_exponent(), value.significand() & ~fraction_bits);
}

Real operator+(Real a, Real b) {
  RealExceptions ignored;
  return Real::Add(a, b, ignored);
}

Real operator-(Real a, Real b) {
  RealExceptions ignored;
  return Real::Subtract(a, b, ignored);
}

Real operator*(Real a, Real b) {
  RealExceptions ignored;
  return Real::Multiply(a, b, ignored);
}

Real operator/(Real a, Real b) {
  RealExceptions ignored;
  return Real::Divide(a, b, ignored);
}

Real::operator double() const {
  RealExceptions ignored;
  return ToDouble(*this, ignored);
}

namespace {

bool Unordered(Real value) {
  const RealClass c = value.Class();
  return c == RealClass::kNaN || c == RealClass::kUnsupported;
}

// The magnitude as one ordered key: exponent above significand, denormals taking
// the exponent of the smallest normals.
UInt128 MagnitudeKey(Real value) {
  const int biased = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
  return Wide(static_cast<std::uint64_t>(biased), value.significand());
}

}  // namespace

bool operator==(Real a, Real b) {
  if (Unordered(a) || Unordered(b)) return false;
  if (a.IsZero() && b.IsZero()) return true;
  return a.SignBit() == b.SignBit() && MagnitudeKey(a) == MagnitudeKey(b);
}

bool operator<(Real a, Real b) {
  if (Unordered(a) || Unordered(b)) return false;
  if (a.IsZero() && b.IsZero()) return false;
  if (a.SignBit() != b.SignBit()) return a.SignBit();
  return a.SignBit() ? MagnitudeKey(b) < MagnitudeKey(a) : MagnitudeKey(a) < MagnitudeKey(b);
}

}  // namespace sizing
