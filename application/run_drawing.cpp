/*
 * Builds a run's cross-section drawing by placing the cables its evaluation kept, only for sized
 * cable runs checked against an inside size and not marked as too many.
 */
#include "application/run_drawing.h"

namespace calc {

namespace {

// The fit texts are all empty when no inside size was checked, so an empty verdict means there is
// nothing to draw.
bool CheckedCableRun(const RunResult& result) {
  return result.mode == Mode::kCables && result.outcome == Outcome::kSized &&
         !result.fit.fits.empty();
}

}  // namespace

std::optional<RunDrawing> DrawingOf(const RunResult& result) {
  if (!CheckedCableRun(result) || result.cables_inside.too_many) return std::nullopt;
  const CablesInside& kept = result.cables_inside;
  return RunDrawing{kept.inside, sizing::PlaceCables(kept.inside, kept.cables)};
}

bool TooManyCablesToDraw(const RunResult& result) {
  return CheckedCableRun(result) && result.cables_inside.too_many;
}

}  // namespace calc
