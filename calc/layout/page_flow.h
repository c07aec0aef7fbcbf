// The flow of blocks from page to page: every line of every cell measured once, then
// placed on pages between a top and a bottom. A block that does not fit in the rest of a
// page goes to the next one when it fits a page; a longer one is split between lines.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/layout/blocks.h"

namespace calc::layout {

class Typesetter;

// The lines of every cell of every block, measured once, in one flat list.
struct Measure {
  std::vector<LineSpan> lines;
  std::vector<std::size_t> cell_first_line;   // per cell; one more at the end
  std::vector<std::size_t> block_first_cell;  // per block; one more at the end
};

// Where part of a block is drawn: on which page, how far down, and which lines of each
// of its cells (ranges in the flat list of lines, one per cell from `first_range`).
struct Piece {
  std::size_t block = 0;
  std::size_t page = 0;
  double y = 0;
  double height = 0;
  std::size_t first_range = 0;
};

struct LineRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

// The lines of every cell. A cell shown only where its block goes on to another page
// is set only for a block taller than a page (`page_height`): no other is split.
Measure MeasureBlocks(Typesetter& typesetter, const std::vector<Block>& blocks, double page_height);

// Places the blocks on pages between `top` and `bottom`. A heading (keep_with_next)
// stays with the first line after it. Returns the pieces in drawing order; every line
// of every cell is in exactly one piece.
std::vector<Piece> Paginate(const std::vector<Block>& blocks, const Measure& measure, double top,
                            double bottom, std::vector<LineRange>& ranges);

}  // namespace calc::layout
