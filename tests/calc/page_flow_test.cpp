// The page layout engine's page flow, over lines measured by hand (every line 10 points
// high) on pages 50 points high: where each block goes, how a block taller than a page
// is split between lines, and what stays together.
#include "calc/layout/page_flow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace calc::layout;

constexpr double kLine = 10;
constexpr double kBottom = 50;

// The blocks' measure from the number of lines of each of their cells.
Measure Measured(const std::vector<Block>& blocks, const std::vector<std::vector<int>>& lines) {
  Measure measure;
  for (const std::vector<int>& cells : lines) {
    measure.block_first_cell.push_back(measure.cell_first_line.size());
    for (const int count : cells) {
      measure.cell_first_line.push_back(measure.lines.size());
      for (int line = 0; line < count; ++line)
        measure.lines.push_back({line * kLine, (line + 1) * kLine});
    }
  }
  measure.block_first_cell.push_back(measure.cell_first_line.size());
  measure.cell_first_line.push_back(measure.lines.size());
  EXPECT_EQ(blocks.size(), lines.size());
  return measure;
}

// Each piece as "block@page:y" and the number of lines of each of its cells.
std::vector<std::string> Flowed(const std::vector<Block>& blocks,
                                const std::vector<std::vector<int>>& lines) {
  const Measure measure = Measured(blocks, lines);
  std::vector<LineRange> ranges;
  std::vector<std::string> shown;
  for (const Piece& piece : Paginate(blocks, measure, 0, kBottom, ranges)) {
    std::string text = std::to_string(piece.block) + "@" + std::to_string(piece.page) + ":" +
                       std::to_string(static_cast<int>(piece.y));
    for (std::size_t c = 0; c < blocks[piece.block].cells.size(); ++c) {
      const LineRange& range = ranges[piece.first_range + c];
      text += " " + std::to_string(range.end - range.first);
    }
    shown.push_back(text);
  }
  return shown;
}

Block Plain(std::size_t cells = 1) { return Block{.cells = std::vector<Cell>(cells)}; }

TEST(PageFlow, ABlockGoesWholeToTheNextPageWhenItFitsAPageAndIsSplitWhenNot) {
  const std::vector<Block> blocks = {Plain(), Plain(), Plain(2), Plain()};
  // 3 lines, 3 lines (not in the 2 left: the next page), 7 and 2 lines side by side
  // (taller than a page: the rest of page 1, then page 2), 1 line after it.
  EXPECT_EQ(Flowed(blocks, {{3}, {3}, {7, 2}, {1}}),
            (std::vector<std::string>{"0@0:0 3", "1@1:0 3", "2@1:30 2 2", "2@2:0 5 0", "3@3:0 1"}));
}

TEST(PageFlow, AHeadingStaysWithTheFirstLineAfterItAndAKeptBlockIsNotSplit) {
  Block heading = Plain();
  heading.keep_with_next = true;
  Block kept = Plain();
  kept.keep_together = true;
  // 4 lines, then a heading that fits in the last line but its next block does not.
  EXPECT_EQ(Flowed({Plain(), heading, Plain()}, {{4}, {1}, {2}}),
            (std::vector<std::string>{"0@0:0 4", "1@1:0 1", "2@1:10 2"}));
  // Space above a block, but not at the top of a page; a kept block goes whole.
  Block spaced = Plain();
  spaced.space_above = 5;
  EXPECT_EQ(Flowed({Plain(), spaced, kept}, {{2}, {1}, {2}}),
            (std::vector<std::string>{"0@0:0 2", "1@0:25 1", "2@1:0 2"}));
  EXPECT_EQ(Flowed({Plain(), spaced}, {{5}, {1}}),
            (std::vector<std::string>{"0@0:0 5", "1@1:0 1"}));
  EXPECT_EQ(Flowed({spaced}, {{1}}), (std::vector<std::string>{"0@0:0 1"}));
}

TEST(PageFlow, ARowTallerThanAPageShowsItsContinuedCellOnEachPageItGoesOnTo) {
  // An id of 1 line, a result of 12 lines, and the id marked as continued.
  Block row = Plain(3);
  row.cells[2].when_continued = true;
  EXPECT_EQ(Flowed({row}, {{1, 12, 1}}),
            (std::vector<std::string>{"0@0:0 1 5 0", "0@1:0 0 5 1", "0@2:0 0 2 1"}));
}

}  // namespace
