// Powers of ten as the Reals nearest to their exact values, in the three tables that
// decimal scaling combines: 10^k = 10^(k mod 32) * 10^(32 * (k/32 mod 16)) * 10^(512 * (k/512)).
// The entries were made once with exact integer arithmetic; the powers beyond 10^19 are
// written as their Real bits (sign and exponent, significand). Their authority is
// tests/sizing/powers_of_ten_test.cpp: it works out the Real nearest to each power afresh
// from all the binary digits of the exact power, rounded to nearest with ties to even, and
// compares every entry of the three tables with it, so an entry cannot be edited wrongly
// unnoticed.
#pragma once

#include <array>

#include "numbers/number_types.h"

namespace sizing::powers_of_ten {

// 10^0 ... 10^31
inline constexpr std::array<Real, 32> kUnits = {
    Real(1),
    Real(10),
    Real(100),
    Real(1000),
    Real(10000),
    Real(100000),
    Real(1000000),
    Real(10000000),
    Real(100000000),
    Real(1000000000),
    Real(10000000000ULL),
    Real(100000000000ULL),
    Real(1000000000000ULL),
    Real(10000000000000ULL),
    Real(100000000000000ULL),
    Real(1000000000000000ULL),
    Real(10000000000000000ULL),
    Real(100000000000000000ULL),
    Real(1000000000000000000ULL),
    Real(10000000000000000000ULL),
    Real::FromBits(0x4041, 0xAD78EBC5AC620000),
    Real::FromBits(0x4044, 0xD8D726B7177A8000),
    Real::FromBits(0x4048, 0x878678326EAC9000),
    Real::FromBits(0x404B, 0xA968163F0A57B400),
    Real::FromBits(0x404E, 0xD3C21BCECCEDA100),
    Real::FromBits(0x4052, 0x84595161401484A0),
    Real::FromBits(0x4055, 0xA56FA5B99019A5C8),
    Real::FromBits(0x4058, 0xCECB8F27F4200F3A),
    Real::FromBits(0x405C, 0x813F3978F8940984),
    Real::FromBits(0x405F, 0xA18F07D736B90BE5),
    Real::FromBits(0x4062, 0xC9F2C9CD04674EDF),
    Real::FromBits(0x4065, 0xFC6F7C4045812296),
};

// 10^(32 * j) for j = 0 ... 15
inline constexpr std::array<Real, 16> kThirtyTwos = {
    Real(1),
    Real::FromBits(0x4069, 0x9DC5ADA82B70B59E),
    Real::FromBits(0x40D3, 0xC2781F49FFCFA6D5),
    Real::FromBits(0x413D, 0xEFB3AB16C59B14A3),
    Real::FromBits(0x41A8, 0x93BA47C980E98CE0),
    Real::FromBits(0x4212, 0xB616A12B7FE617AA),
    Real::FromBits(0x427C, 0xE070F78D3927556B),
    Real::FromBits(0x42E7, 0x8A5296FFE33CC930),
    Real::FromBits(0x4351, 0xAA7EEBFB9DF9DE8E),
    Real::FromBits(0x43BB, 0xD226FC195C6A2F8C),
    Real::FromBits(0x4426, 0x81842F29F2CCE376),
    Real::FromBits(0x4490, 0x9FA42700DB900AD2),
    Real::FromBits(0x44FA, 0xC4C5E310AEF8AA17),
    Real::FromBits(0x4564, 0xF28A9C07E9B09C59),
    Real::FromBits(0x45CF, 0x957A4AE1EBF7F3D4),
    Real::FromBits(0x4639, 0xB83ED8DC0795A262),
};

// 10^(512 * m) for m = 0 ... 9; 10^5120 is beyond the Real range
inline constexpr std::array<Real, 10> kFiveTwelves = {
    Real(1),
    Real::FromBits(0x46A3, 0xE319A0AEA60E91C7),
    Real::FromBits(0x4D48, 0xC976758681750C17),
    Real::FromBits(0x53ED, 0xB2B8353B3993A7E4),
    Real::FromBits(0x5A92, 0x9E8B3B5DC53D5DE5),
    Real::FromBits(0x6137, 0x8CA554C020A1F0A6),
    Real::FromBits(0x67DB, 0xF9895D25D88B5A8B),
    Real::FromBits(0x6E80, 0xDD5DC8A2BF27F3F8),
    Real::FromBits(0x7525, 0xC46052028A20979B),
    Real::FromBits(0x7BCA, 0xAE3511626ED559F0),
};

}  // namespace sizing::powers_of_ten
