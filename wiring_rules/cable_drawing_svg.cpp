#include "wiring_rules/cable_drawing_svg.h"

#include "numbers/number_text.h"

namespace sizing {
namespace {

// Lines are this many thousandths of the larger side wide: a quarter of a mm for a
// 50 mm wireway printed at 1:1, and about a pixel once it fills a phone's width.
// (A line one device pixel wide whatever the scale needs an effect that some viewers
// of standalone drawings leave out, and would print as a hairline.)
constexpr int kLineThousandths = 5;

// The colour of the outlines and the dimensions; a page in dark colours overrides it.
constexpr const char* kInk = "#1b1d21";

// The dimensions' numbers are this many hundredths of the larger side high, so that
// they read alike at every size once the drawing is scaled to a width; a row number
// is at most half as high again, and no higher than its cable's radius.
constexpr int kTextHundredths = 6;

// Generous widths of the characters of a dimension in a text of height 1, for the
// room it needs beside the inside: the fonts at hand differ.
constexpr int kLetterMHundredths = 100;
constexpr int kBlankHundredths = 35;
constexpr int kCharacterHundredths = 66;

std::string Number(Real value) { return RealToText(value, NumberFormat{}); }

// An attribute holding a number, written the same on every system.
std::string Attribute(const char* name, Real value) {
  return std::string(" ") + name + "=\"" + Number(value) + "\"";
}

// To two decimals, so that the sizes of the text and the bands read short; a size
// that would round to nothing (a wireway under a mm or two) stays as it is.
Real Hundredths(Real value) {
  const Real rounded = NearestWhole(value * 100) / 100;
  return rounded.IsZero() ? value : rounded;
}

// The width of a dimension's text in hundredths of its height.
int TextWidth(std::string_view text) {
  int width = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // within a character
    width += c == 'm' ? kLetterMHundredths : c == ' ' ? kBlankHundredths : kCharacterHundredths;
  }
  return width;
}

// How the inside's bounding box, its dimensions and the band they take are laid out.
struct Frame {
  Real width;
  Real height;
  Real text;            // height of the dimensions' numbers
  Real line;            // width of the lines
  std::string across;   // above the inside
  std::string upright;  // left of it; empty for a round inside
  Real left;            // x of the view box's left edge
  Real top;             // y of its top edge
  Real right;           // x of its right edge
  Real bottom;
};

Frame FrameOf(const InsideSize& inside, NumberFormat shown) {
  Frame frame;
  const bool round = inside.shape == InsideShape::kRound;
  frame.width = round ? inside.diameter : inside.width;
  frame.height = round ? inside.diameter : inside.height;
  const Real larger = frame.width < frame.height ? frame.height : frame.width;
  frame.text = Hundredths(larger * kTextHundredths / 100);
  frame.line = Hundredths(larger * kLineThousandths / 1000);
  frame.across = round ? DiameterText(inside.diameter, shown) : DimensionText(inside.width, shown);
  if (!round) frame.upright = DimensionText(inside.height, shown);

  const Real gap = frame.text / 2;
  const Real pad = frame.text / 4;
  frame.top = -(frame.text * 5 / 2);
  frame.left = frame.top;
  if (!round) {
    const Real beside = -(frame.text * TextWidth(frame.upright) / 100 + gap * 3);
    if (beside < frame.left) frame.left = beside;
  }
  const Real half_across = frame.text * TextWidth(frame.across) / 200;
  const Real from = frame.width / 2 - half_across - pad;
  if (from < frame.left) frame.left = from;
  frame.right = frame.width + pad;
  const Real to = frame.width / 2 + half_across + pad;
  if (frame.right < to) frame.right = to;
  frame.bottom = frame.height + pad;
  frame.left = Hundredths(frame.left);
  frame.top = Hundredths(frame.top);
  frame.right = Hundredths(frame.right);
  frame.bottom = Hundredths(frame.bottom);
  return frame;
}

// A dimension line between two points with a short stroke across each end.
std::string DimensionLine(Real x1, Real y1, Real x2, Real y2, Real tick, bool across) {
  std::string d;
  const auto end = [&](Real x, Real y) {
    d += 'M';
    if (across) {
      d += Number(x) + " " + Number(y - tick) + "V" + Number(y + tick);
    } else {
      d += Number(x - tick) + " " + Number(y) + "H" + Number(x + tick);
    }
  };
  end(x1, y1);
  d += 'M';
  d += Number(x1) + " " + Number(y1) + "L" + Number(x2) + " " + Number(y2);
  end(x2, y2);
  return "<path class=\"dimension\" fill=\"none\" stroke=\"" + std::string(kInk) + "\" d=\"" + d +
         "\"/>\n";
}

std::string DimensionNumber(Real x, Real y, const char* anchor, const std::string& text) {
  return "<text class=\"dimension\"" + Attribute("x", x) + Attribute("y", y) + " text-anchor=\"" +
         anchor + "\" fill=\"" + kInk + "\">" + text + "</text>\n";
}

std::string Dimensions(const Frame& frame) {
  const Real gap = frame.text / 2;
  const Real tick = frame.text / 4;
  const Real line_y = -(frame.text * 7 / 8);
  std::string svg = "<g font-size=\"" + Number(frame.text) + "\">\n";
  svg += DimensionLine(0, line_y, frame.width, line_y, tick, true);
  svg += DimensionNumber(frame.width / 2, line_y - gap, "middle", frame.across);
  if (!frame.upright.empty()) {
    const Real line_x = -(frame.text * 7 / 8);
    svg += DimensionLine(line_x, 0, line_x, frame.height, tick, false);
    // The number's middle at half the height: a third of its height below the middle
    // is where its baseline goes.
    svg += DimensionNumber(line_x - gap, frame.height / 2 + frame.text / 3, "end", frame.upright);
  }
  return svg + "</g>\n";
}

}  // namespace

