// The eleven standard conductor sizes with their factor lines, and the diameter
// table of round conduits. The window keeps its own copy of the factor lines in
// its layout; this copy serves programs without a window.
#pragma once

#include <array>
#include <string_view>

#include "numbers/number_types.h"

namespace sizing {

struct ConductorSize {
  std::string_view caption;      // conductor cross-section in mm², as ticked
  std::string_view factor_line;  // read with TextToInteger at every calculation
};

inline constexpr std::array<ConductorSize, 11> kConductorSizes = {{
    {"1", "8"},
    {"1.5", "10"},
    {"2.5", "14"},
    {"4", "17"},
    {"6", "22"},
    {"10", "30"},
    {"16", "42"},
    {"25", "65"},
    {"35", "84"},
    {"50", "118"},
    {"70", "152"},
}};

struct ConduitBound {
  ConductorTotal largest_total;  // inclusive
  Integer diameter_mm;
};

inline constexpr std::array<ConduitBound, 5> kConduitDiameters = {{
    {90, 20},
    {144, 25},
    {240, 32},
    {398, 40},
    {640, 50},
}};

// The largest total any conduit of the table takes; beyond it the cable method applies.
inline constexpr ConductorTotal kLargestConduitTotal = kConduitDiameters.back().largest_total;

inline constexpr std::string_view kDiameterCaption = "Conduit diameter in mm";
inline constexpr std::string_view kConduitAreaCaption = "Conduit cross area mm square";

}  // namespace sizing
