/*
 * Measures every cell's lines once into a flat list, then flows the blocks down pages.
 * MeasureBlocks records each line's span together with two offset tables, block to first cell and
 * cell to first line, each ending in a sentinel. Paginate uses these tables to find a cell's
 * lines. It keeps a cursor for each cell and places on each page as many lines of each cell as
 * fit. For every placement it emits a Piece and, into `ranges`, one LineRange per cell. It moves
 * to a fresh page when a block must stay whole, must stay with the block after it, or has nothing
 * that fits.
 */
#include "calc/layout/page_flow.h"

#include <algorithm>

#include "calc/layout/typesetter.h"

namespace calc::layout {
namespace {

// The height of the lines [first, end) of one cell.
double LinesHeight(const Measure& measure, std::size_t first, std::size_t end) {
  return first == end ? 0 : measure.lines[end - 1].bottom - measure.lines[first].top;
}

}  // namespace

Measure MeasureBlocks(Typesetter& typesetter, const std::vector<Block>& blocks,
                      double page_height) {
  Measure measure;
  for (const Block& block : blocks) {
    // Pushed before the block's cells, so block b owns cells [block_first_cell[b],
    // block_first_cell[b+1]).
    measure.block_first_cell.push_back(measure.cell_first_line.size());
    double height = 0;
    for (const Cell& cell : block.cells) {
      const std::size_t first = measure.lines.size();
      measure.cell_first_line.push_back(first);
      // A when_continued cell gets no lines, and so an empty range, when the cells measured before
      // it already fit a page with padding; only a block that will split draws it. Only earlier
      // cells count toward this check.
      if (cell.when_continued && height + 2 * block.padding <= page_height) continue;
      if (cell.figure) {
        measure.lines.push_back({0, cell.figure->Height()});
      } else {
        Typesetter::AppendLines(typesetter.Set(cell), measure.lines);
      }
      height = std::max(height, measure.lines.back().bottom - measure.lines[first].top);
    }
  }
  // These two sentinels let the b + 1 and c + 1 lookups work for the last block and the last cell.
  measure.block_first_cell.push_back(measure.cell_first_line.size());
  measure.cell_first_line.push_back(measure.lines.size());
  return measure;
}

std::vector<Piece> Paginate(const std::vector<Block>& blocks, const Measure& measure, double top,
                            double bottom, std::vector<LineRange>& ranges) {
  std::vector<Piece> pieces;
  std::size_t page = 0;
  double y = top;
  std::vector<std::size_t> next;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    const std::size_t first_cell = measure.block_first_cell[b];
    const std::size_t cells = measure.block_first_cell[b + 1] - first_cell;
    next.assign(cells, 0);
    const auto cell_end = [&](std::size_t c) {
      return measure.cell_first_line[first_cell + c + 1];
    };
    for (std::size_t c = 0; c < cells; ++c) {
      // A when_continued cell starts with its cursor at its end, so nothing of it is drawn on the
      // block's first page.
      next[c] =
          block.cells[c].when_continued ? cell_end(c) : measure.cell_first_line[first_cell + c];
    }
    // space_above is dropped at the top of a page.
    if (y > top) y += block.space_above;
    while (true) {
      double rest = 0;
      for (std::size_t c = 0; c < cells; ++c) {
        rest = std::max(rest, LinesHeight(measure, next[c], cell_end(c)));
      }
      double needed = rest + 2 * block.padding;
      // A heading counts the next block's space, padding and first line, so it is not left alone
      // at the foot of a page.
      if (block.keep_with_next && b + 1 < blocks.size()) {
        const std::size_t following = measure.block_first_cell[b + 1];
        const std::size_t line = measure.cell_first_line[following];
        needed += blocks[b + 1].space_above + 2 * blocks[b + 1].padding +
                  LinesHeight(measure, line, line + 1);
      }
      const bool fits_a_page = needed <= bottom - top;
      // Moves on only from a page that already holds something. A block taller than a page, and
      // free to split, stays here to be split.
      if (y > top && y + needed > bottom &&
          (fits_a_page || block.keep_together || block.keep_with_next)) {
        ++page;
        y = top;
        continue;
      }
      const double room = bottom - y - 2 * block.padding;
      Piece piece{.block = b, .page = page, .y = y, .first_range = ranges.size()};
      bool placed = false;
      bool done = true;
      double height = 0;
      for (std::size_t c = 0; c < cells; ++c) {
        std::size_t end = next[c];
        while (end < cell_end(c) && LinesHeight(measure, next[c], end + 1) <= room) ++end;
        ranges.push_back({next[c], end});
        placed = placed || end > next[c];
        done = done && end == cell_end(c);
        height = std::max(height, LinesHeight(measure, next[c], end));
      }
      // Nothing fitted below earlier content: this piece's ranges are dropped and the block is
      // tried again on a fresh page.
      if (!placed && y > top) {
        ranges.resize(piece.first_range);
        ++page;
        y = top;
        continue;
      }
      // Even at the top of a page nothing fitted, so one line of each cell is placed regardless.
      if (!placed) {
        // A line taller than a page: drawn on a page of its own all the same.
        ranges.resize(piece.first_range);
        done = true;
        for (std::size_t c = 0; c < cells; ++c) {
          const std::size_t end = std::min(next[c] + 1, cell_end(c));
          ranges.push_back({next[c], end});
          done = done && end == cell_end(c);
          height = std::max(height, LinesHeight(measure, next[c], end));
        }
      }
      piece.height = height + 2 * block.padding;
      pieces.push_back(piece);
      y += piece.height;
      for (std::size_t c = 0; c < cells; ++c) next[c] = ranges[piece.first_range + c].end;
      if (done) break;
      ++page;
      y = top;
      // On the next page the block's first cell, once done, is shown again as continued.
      for (std::size_t c = 1; c < cells; ++c) {
        if (block.cells[c].when_continued && next[0] == cell_end(0) && next[c] == cell_end(c)) {
          next[c] = measure.cell_first_line[first_cell + c];
        }
      }
    }
  }
  return pieces;
}

}  // namespace calc::layout
