// How full the chosen conduit is against its bound in the diameter table, and which
// conduit takes the next larger totals: read from the one diameter table.
#pragma once

#include "numbers/number_types.h"

namespace sizing {

struct ConduitHeadroom {
  Integer diameter_mm = 0;           // the conduit chosen
  ConductorTotal largest_total = 0;  // the most it takes
  ConductorTotal spare = 0;          // largest_total − total
  Integer next_diameter_mm = 0;      // 0: no larger conduit in the table
  ConductorTotal next_largest_total = 0;
};

// For a total the table covers (up to 640); for a larger total the diameter is 0.
// The examples show the members in order:
//   ConduitHeadroomOf(90)    →  "20 mm up to 90, spare 0; next 25 mm up to 144"
//   ConduitHeadroomOf(85)    →  "20 mm up to 90, spare 5; next 25 mm up to 144"
//   ConduitHeadroomOf(640)   →  "50 mm up to 640, spare 0; next 0 mm up to 0"
ConduitHeadroom ConduitHeadroomOf(ConductorTotal total);

}  // namespace sizing
