// Sets the text of cells in the document's looks with Pango, and measures its lines.
// Metrics are not hinted, so the lines measured are the lines drawn at any resolution.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/layout/blocks.h"
#include "calc/layout/cairo_owners.h"

namespace calc::layout {

inline double Points(int pango_units) { return static_cast<double>(pango_units) / PANGO_SCALE; }

// One layout per look, set anew for each cell; the layouts of cells that repeat are kept.
class Typesetter {
 public:
  Typesetter(cairo_t* cairo, std::span<const TextLook> looks);

  // The cell's text set in its look and width; valid until the next call.
  PangoLayout* Set(const Cell& cell);
  // The same for a cell drawn a slice at a time, one page after another: its layout is
  // kept from one slice to the next, so that a cell taller than many pages (the id of a
  // run that took in thousands of lines) is laid out once, not once a page.
  PangoLayout* SetSliced(const Cell& cell);
  // An iterator over the lines of the layout SetSliced gave, at line `first`: it goes on
  // from where the last slice left it, so that a page does not walk the lines of all the
  // pages before it. Its caller tells where it left it with SlicedLineLeftAt.
  PangoLayoutIter* SlicedLine(std::size_t first);
  void SlicedLineLeftAt(std::size_t index) { sliced_line_index_ = index; }
  double Grey(const Cell& cell) const { return looks_[cell.look].grey; }

  static void AppendLines(PangoLayout* layout, std::vector<LineSpan>& lines);

 private:
  static constexpr std::size_t kKeptLayouts = 512;
  static void SetUp(PangoLayout* layout, const Cell& cell);

  std::span<const TextLook> looks_;
  PangoContextOwner context_;
  std::vector<Layout> layouts_;  // by look
  std::unordered_map<std::string, Layout> kept_;
  std::string key_;
  Layout sliced_;  // the layout of the cell last drawn in slices
  const Cell* sliced_cell_ = nullptr;
  const char* sliced_text_ = nullptr;
  LayoutIter sliced_line_;
  std::size_t sliced_line_index_ = 0;
};

}  // namespace calc::layout
