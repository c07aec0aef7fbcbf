#include "calc/layout/block_drawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace calc::layout {
namespace {

constexpr double kRuleWidth = 0.4;

// x is measured from the left margin and y from the page top; the rule runs horizontally from x
// for `width` points.
void DrawRule(const Canvas& canvas, double x, double y, double width, double grey) {
  cairo_t* cairo = canvas.cairo;
  cairo_set_source_rgb(cairo, grey, grey, grey);
  cairo_set_line_width(cairo, kRuleWidth);
  cairo_move_to(cairo, canvas.frame.left + x, y);
  cairo_line_to(cairo, canvas.frame.left + x + width, y);
  cairo_stroke(cairo);
}

}  // namespace

void DrawCellLines(const Canvas& canvas, const Cell& cell, double y, std::size_t first,
                   std::size_t end) {
  cairo_t* cairo = canvas.cairo;
  if (cell.figure) {
    // A figure is one line: drawn whole with its first.
    if (first == 0 && end > 0) {
      cairo_save(cairo);
      cell.figure->Draw(cairo, canvas.frame.left + cell.x, y);
      cairo_restore(cairo);
    }
    return;
  }
  Typesetter& typesetter = canvas.typesetter;
  // A slice after the first comes of a cell that goes on over pages: its layout and its
  // place among the lines are kept from the slice before.
  const bool sliced = first > 0;
  // own_line owns the iterator only for an unsliced cell; a sliced cell's iterator belongs to the
  // typesetter and lives on for the next slice.
  LayoutIter own_line;
  PangoLayoutIter* line = nullptr;
  std::size_t index = 0;
  if (sliced) {
    typesetter.SetSliced(cell);
    line = typesetter.SlicedLine(first);
    index = first;
  } else {
    own_line.reset(pango_layout_get_iter(typesetter.Set(cell)));
    line = own_line.get();
  }
  const double grey = typesetter.Grey(cell);
  cairo_set_source_rgb(cairo, grey, grey, grey);
  double first_top = 0;
  do {
    if (index < first) continue;
    if (index >= end) break;
    int top = 0;
    int bottom = 0;
    pango_layout_iter_get_line_yrange(line, &top, &bottom);
    // The first drawn line's top is subtracted from every baseline, so that line starts at y
    // whatever its place in the cell: a slice whose first line has its top at 120 draws each
    // baseline at y + baseline − 120.
    if (index == first) first_top = Points(top);
    PangoRectangle logical{};
    pango_layout_iter_get_line_extents(line, nullptr, &logical);
    cairo_move_to(cairo, canvas.frame.left + cell.x + Points(logical.x),
                  y + Points(pango_layout_iter_get_baseline(line)) - first_top);
    pango_cairo_show_layout_line(cairo, pango_layout_iter_get_line_readonly(line));
  } while (++index, pango_layout_iter_next_line(line));
  if (sliced) typesetter.SlicedLineLeftAt(index);
}

void DrawBlockFrame(const Canvas& canvas, const Block& block, double y, double height) {
  cairo_t* cairo = canvas.cairo;
  const double left = canvas.frame.left;
  const double width = canvas.frame.ContentWidth();
  if (block.shaded) {
    cairo_set_source_rgb(cairo, 0.9, 0.9, 0.9);
    cairo_rectangle(cairo, left, y, width, height);
    cairo_fill(cairo);
  }
  if (block.ruled) DrawRule(canvas, 0, y + height, width, 0.6);
  if (block.marked) {
    constexpr double kBarWidth = 2.5;
    cairo_set_source_rgb(cairo, 0, 0, 0);
    // The bar sits in the left margin, one bar width clear of the content: from left − 5 to left −
    // 2.5 when kBarWidth is 2.5.
    cairo_rectangle(cairo, left - 2 * kBarWidth, y, kBarWidth, height);
    cairo_fill(cairo);
  }
  for (const Cell& cell : block.cells) {
    // The write-in line is black and 0.5 points above the bottom, so it stays inside the shading.
    if (cell.write_in) DrawRule(canvas, cell.x, y + height - 0.5, cell.width, 0);
  }
}

double WholeBlock(const Canvas& canvas, const Block& block, double y) {
  double height = 0;
  std::vector<LineSpan> lines;
  for (const Cell& cell : block.cells) {
    if (cell.figure) {
      // A figure counts as a single line of its own height.
      height = std::max(height, cell.figure->Height());
      continue;
    }
    lines.clear();
    Typesetter::AppendLines(canvas.typesetter.Set(cell), lines);
    // AppendLines adds at least one line even for empty text, so front and back exist; the height
    // runs from the top of the first line to the bottom of the last.
    height = std::max(height, lines.back().bottom - lines.front().top);
  }
  height += 2 * block.padding;
  // A measuring canvas has no context, so only the height is returned.
  if (canvas.cairo != nullptr) {
    DrawBlockFrame(canvas, block, y, height);
    for (const Cell& cell : block.cells) {
      // A first line of 0 takes the unsliced path; SIZE_MAX as the end draws every line.
      DrawCellLines(canvas, cell, y + block.padding, 0, SIZE_MAX);
    }
  }
  return height;
}

}  // namespace calc::layout
