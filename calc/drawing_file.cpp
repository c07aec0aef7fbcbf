/*
 * Writes one run's cross-section as an SVG file through ReplacingFile, which leaves the target
 * unchanged unless Commit is reached. A run without a drawing and a failed write each give a
 * message on err and kExitOutputFailed; cables left unplaced are only reported, and the status
 * stays kExitAnswered.
 */
#include "calc/drawing_file.h"

#include <optional>

#include "application/checked_output.h"
#include "application/run_drawing.h"
#include "application/whole_number_text.h"
#include "calc/exit_status.h"
#include "calc/replacing_file.h"
#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/error_text.h"

namespace calc {
namespace {

// Why a sized run has no drawing: it has more cables than a drawing takes.
std::string NoDrawingReason(const RunResult& result) {
  // too_many is the only reason named; any other missing drawing gets the general reason.
  if (result.cables_inside.too_many) {
    return "the run has more than " + WholeNumberText(kMostCablesDrawn) +
           " cables, more than a drawing takes";
  }
  return "the run has nothing to draw";
}

}  // namespace

int WriteDrawingFile(const RunResult& result, const std::string& path, sizing::NumberFormat format,
                     std::ostream& err) {
  const std::string target = "'" + path + "'";
  const std::optional<RunDrawing> drawing = DrawingOf(result);
  if (!drawing) {
    TellUser(err, sizing::FailureMessageText("No drawing written to " + target + ": " +
                                             NoDrawingReason(result)) +
                      '\n');
    return kExitOutputFailed;
  }
  try {
    ReplacingFile file(path);
    file.Write(sizing::CableDrawingSvg(drawing->inside, drawing->placement.placed, format));
    file.Commit();
  } catch (const WriteError& failure) {
    TellUser(err, sizing::FailureMessageText("Cannot write the drawing " + target + ": " +
                                             failure.code().message()) +
                      '\n');
    return kExitOutputFailed;
  }
  // Told only after the commit: unplaced cables do not keep the drawing from being written.
  if (!drawing->placement.not_placed.empty()) {
    TellUser(err, sizing::FailureMessageText(
                      sizing::NotPlacedWords(drawing->placement.not_placed.size())) +
                      '\n');
  }
  return kExitAnswered;
}

}  // namespace calc
