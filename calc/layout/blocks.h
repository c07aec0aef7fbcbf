// What the page layout engine lays out: blocks of text cells side by side, each cell set
// in one of the document's looks, on pages of a given frame. The engine knows nothing of
// what a document says; the document's design builds these blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// cairo's drawing context, as cairo.h declares it: the engine's users need not see
// cairo's headers.
typedef struct _cairo cairo_t;  // NOLINT: cairo's own declaration

namespace calc::layout {

inline constexpr double kMillimetre = 72.0 / 25.4;  // in points, the unit of cairo's PDF surface

// A page and the margins around its content, in points.
struct PageFrame {
  double width = 0;
  double height = 0;
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;

  constexpr double ContentWidth() const { return width - left - right; }
};

// How a cell's text looks: a Pango font description and a grey (0 black).
struct TextLook {
  std::string_view font;
  double grey = 0;
};

// A drawing that stands in a cell in place of text, drawn by the document's design:
// as high as it says, kept whole on one page.
class Figure {
 public:
  virtual ~Figure() = default;
  virtual double Height() const = 0;
  // Draws it with the top left corner of its cell at (x, y), in points on the page.
  virtual void Draw(cairo_t* cairo, double x, double y) const = 0;
};

struct Cell {
  double x = 0;  // from the left margin
  double width = 0;
  std::size_t look = 0;  // in the document's looks
  std::string text;      // lines separated by LF
  bool right_aligned = false;
  bool write_in = false;  // a line to write on along the cell's bottom
  // The same text comes again and again (a table's mode or status, the page head on
  // every page): its layout is kept to be used again.
  bool repeats = false;
  // Shown only on the pages after the first that a block goes on to, in place of the
  // block's first cell once that is done (a table row's id marked as continued).
  bool when_continued = false;
  // Drawn in place of the text when there is one.
  std::shared_ptr<const Figure> figure = nullptr;
};

// The top and bottom of a line of text, from the top of its cell's text.
struct LineSpan {
  double top = 0;
  double bottom = 0;
};

// A row of cells side by side. Its lines may be split over pages, line by line.
struct Block {
  std::vector<Cell> cells;
  double space_above = 0;  // not at the top of a page
  double padding = 0;      // above and below its lines
  bool ruled = false;      // a thin rule below it, as between table rows
  bool shaded = false;     // a grey background, as a table's header row has
  bool keep_with_next = false;
  bool keep_together = false;
  bool marked = false;  // a black bar in the margin beside it, to stand out
};

}  // namespace calc::layout
