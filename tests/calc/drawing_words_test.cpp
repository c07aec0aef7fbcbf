// The words that go with a cross-section drawing: the text standing for it, with the
// wireway by its size and kind and the article its spoken number takes; the legend's
// sizes as given; and the legend's lines by row.
#include "application/drawing_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/number_formats.h"
#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/cable_placement.h"

namespace calc {
namespace {

TEST(DrawingWords, TheCablesDrawnInTheWirewayAndItsFill) {
  struct Case {
    std::size_t drawn;
    const char* inside;
    int kind;
    const char* fill;
    sizing::NumberFormat format;
    const char* words;
  };
  const Case cases[] = {
      {4, "50x50", 2, "28.1", kPoint,
       "4 cables drawn in a 50 \xC3\x97 50 mm trunking, fill 28.1 %"},
      {1, "25", 0, "9.5", kPoint, "1 cable drawn in a 25 mm conduit, fill 9.5 %"},
      {3, "12,5x11", 1, "40,12", kComma,
       "3 cables drawn in a 12,5 \xC3\x97 11 mm ducting, fill 40,12 %"},
      // The article as the number is said: eight..., eleven, eighteen, eleven thousand.
      {2, "80", 0, "3", kPoint, "2 cables drawn in an 80 mm conduit, fill 3 %"},
      {2, "8,5", 0, "3", kComma, "2 cables drawn in an 8,5 mm conduit, fill 3 %"},
      {2, "11x100", 2, "3", kPoint, "2 cables drawn in an 11 \xC3\x97 100 mm trunking, fill 3 %"},
      {2, "18", 0, "3", kPoint, "2 cables drawn in an 18 mm conduit, fill 3 %"},
      {2, "11000", 0, "0", kPoint, "2 cables drawn in an 11000 mm conduit, fill 0 %"},
      {2, "110", 0, "3", kPoint, "2 cables drawn in a 110 mm conduit, fill 3 %"},
      {2, "1800", 0, "3", kPoint, "2 cables drawn in a 1800 mm conduit, fill 3 %"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        DrawingWords(c.drawn, sizing::InsideSizeOf(c.inside, c.format), c.kind, c.fill, c.format),
        c.words)
        << c.inside;
  }
}

TEST(SizeAsGiven, EachFormWithItsUnitAndTheNumberAsTyped) {
  const struct {
    const char* size_text;
    const char* shown;
  } cases[] = {
      {"35", "35 mm\xC2\xB2"},
      {" 2,5 ", "2,5 mm\xC2\xB2"},
      {"d17,02", "\xC3\x98 17,02 mm"},
      {"d 2.5 ", "\xC3\x98 2.5 mm"},
      {"\xC3\x98"
       "20",
       "\xC3\x98 20 mm"},
      {"@SWA 4 3c", "SWA 4 3c"},
      {"@d5", "d5"},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeAsGiven(c.size_text), c.shown) << c.size_text;
}

// Rows by number as the run counts them, an empty row between; a cable that found no
// place is still one of its row's.
TEST(DrawingLegend, OneLinePerRowWithCablesInRowOrder) {
  const sizing::InsideSize inside = sizing::InsideSizeOf("30x10", kPoint);
  const std::vector<sizing::CableToPlace> cables = {{6, 3}, {10, 1}, {10, 1}, {10, 3}, {10, 3}};
  const sizing::CablePlacement placement = sizing::PlaceCables(inside, cables);
  ASSERT_EQ(placement.not_placed.size(), 2u);
  const std::vector<sizing::RowTexts> rows = {{"35", "2"}, {"", ""}, {"d10", "3"}};
  const std::vector<LegendLine> legend = DrawingLegend(placement, rows);
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0].row, 1);
  EXPECT_EQ(legend[0].tone, sizing::ToneOfRow(1));
  EXPECT_EQ(legend[0].size, "35 mm\xC2\xB2");
  EXPECT_EQ(legend[0].cables, 2u);
  EXPECT_EQ(legend[1].row, 3);
  EXPECT_EQ(legend[1].tone, sizing::ToneOfRow(3));
  EXPECT_EQ(legend[1].size, "\xC3\x98 10 mm");
  EXPECT_EQ(legend[1].cables, 3u);
}

}  // namespace
}  // namespace calc
