#include "calc/cross_section_pdf.h"

#include <algorithm>
#include <array>
#include <string>

#include "application/whole_number_text.h"
#include "calc/layout/cairo_owners.h"
#include "calc/layout/typesetter.h"

namespace calc {
namespace {

using layout::kMillimetre;

constexpr double kOutlineWidth = 0.8;  // points
constexpr double kCableLineWidth = 0.4;
// The fills of the cables by row, light enough for a black number on each; rows next to
// each other differ.
constexpr std::array<double, 4> kRowGreys = {0.93, 0.78, 0.86, 0.70};
constexpr double kLargestLabel = 7;  // points
constexpr double kSmallestLabel = 2;

double OnPage(sizing::Real mm, DrawingScale scale) {
  return static_cast<double>(mm) * scale.drawn / scale.actual * kMillimetre;
}

// Row numbers set as the sheet's text is: unhinted metrics, sizes in points.
layout::Layout LabelLayout(cairo_t* cairo) {
  const layout::PangoContextOwner context(pango_cairo_create_context(cairo));
  const layout::FontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_cairo_context_set_resolution(context.get(), 72);
  return layout::Layout(pango_layout_new(context.get()));
}

// The row number in the middle of its circle, as large as the circle leaves room for.
void DrawLabel(cairo_t* cairo, PangoLayout* layout, double x, double y, double radius, int row) {
  const std::string text = WholeNumberText(row);
  // DejaVu Sans's digits are 0.64 em wide, its lines 1.17 em high.
  const double across = 1.5 * radius / (0.64 * static_cast<double>(text.size()));
  const double size =
      std::clamp(std::min(across, 1.5 * radius / 1.17), kSmallestLabel, kLargestLabel);
  const layout::FontDescription font(pango_font_description_from_string("DejaVu Sans"));
  pango_font_description_set_size(font.get(), static_cast<int>(size * PANGO_SCALE));
  pango_layout_set_font_description(layout, font.get());
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink{};
  PangoRectangle logical{};
  pango_layout_get_extents(layout, &ink, &logical);
  const double width = layout::Points(logical.width);
  const double middle = layout::Points(ink.y) + layout::Points(ink.height) / 2;
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_move_to(cairo, x - width / 2, y - middle);
  pango_cairo_show_layout(cairo, layout);
}

}  // namespace

double CrossSectionFigure::Height() const {
  return drawing_->PaperHeight() * kMillimetre + kOutlineWidth;
}

void CrossSectionFigure::Draw(cairo_t* cairo, double x, double y) const {
  const SheetDrawing& drawing = *drawing_;
  const DrawingScale scale = *drawing.scale;
  // The outline's line lies wholly within the figure's box.
  cairo_translate(cairo, x + kOutlineWidth / 2, y + kOutlineWidth / 2);
  const sizing::InsideSize& inside = drawing.inside;
  cairo_new_path(cairo);
  if (inside.shape == sizing::InsideShape::kRound) {
    const double radius = OnPage(inside.diameter, scale) / 2;
    cairo_arc(cairo, radius, radius, radius, 0, 2 * G_PI);
  } else {
    cairo_rectangle(cairo, 0, 0, OnPage(inside.width, scale), OnPage(inside.height, scale));
  }
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_fill_preserve(cairo);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_set_line_width(cairo, kOutlineWidth);
  cairo_stroke(cairo);

  const layout::Layout label = LabelLayout(cairo);
  cairo_set_line_width(cairo, kCableLineWidth);
  for (const sizing::PlacedCable& cable : drawing.placed) {
    const double cx = OnPage(cable.x, scale);
    const double cy = OnPage(cable.y, scale);
    // The line inside the cable's edge, so that touching cables touch on paper too.
    const double radius = OnPage(cable.radius, scale);
    const double grey =
        kRowGreys[static_cast<std::size_t>(std::max(cable.row - 1, 0)) % kRowGreys.size()];
    cairo_new_path(cairo);
    cairo_arc(cairo, cx, cy, std::max(radius - kCableLineWidth / 2, 0.0), 0, 2 * G_PI);
    cairo_set_source_rgb(cairo, grey, grey, grey);
    cairo_fill_preserve(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_stroke(cairo);
    DrawLabel(cairo, label.get(), cx, cy, radius, cable.row);
  }
}

}  // namespace calc
