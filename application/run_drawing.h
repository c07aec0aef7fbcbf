// The cross-section drawing of a cable run: where its cables lie in the inside size
// it was checked against, placed from what the run's evaluation kept. Every front
// that draws a run (tubora-calc's --draw, the sheet, the web page) draws this one.
#pragma once

#include <optional>

#include "application/run.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

namespace calc {

struct RunDrawing {
  sizing::InsideSize inside;
  sizing::CablePlacement placement;
};

// The drawing of a sized cable run checked against an inside size; nullopt otherwise,
// and for a run of more cables than a drawing takes (CablesInside::too_many).
std::optional<RunDrawing> DrawingOf(const RunResult& result);

// A sized cable run checked against an inside size that has no drawing only because it
// has more cables than a drawing takes: the fronts say so where the drawing would stand.
bool TooManyCablesToDraw(const RunResult& result);

}  // namespace calc
