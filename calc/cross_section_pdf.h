// A run's cross-section as the calculation sheet's PDF draws it: the inside's outline
// and each cable a circle marked with its row number, to the scale the sheet chose, in
// greys and black lines that read the same printed in black and white.
#pragma once

#include <cairo.h>

#include <memory>
#include <utility>

#include "application/sheet_drawing.h"
#include "calc/layout/blocks.h"

namespace calc {

class CrossSectionFigure : public layout::Figure {
 public:
  // A drawing with a scale (SheetDrawing::scale).
  explicit CrossSectionFigure(std::shared_ptr<const SheetDrawing> drawing)
      : drawing_(std::move(drawing)) {}

  double Height() const override;
  void Draw(cairo_t* cairo, double x, double y) const override;

 private:
  std::shared_ptr<const SheetDrawing> drawing_;
};

}  // namespace calc
