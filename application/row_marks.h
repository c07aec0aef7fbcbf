// How a row is written on the command line and on the calculation sheet: SIZE=COUNT
// for conductors, SIZE:NUMBER for cables.
#pragma once

namespace calc {

inline constexpr char kConductorRowMark = '=';
inline constexpr char kCableRowMark = ':';

}  // namespace calc
