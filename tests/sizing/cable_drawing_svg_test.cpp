// The drawing as an SVG document: the inside and its dimensions, each placed cable a
// circle with its row number in its tone, numbers in attributes written with "."
// whatever the separator, the dimensions in the format given, and nothing for a
// cable that was not placed.
#include "wiring_rules/cable_drawing_svg.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

using namespace sizing;

namespace {

constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" ";

struct SvgCase {
  const char* inside;
  NumberFormat format;
  std::vector<CableToPlace> cables;
  std::string svg;
};

TEST(CableDrawingSvg, TheInsideItsDimensionsAndThePlacedCablesInMillimetres) {
  const SvgCase cases[] = {
      // Three side by side on the floor of a rectangle; rows as given, each in its
      // tone, the label white on the dark one.
      {"30x20",
       kPoint,
       {{10, 1}, {10, 2}, {10, 4}},
       std::string(kHead) +
           "viewBox=\"-9.31 -4.5 39.76 24.95\" width=\"39.76mm\" height=\"24.95mm\" "
           "stroke-width=\"0.15\" font-family=\"sans-serif\">\n"
           "<rect class=\"inside\" x=\"0\" y=\"0\" width=\"30\" height=\"20\" fill=\"#ffffff\" "
           "stroke=\"#1b1d21\"/>\n"
           "<g font-size=\"1.8\">\n"
           "<path class=\"dimension\" fill=\"none\" stroke=\"#1b1d21\" "
           "d=\"M0 -2.025V-1.125M0 -1.575L30 -1.575M30 -2.025V-1.125\"/>\n"
           "<text class=\"dimension\" x=\"15\" y=\"-2.475\" text-anchor=\"middle\" "
           "fill=\"#1b1d21\">30 mm</text>\n"
           "<path class=\"dimension\" fill=\"none\" stroke=\"#1b1d21\" "
           "d=\"M-2.025 0H-1.125M-1.575 0L-1.575 20M-2.025 20H-1.125\"/>\n"
           "<text class=\"dimension\" x=\"-2.475\" y=\"10.6\" text-anchor=\"end\" "
           "fill=\"#1b1d21\">20 mm</text>\n"
           "</g>\n"
           "<g stroke=\"#1b1d21\">\n"
           "<circle class=\"cable tone-1\" cx=\"5\" cy=\"15\" r=\"5\" data-row=\"1\" "
           "fill=\"#ffe680\"/>\n"
           "<circle class=\"cable tone-2\" cx=\"15\" cy=\"15\" r=\"5\" data-row=\"2\" "
           "fill=\"#8fd19e\"/>\n"
           "<circle class=\"cable tone-4\" cx=\"25\" cy=\"15\" r=\"5\" data-row=\"4\" "
           "fill=\"#3f6fb8\"/>\n"
           "</g>\n"
           "<g text-anchor=\"middle\" dominant-baseline=\"central\">\n"
           "<text class=\"row-label tone-1\" x=\"5\" y=\"15\" font-size=\"2.7\" "
           "fill=\"#1b1d21\">1</text>\n"
           "<text class=\"row-label tone-2\" x=\"15\" y=\"15\" font-size=\"2.7\" "
           "fill=\"#1b1d21\">2</text>\n"
           "<text class=\"row-label tone-4\" x=\"25\" y=\"15\" font-size=\"2.7\" "
           "fill=\"#ffffff\">4</text>\n"
           "</g>\n</svg>\n"},
      // A round inside read with a decimal comma: attributes with points, the
      // diameter as the reader writes it; a label no larger than its cable's radius.
      {"12,5",
       kComma,
       {{5, 3}},
       std::string(kHead) +
           "viewBox=\"-1.88 -1.88 14.57 14.57\" width=\"14.57mm\" height=\"14.57mm\" "
           "stroke-width=\"0.06\" font-family=\"sans-serif\">\n"
           "<circle class=\"inside\" cx=\"6.25\" cy=\"6.25\" r=\"6.25\" fill=\"#ffffff\" "
           "stroke=\"#1b1d21\"/>\n"
           "<g font-size=\"0.75\">\n"
           "<path class=\"dimension\" fill=\"none\" stroke=\"#1b1d21\" "
           "d=\"M0 -0.84375V-0.46875M0 -0.65625L12.5 -0.65625M12.5 -0.84375V-0.46875\"/>\n"
           "<text class=\"dimension\" x=\"6.25\" y=\"-1.03125\" text-anchor=\"middle\" "
           "fill=\"#1b1d21\">\xC3\x98 12,5 mm</text>\n"
           "</g>\n"
           "<g stroke=\"#1b1d21\">\n"
           "<circle class=\"cable tone-3\" cx=\"6.25\" cy=\"10\" r=\"2.5\" data-row=\"3\" "
           "fill=\"#e8894f\"/>\n"
           "</g>\n"
           "<g text-anchor=\"middle\" dominant-baseline=\"central\">\n"
           "<text class=\"row-label tone-3\" x=\"6.25\" y=\"10\" font-size=\"1.12\" "
           "fill=\"#1b1d21\">3</text>\n"
           "</g>\n</svg>\n"},
  };
  for (const SvgCase& example : cases) {
    const InsideSize inside = InsideSizeOf(example.inside, example.format);
    const CablePlacement placement = PlaceCables(inside, example.cables);
    EXPECT_EQ(CableDrawingSvg(inside, placement.placed, example.format), example.svg)
        << example.inside;
  }
}

TEST(ToneOfRow, RowsTakeTheTonesInTurn) {
  const struct {
    int row;
    std::size_t tone;
  } cases[] = {{1, 0}, {2, 1}, {6, 5}, {7, 0}, {13, 0}, {12, 5}};
  for (const auto& example : cases) EXPECT_EQ(ToneOfRow(example.row), example.tone) << example.row;
}

// The view box as four numbers: x, y, width, height.
std::vector<Real> ViewBox(const std::string& svg) {
  std::smatch match;
  const std::regex box("viewBox=\"([^ ]+) ([^ ]+) ([^ ]+) ([^\"]+)\"");
  EXPECT_TRUE(std::regex_search(svg, match, box));
  std::vector<Real> numbers;
  for (std::size_t i = 1; i <= 4; ++i) numbers.push_back(TextToReal(match[i].str(), kPoint));
  return numbers;
}

// A wide, a tall and a round inside with more cables than fit and more rows than
// tones: every cable placed is one circle and one label of its row, in its tone, the
// ones not placed are in none, and the view box holds the inside and the band of the
// dimensions before it.
TEST(CableDrawingSvg, EveryPlacedCableLabelledAndTheInsideInView) {
  const char* insides[] = {"100x10", "10x60", "25"};
  std::vector<CableToPlace> cables;
  for (int row = 1; row <= 8; ++row) {
    for (int n = 0; n < 4; ++n) cables.push_back({Real(4 + row) / 2 + 1, row});
  }
  for (const char* text : insides) {
    const InsideSize inside = InsideSizeOf(text, kPoint);
    const CablePlacement placement = PlaceCables(inside, cables);
    ASSERT_FALSE(placement.placed.empty()) << text;
    ASSERT_FALSE(placement.not_placed.empty()) << text;
    const std::string svg = CableDrawingSvg(inside, placement.placed);
    for (const PlacedCable& cable : placement.placed) {
      const std::string tone = "tone-" + std::to_string(ToneOfRow(cable.row) + 1);
      const std::string x = RealToText(cable.x, kPoint);
      const std::string y = RealToText(cable.y, kPoint);
      EXPECT_NE(svg.find("<circle class=\"cable " + tone + "\" cx=\"" + x + "\" cy=\"" + y +
                         "\" r=\"" + RealToText(cable.radius, kPoint) + "\" data-row=\"" +
                         std::to_string(cable.row) + "\""),
                std::string::npos)
          << text << " row " << cable.row;
      EXPECT_NE(svg.find("<text class=\"row-label " + tone + "\" x=\"" + x + "\" y=\"" + y + "\""),
                std::string::npos)
          << text << " row " << cable.row;
    }
    const std::regex circle("<circle class=\"cable ");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), circle), std::sregex_iterator()),
        static_cast<std::ptrdiff_t>(placement.placed.size()))
        << text;
    const std::vector<Real> box = ViewBox(svg);
    const Real width = inside.shape == InsideShape::kRound ? inside.diameter : inside.width;
    const Real height = inside.shape == InsideShape::kRound ? inside.diameter : inside.height;
    EXPECT_TRUE(box[0] < 0 && box[1] < 0) << text;
    EXPECT_TRUE(!(box[0] + box[2] < width) && !(box[1] + box[3] < height)) << text;
  }
}

// Sizes that two decimals would round to nothing keep their value: a tiny wireway's
// lines and numbers are still drawn.
TEST(CableDrawingSvg, ATinyWirewayKeepsItsLinesAndNumbers) {
  const InsideSize inside = InsideSizeOf("0.5", kPoint);
  const std::vector<CableToPlace> cables = {{Real(1) / 10, 1}};
  const std::string svg = CableDrawingSvg(inside, PlaceCables(inside, cables).placed);
  const std::regex size("(stroke-width|font-size)=\"([^\"]+)\"");
  int sizes = 0;
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), size);
       match != std::sregex_iterator(); ++match, ++sizes) {
    EXPECT_TRUE(TextToReal((*match)[2].str(), kPoint) > 0) << (*match)[0];
  }
  EXPECT_EQ(sizes, 3);  // the lines, the dimension, the row number
}

TEST(DimensionText, InTheReadersFormat) {
  EXPECT_EQ(DimensionText(Real(75) / 2, kComma), "37,5 mm");
  EXPECT_EQ(DiameterText(Real(20), kPoint), "\xC3\x98 20 mm");
}

}  // namespace
