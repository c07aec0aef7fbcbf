/*
 * Finds the first diameter-table bound holding the total and reports that conduit, its spare
 * capacity and the next conduit up, leaving all members 0 above the last bound.
 */
#include "wiring_rules/conduit_headroom.h"

#include "wiring_rules/conductor_table.h"

namespace sizing {

ConduitHeadroom ConduitHeadroomOf(ConductorTotal total) {
  ConduitHeadroom headroom;
  for (std::size_t i = 0; i < kConduitDiameters.size(); ++i) {
    if (total > kConduitDiameters[i].largest_total) continue;
    headroom.diameter_mm = kConduitDiameters[i].diameter_mm;
    headroom.largest_total = kConduitDiameters[i].largest_total;
    headroom.spare = headroom.largest_total - total;
    // The last table row has no successor, so the next fields stay 0 for 50 mm.
    if (i + 1 < kConduitDiameters.size()) {
      headroom.next_diameter_mm = kConduitDiameters[i + 1].diameter_mm;
      headroom.next_largest_total = kConduitDiameters[i + 1].largest_total;
    }
    break;
  }
  return headroom;
}

}  // namespace sizing