std::size_t ToneOfRow(int row) {
  const int tones = static_cast<int>(kCableTones.size());
  const int from_zero = (row - 1) % tones;
  return static_cast<std::size_t>(from_zero < 0 ? from_zero + tones : from_zero);
}

std::string DimensionText(std::string_view number) { return std::string(number) + " mm"; }

std::string DiameterText(std::string_view number) { return "\xC3\x98 " + DimensionText(number); }

std::string DimensionText(Real millimetres, NumberFormat format) {
  return DimensionText(RealToText(millimetres, format));
}

std::string DiameterText(Real millimetres, NumberFormat format) {
  return DiameterText(RealToText(millimetres, format));
}

std::string CableDrawingSvg(const InsideSize& inside, std::span<const PlacedCable> placed,
                            NumberFormat shown) {
  const Frame frame = FrameOf(inside, shown);
  const Real view_width = frame.right - frame.left;
  const Real view_height = frame.bottom - frame.top;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Number(frame.left) + " " +
         Number(frame.top) + " " + Number(view_width) + " " + Number(view_height) + "\" width=\"" +
         Number(view_width) + "mm\" height=\"" + Number(view_height) + "mm\"" +
         Attribute("stroke-width", frame.line) + " font-family=\"sans-serif\">\n";
  const std::string outline = " fill=\"#ffffff\" stroke=\"" + std::string(kInk) + "\"";
  if (inside.shape == InsideShape::kRound) {
    const Real centre = inside.diameter / 2;
    svg += "<circle class=\"inside\"" + Attribute("cx", centre) + Attribute("cy", centre) +
           Attribute("r", centre) + outline + "/>\n";
  } else {
    svg += "<rect class=\"inside\" x=\"0\" y=\"0\"" + Attribute("width", frame.width) +
           Attribute("height", frame.height) + outline + "/>\n";
  }
  svg += Dimensions(frame);

  svg += "<g stroke=\"" + std::string(kInk) + "\">\n";
  for (const PlacedCable& cable : placed) {
    const std::size_t tone = ToneOfRow(cable.row);
    svg += "<circle class=\"cable tone-" + std::to_string(tone + 1) + "\"" +
           Attribute("cx", cable.x) + Attribute("cy", cable.y) + Attribute("r", cable.radius) +
           " data-row=\"" + std::to_string(cable.row) + "\" fill=\"" +
           std::string(kCableTones[tone].fill) + "\"/>\n";
  }
  svg += "</g>\n";

  // The row numbers come after every cable, so that none is covered.
  const Real largest_label = frame.text * 3 / 2;
  svg += "<g text-anchor=\"middle\" dominant-baseline=\"central\">\n";
  for (const PlacedCable& cable : placed) {
    const std::size_t tone = ToneOfRow(cable.row);
    const Real size = Hundredths(cable.radius < largest_label ? cable.radius : largest_label);
    svg += "<text class=\"row-label tone-" + std::to_string(tone + 1) + "\"" +
           Attribute("x", cable.x) + Attribute("y", cable.y) + Attribute("font-size", size) +
           " fill=\"" + std::string(kCableTones[tone].label) + "\">" + std::to_string(cable.row) +
           "</text>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace sizing
