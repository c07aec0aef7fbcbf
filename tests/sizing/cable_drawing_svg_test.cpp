// The drawing as an SVG document: the view box in mm from the inside's bounding
// box, the inside and each placed cable as one element, numbers written with "."
// whatever the separator the inside was read with, and nothing for a cable that was not placed.
#include "wiring_rules/cable_drawing_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/number_formats.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

using namespace sizing;

namespace {

constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
constexpr const char* kGroup = "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\">\n";
constexpr const char* kThin = " vector-effect=\"non-scaling-stroke\"/>\n";
constexpr const char* kTail = "</g>\n</svg>\n";

struct SvgCase {
  const char* inside;
  char separator;
  std::vector<CableToPlace> cables;
  std::string svg;
};

TEST(CableDrawingSvg, TheInsideAndThePlacedCablesInMillimetres) {
  const SvgCase cases[] = {
      // Three side by side on the floor of a rectangle; rows as given.
      {"30x20",
       '.',
       {{10, 1}, {10, 2}, {10, 4}},
       std::string(kHead) + "viewBox=\"0 0 30 20\" width=\"30mm\" height=\"20mm\">\n" + kGroup +
           "<rect class=\"inside\" x=\"0\" y=\"0\" width=\"30\" height=\"20\"" + kThin +
           "<circle cx=\"5\" cy=\"15\" r=\"5\" data-row=\"1\"" + kThin +
           "<circle cx=\"15\" cy=\"15\" r=\"5\" data-row=\"2\"" + kThin +
           "<circle cx=\"25\" cy=\"15\" r=\"5\" data-row=\"4\"" + kThin + kTail},
      // A round inside read with a decimal comma is still written with points.
      {"12,5",
       ',',
       {{5, 3}},
       std::string(kHead) + "viewBox=\"0 0 12.5 12.5\" width=\"12.5mm\" height=\"12.5mm\">\n" +
           kGroup + "<circle class=\"inside\" cx=\"6.25\" cy=\"6.25\" r=\"6.25\"" + kThin +
           "<circle cx=\"6.25\" cy=\"10\" r=\"2.5\" data-row=\"3\"" + kThin + kTail},
      // A cable wider than the inside is not drawn.
      {"20x8",
       '.',
       {{10, 1}, {8, 2}},
       std::string(kHead) + "viewBox=\"0 0 20 8\" width=\"20mm\" height=\"8mm\">\n" + kGroup +
           "<rect class=\"inside\" x=\"0\" y=\"0\" width=\"20\" height=\"8\"" + kThin +
           "<circle cx=\"4\" cy=\"4\" r=\"4\" data-row=\"2\"" + kThin + kTail},
  };
  for (const SvgCase& example : cases) {
    const InsideSize inside = InsideSizeOf(example.inside, {example.separator});
    const CablePlacement placement = PlaceCables(inside, example.cables);
    EXPECT_EQ(CableDrawingSvg(inside, placement.placed), example.svg) << example.inside;
  }
}

}  // namespace
