/*
 * Scales a Real by 10^k in up to three rounded steps, splitting |k| into a remainder below 32, a
 * count of 32s below 16 and a count of 512s, each step using a table power.
 */
#include "numbers/decimal_scaling.h"

#include <cstdlib>

#include "numbers/powers_of_ten_table.h"

namespace sizing {
namespace {
constexpr int kFirstUnreachableFiveTwelve = 10;  // 10^5120 is beyond the Real range
}  // namespace

Real ScaleByPowerOfTen(Real v, int k) {
  using namespace powers_of_ten;
  const int magnitude = std::abs(k);
  const int five_twelves = magnitude / 512;
  // With ten or more 512s, dividing gives zero with v's sign, and multiplying gives signed
  // infinity unless v is zero.
  if (five_twelves >= kFirstUnreachableFiveTwelve) {
    if (k < 0) return Real::FromBits(v.SignBit() ? 0x8000 : 0, 0);
    return v == 0 ? v : Real::Infinity(v.SignBit());
  }

  // For k = 1000, the unit is 10^8, thirty_twos is 15 and five_twelves is 1, since 8 + 15×32 + 512
  // = 1000.
  const Real unit = kUnits[magnitude % 32];
  const int thirty_twos = (magnitude / 32) % 16;
  if (k >= 0) {
    v = v * unit;
    if (thirty_twos != 0) v = v * kThirtyTwos[thirty_twos];
    if (five_twelves != 0) v = v * kFiveTwelves[five_twelves];
  } else {
    v = v / unit;
    if (thirty_twos != 0) v = v / kThirtyTwos[thirty_twos];
    if (five_twelves != 0) v = v / kFiveTwelves[five_twelves];
  }
  return v;
}

}  // namespace sizing
