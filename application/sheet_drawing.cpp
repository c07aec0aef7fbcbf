/*
 * Picks the scale a run's cross-section is drawn at, and builds what the sheet shows under it.
 * DrawingScaleFor walks kDrawingScales from largest to smallest and stops at the first scale whose
 * room holds the inside's bounding box. SheetDrawingOf stores that scale with the placed cables
 * and a caption, or stores the too-large text when no scale fits. PaperWidth and PaperHeight then
 * turn the stored inside and scale into millimetres on paper.
 */
#include "application/sheet_drawing.h"

#include <utility>

#include "application/whole_number_text.h"
#include "numbers/number_text.h"

namespace calc {
namespace {

struct Extent {
  sizing::Real width;
  sizing::Real height;
};

// A round inside is bounded by a square whose sides are both its diameter.
Extent ExtentOf(const sizing::InsideSize& inside) {
  if (inside.shape == sizing::InsideShape::kRound) return {inside.diameter, inside.diameter};
  return {inside.width, inside.height};
}

// Scales a real size to paper: a 50 mm width at 2:1 is 100 mm.
double OnPaper(sizing::Real size, DrawingScale scale) {
  return static_cast<double>(size) * scale.drawn / scale.actual;
}

std::string Dimensions(const sizing::InsideSize& inside, sizing::NumberFormat format) {
  if (inside.shape == sizing::InsideShape::kRound) {
    return "inside diameter " + sizing::RealToText(inside.diameter, format) + " mm";
  }
  return "inside " + sizing::RealToText(inside.width, format) + " \u00d7 " +
         sizing::RealToText(inside.height, format) + " mm";
}

}  // namespace

std::optional<DrawingScale> DrawingScaleFor(const sizing::InsideSize& inside, DrawingSpace space) {
  const Extent extent = ExtentOf(inside);
  for (const DrawingScale scale : kDrawingScales) {
    // The room in mm of the inside itself: the space times actual / drawn. Working
    // that out rather than the size on paper keeps a huge inside from overflowing.
    const sizing::Real actual(scale.actual);
    const sizing::Real drawn(scale.drawn);
    const sizing::Real width = sizing::Real(space.width) * actual / drawn;
    const sizing::Real height = sizing::Real(space.height) * actual / drawn;
    // For a 50 × 25 inside in a 140 × 100 space, 5:1 gives room of 28 × 20 and fails on height, so
    // 2:1 (room 70 × 50) is returned.
    if (extent.width <= width && extent.height <= height) return scale;
  }
  return std::nullopt;
}

std::string ScaleWords(DrawingScale scale) {
  return "drawn at " + WholeNumberText(scale.drawn) + ':' + WholeNumberText(scale.actual);
}

std::string TooManyCablesText(std::size_t most) {
  return "not drawn: more than " + WholeNumberText(most) + " cables";
}

double SheetDrawing::PaperWidth() const {
  return scale ? OnPaper(ExtentOf(inside).width, *scale) : 0;
}

double SheetDrawing::PaperHeight() const {
  return scale ? OnPaper(ExtentOf(inside).height, *scale) : 0;
}

SheetDrawing SheetDrawingOf(const sizing::InsideSize& inside, sizing::CablePlacement placement,
                            DrawingSpace space, sizing::NumberFormat format) {
  SheetDrawing drawing;
  drawing.inside = inside;
  // The cables and the not-placed words are kept only when there is a scale, and verdict is not
  // set here.
  drawing.scale = DrawingScaleFor(inside, space);
  if (drawing.scale) {
    drawing.placed = std::move(placement.placed);
    drawing.caption = Dimensions(inside, format) + ", " + ScaleWords(*drawing.scale);
    if (!placement.not_placed.empty()) {
      drawing.not_placed = sizing::NotPlacedWords(placement.not_placed.size());
    }
  } else {
    drawing.caption = std::string(kTooLargeToDrawText);
  }
  return drawing;
}

}  // namespace calc
