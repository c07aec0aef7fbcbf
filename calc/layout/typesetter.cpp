#include "calc/layout/typesetter.h"

#include <string_view>
#include <utility>

namespace calc::layout {

Typesetter::Typesetter(cairo_t* cairo, std::span<const TextLook> looks)
    : looks_(looks), context_(pango_cairo_create_context(cairo)) {
  const FontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  // Font sizes in points, the unit of the page (Pango's default is 96 per inch).
  pango_cairo_context_set_resolution(context_.get(), 72);
  // Left to right as the page is, whatever script a text starts with; right-to-left
  // runs inside a text are still ordered right to left.
  pango_context_set_base_dir(context_.get(), PANGO_DIRECTION_LTR);
  for (const TextLook& look : looks) {
    Layout layout(pango_layout_new(context_.get()));
    const FontDescription font(pango_font_description_from_string(std::string(look.font).c_str()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    // Words wrap at their break points, and a word longer than the line at any character,
    // with no hyphen added there: an id such as DB1-C10-xxx reads as it was typed.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    layouts_.push_back(std::move(layout));
  }
}

PangoLayout* Typesetter::Set(const Cell& cell) {
  PangoLayout* scratch = layouts_[cell.look].get();
  if (!cell.repeats) {
    SetUp(scratch, cell);
    return scratch;
  }
  const int width = static_cast<int>(cell.width * PANGO_SCALE);
  key_.assign(1, static_cast<char>(cell.look));
  key_.append(reinterpret_cast<const char*>(&width), sizeof width);
  key_ += cell.right_aligned ? 'r' : 'l';
  key_ += cell.text;
  if (const auto kept = kept_.find(key_); kept != kept_.end()) return kept->second.get();
  // A bound on memory whatever the texts: when full, start again.
  if (kept_.size() >= kKeptLayouts) kept_.clear();
  Layout layout(pango_layout_copy(scratch));
  SetUp(layout.get(), cell);
  return kept_.emplace(key_, std::move(layout)).first->second.get();
}

PangoLayout* Typesetter::SetSliced(const Cell& cell) {
  if (sliced_ == nullptr || sliced_cell_ != &cell || sliced_text_ != cell.text.data()) {
    sliced_.reset(pango_layout_copy(layouts_[cell.look].get()));
    SetUp(sliced_.get(), cell);
    sliced_cell_ = &cell;
    sliced_text_ = cell.text.data();
    sliced_line_.reset();
  }
  return sliced_.get();
}

PangoLayoutIter* Typesetter::SlicedLine(std::size_t first) {
  if (sliced_line_ == nullptr || sliced_line_index_ > first) {
    sliced_line_.reset(pango_layout_get_iter(sliced_.get()));
    sliced_line_index_ = 0;
  }
  while (sliced_line_index_ < first && pango_layout_iter_next_line(sliced_line_.get())) {
    ++sliced_line_index_;
  }
  return sliced_line_.get();
}

void Typesetter::SetUp(PangoLayout* layout, const Cell& cell) {
  pango_layout_set_width(layout, static_cast<int>(cell.width * PANGO_SCALE));
  pango_layout_set_alignment(layout, cell.right_aligned ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout, cell.text.data(), static_cast<int>(cell.text.size()));
}

void Typesetter::AppendLines(PangoLayout* layout, std::vector<LineSpan>& lines) {
  const LayoutIter line(pango_layout_get_iter(layout));
  do {
    int top = 0;
    int bottom = 0;
    pango_layout_iter_get_line_yrange(line.get(), &top, &bottom);
    lines.push_back({Points(top), Points(bottom)});
  } while (pango_layout_iter_next_line(line.get()));
}

}  // namespace calc::layout
