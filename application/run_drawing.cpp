#include "application/run_drawing.h"

namespace calc {

std::optional<RunDrawing> DrawingOf(const RunResult& result) {
  if (result.mode != Mode::kCables || result.outcome != Outcome::kSized ||
      result.fit.fits.empty() || result.cables_inside.too_many) {
    return std::nullopt;
  }
  const CablesInside& kept = result.cables_inside;
  return RunDrawing{kept.inside, sizing::PlaceCables(kept.inside, kept.cables)};
}

}  // namespace calc
