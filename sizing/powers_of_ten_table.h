// Powers of ten as the Reals nearest to their exact values, in the three
// tables that decimal scaling combines: 10^k = 10^(k mod 32) * 10^(32 * (k/32 mod 16)) * 10^(512 * (k/512)).
// Generated once with exact integer arithmetic; tests compare every entry with a
// correctly rounded conversion.
#pragma once

#include <array>

#include "sizing/number_types.h"

namespace sizing::powers_of_ten {

// 10^0 ... 10^31
inline constexpr std::array<Real, 32> kUnits = {
    1.0L,
    10.0L,
    100.0L,
    1000.0L,
    10000.0L,
    100000.0L,
    1000000.0L,
    10000000.0L,
    100000000.0L,
    1000000000.0L,
    10000000000.0L,
    100000000000.0L,
    1000000000000.0L,
    10000000000000.0L,
    100000000000000.0L,
    1000000000000000.0L,
    10000000000000000.0L,
    100000000000000000.0L,
    1000000000000000000.0L,
    10000000000000000000.0L,
    0xAD78EBC5AC620000p3L,
    0xD8D726B7177A8000p6L,
    0x878678326EAC9000p10L,
    0xA968163F0A57B400p13L,
    0xD3C21BCECCEDA100p16L,
    0x84595161401484A0p20L,
    0xA56FA5B99019A5C8p23L,
    0xCECB8F27F4200F3Ap26L,
    0x813F3978F8940984p30L,
    0xA18F07D736B90BE5p33L,
    0xC9F2C9CD04674EDFp36L,
    0xFC6F7C4045812296p39L,
};

// 10^(32 * j) for j = 0 ... 15
inline constexpr std::array<Real, 16> kThirtyTwos = {
    1.0L,
    0x9DC5ADA82B70B59Ep43L,
    0xC2781F49FFCFA6D5p149L,
    0xEFB3AB16C59B14A3p255L,
    0x93BA47C980E98CE0p362L,
    0xB616A12B7FE617AAp468L,
    0xE070F78D3927556Bp574L,
    0x8A5296FFE33CC930p681L,
    0xAA7EEBFB9DF9DE8Ep787L,
    0xD226FC195C6A2F8Cp893L,
    0x81842F29F2CCE376p1000L,
    0x9FA42700DB900AD2p1106L,
    0xC4C5E310AEF8AA17p1212L,
    0xF28A9C07E9B09C59p1318L,
    0x957A4AE1EBF7F3D4p1425L,
    0xB83ED8DC0795A262p1531L,
};

// 10^(512 * m) for m = 0 ... 9; 10^5120 is beyond the Real range
inline constexpr std::array<Real, 10> kFiveTwelves = {
    1.0L,
    0xE319A0AEA60E91C7p1637L,
    0xC976758681750C17p3338L,
    0xB2B8353B3993A7E4p5039L,
    0x9E8B3B5DC53D5DE5p6740L,
    0x8CA554C020A1F0A6p8441L,
    0xF9895D25D88B5A8Bp10141L,
    0xDD5DC8A2BF27F3F8p11842L,
    0xC46052028A20979Bp13543L,
    0xAE3511626ED559F0p15244L,
};


}  // namespace sizing::powers_of_ten
