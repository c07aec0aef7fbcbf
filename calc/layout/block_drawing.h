// Draws a block, or the slice of it that falls on one page, onto a page: its background,
// rules and marks, and the lines of its cells. With no cairo context it only measures.
#pragma once

#include <cairo.h>

#include <cstddef>

#include "calc/layout/blocks.h"
#include "calc/layout/typesetter.h"

namespace calc::layout {

// Where blocks are drawn: the page's context (none to measure only), the typesetter
// and the page's frame.
struct Canvas {
  cairo_t* cairo = nullptr;
  Typesetter& typesetter;
  const PageFrame& frame;
};

// Draws the lines [first, end) of the cell's text with the top of line `first` at y.
void DrawCellLines(const Canvas& canvas, const Cell& cell, double y, std::size_t first,
                   std::size_t end);

// The background and rules of a block's slice, under and around its text.
void DrawBlockFrame(const Canvas& canvas, const Block& block, double y, double height);

// The height of a block drawn whole, and its drawing at y when the canvas has a context.
double WholeBlock(const Canvas& canvas, const Block& block, double y);

}  // namespace calc::layout
