#include "wiring_rules/cable_drawing_svg.h"

#include "numbers/number_text.h"

namespace sizing {
namespace {

// Outlines are drawn one device pixel wide whatever the scale, so that small and
// large wireways look alike on screen; the effect is not inherited, so each shape
// carries it.
constexpr const char* kThinOutline = " vector-effect=\"non-scaling-stroke\"/>\n";

// An attribute holding a number, written the same on every system.
std::string Attribute(const char* name, Real value) {
  return std::string(" ") + name + "=\"" + RealToText(value, NumberFormat{}) + "\"";
}

}  // namespace

std::string CableDrawingSvg(const InsideSize& inside, std::span<const PlacedCable> placed) {
  const bool round = inside.shape == InsideShape::kRound;
  const Real width = round ? inside.diameter : inside.width;
  const Real height = round ? inside.diameter : inside.height;
  const std::string w = RealToText(width, NumberFormat{});
  const std::string h = RealToText(height, NumberFormat{});

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\" width=\"" +
         w + "mm\" height=\"" + h + "mm\">\n";
  svg += "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\">\n";
  if (round) {
    const Real centre = inside.diameter / 2;
    svg += "<circle class=\"inside\"" + Attribute("cx", centre) + Attribute("cy", centre) +
           Attribute("r", centre) + kThinOutline;
  } else {
    svg += "<rect class=\"inside\" x=\"0\" y=\"0\"" + Attribute("width", width) +
           Attribute("height", height) + kThinOutline;
  }
  for (const PlacedCable& cable : placed) {
    svg += "<circle" + Attribute("cx", cable.x) + Attribute("cy", cable.y) +
           Attribute("r", cable.radius) + " data-row=\"" + std::to_string(cable.row) + "\"" +
           kThinOutline;
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace sizing
