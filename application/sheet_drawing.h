// A run's cross-section drawing as the calculation sheet shows it: the cables where they
// lie, the scale the sheet draws them at, and the words under the drawing. The PDF and
// the web app's print view both draw from this, so both show the same scale.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/drawing_words.h"
#include "numbers/number_format.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

namespace calc {

// drawn:actual, as a drawing's scale is written: 2:1 twice as large, 1:5 a fifth.
struct DrawingScale {
  int drawn = 1;
  int actual = 1;
};

// The standard scales, largest first; a drawing takes the largest whose drawing fits
// the space it is given.
inline constexpr std::array<DrawingScale, 15> kDrawingScales = {{
    {50, 1},
    {20, 1},
    {10, 1},
    {5, 1},
    {2, 1},
    {1, 1},
    {1, 2},
    {1, 5},
    {1, 10},
    {1, 20},
    {1, 50},
    {1, 100},
    {1, 200},
    {1, 500},
    {1, 1000},
}};

// The room, in mm on paper, that the sheet gives the inside's outline: the rest of the
// page's width is left for its words.
struct DrawingSpace {
  int width = 0;
  int height = 0;
};
// A single run's drawing has the page's width; a schedule's stand two abreast.
inline constexpr DrawingSpace kRunDrawingSpace{140, 100};
inline constexpr DrawingSpace kScheduleDrawingSpace{70, 55};

// The largest scale at which the inside's bounding box fits the space; none when it is
// too large even at the smallest.
std::optional<DrawingScale> DrawingScaleFor(const sizing::InsideSize& inside, DrawingSpace space);

// "drawn at 2:1"
std::string ScaleWords(DrawingScale scale);

// Where a run has no drawing because no scale of the sheet is small enough.
inline constexpr std::string_view kTooLargeToDrawText =
    "not drawn: the inside is too large for the sheet at 1:1000";

// Where a run has no drawing because it has more cables than a drawing takes.
std::string TooManyCablesText(std::size_t most);

struct SheetDrawing {
  sizing::InsideSize inside;
  std::vector<sizing::PlacedCable> placed;
  std::optional<DrawingScale> scale;  // none: too large to draw
  // The inside's dimensions and the scale, as one line under the drawing:
  // "inside 50 × 25 mm, drawn at 2:1", "inside diameter 20 mm, drawn at 5:1"; or
  // kTooLargeToDrawText.
  std::string caption;
  std::string not_placed;  // NotPlacedWords for the cables not placed; empty for none
  // The run's verdict as the fit check gives it ("Fits: yes, room for …").
  std::string verdict;

  // The size of the inside's outline on paper, mm; 0 when not drawn.
  double PaperWidth() const;
  double PaperHeight() const;
};

// The drawing of a placement in the space given, its numbers written in the format.
SheetDrawing SheetDrawingOf(const sizing::InsideSize& inside, sizing::CablePlacement placement,
                            DrawingSpace space, sizing::NumberFormat format);

}  // namespace calc
