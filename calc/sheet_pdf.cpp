#include "calc/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace calc {
namespace {

constexpr double kMillimetre = 72.0 / 25.4;  // in points, the unit of cairo's PDF surface
constexpr double kPageWidth = 210 * kMillimetre;
constexpr double kPageHeight = 297 * kMillimetre;
// Wide on the left for punching and binding with the certificate.
constexpr double kLeftMargin = 25 * kMillimetre;
constexpr double kRightMargin = 15 * kMillimetre;
constexpr double kTopMargin = 12 * kMillimetre;
constexpr double kBottomMargin = 15 * kMillimetre;
constexpr double kContentWidth = kPageWidth - kLeftMargin - kRightMargin;
constexpr double kGapBelowTitle = 5 * kMillimetre;
constexpr double kCellPadding = 2.5;  // points inside a table cell, left and right
constexpr double kRowPadding = 1.6;   // points above and below a table row's lines
constexpr double kRuleWidth = 0.4;

enum class Style {
  kBody,
  kBodyBold,
  kLabel,
  kTable,
  kTableStrong,
  kTableHead,
  kCaption,
  kHeading,
  kTitleValue
};

struct StyleLook {
  Style style;
  const char* font;
  double grey;  // 0 black
};

constexpr std::array<StyleLook, 9> kStyles = {{
    {Style::kBody, "DejaVu Sans 10", 0},
    {Style::kBodyBold, "DejaVu Sans Bold 10", 0},
    {Style::kLabel, "DejaVu Sans 10", 0.35},  // beside body text, on its baseline
    {Style::kTable, "DejaVu Sans 8", 0},
    {Style::kTableStrong, "DejaVu Sans Bold 8", 0},  // a row that must stand out
    {Style::kTableHead, "DejaVu Sans Bold 8", 0},
    {Style::kCaption, "DejaVu Sans 7", 0.35},
    {Style::kHeading, "DejaVu Sans Bold 12", 0},
    {Style::kTitleValue, "DejaVu Sans 10.5", 0},
}};

struct Cell {
  double x = 0;  // from the left margin
  double width = 0;
  Style style = Style::kBody;
  std::string text;  // lines separated by LF
  bool right_aligned = false;
  bool write_in = false;  // a line to write on along the cell's bottom
  // The same text comes again and again (a table's mode or status, the title block on
  // every page): its layout is kept to be used again.
  bool repeats = false;
  // Shown only on the pages after the first that a block goes on to, in place of the
  // block's first cell once that is done (a table row's id marked as continued).
  bool when_continued = false;
};

// A row of cells side by side. Its lines may be split over pages, line by line.
struct Block {
  std::vector<Cell> cells;
  double space_above = 0;  // not at the top of a page
  double padding = 0;      // above and below its lines
  bool ruled = false;      // a thin rule below it, as between table rows
  bool shaded = false;     // a grey background, as the table's header row has
  bool keep_with_next = false;
  bool keep_together = false;
  bool marked = false;  // a black bar in the margin beside it, as a run that does not fit has
};

struct LineSpan {
  double top = 0;  // from the top of the cell's text
  double bottom = 0;
};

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

// Gives the PDF's bytes to the output and keeps what it threw, for after cairo is done.
struct Sink {
  const PdfOutput* output = nullptr;
  std::exception_ptr failure;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<Sink*>(closure);
  if (sink->failure) return CAIRO_STATUS_WRITE_ERROR;
  try {
    (*sink->output)(std::string_view(reinterpret_cast<const char*>(data), length));
  } catch (...) {
    sink->failure = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

double Points(int pango_units) { return static_cast<double>(pango_units) / PANGO_SCALE; }

template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* object) const { Free(object); }
};
using Surface = std::unique_ptr<cairo_surface_t, Freer<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Freer<cairo_t, cairo_destroy>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Freer<PangoFontDescription, pango_font_description_free>>;
using FontOptions =
    std::unique_ptr<cairo_font_options_t, Freer<cairo_font_options_t, cairo_font_options_destroy>>;
struct ObjectFreer {
  void operator()(void* object) const { g_object_unref(object); }
};
using Layout = std::unique_ptr<PangoLayout, ObjectFreer>;
using PangoContextOwner = std::unique_ptr<PangoContext, ObjectFreer>;
using LayoutIter = std::unique_ptr<PangoLayoutIter, Freer<PangoLayoutIter, pango_layout_iter_free>>;

// Sets text in the sheet's styles: one layout per style, set anew for each cell. Metrics
// are not hinted, so the lines measured are the lines drawn at any resolution.
class Typesetter {
 public:
  explicit Typesetter(cairo_t* cairo) : context_(pango_cairo_create_context(cairo)) {
    const FontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    // Font sizes in points, the unit of the page (Pango's default is 96 per inch).
    pango_cairo_context_set_resolution(context_.get(), 72);
    // Left to right as the sheet is, whatever script a text starts with; right-to-left
    // runs inside a text are still ordered right to left.
    pango_context_set_base_dir(context_.get(), PANGO_DIRECTION_LTR);
    for (const StyleLook& look : kStyles) {
      Layout layout(pango_layout_new(context_.get()));
      const FontDescription font(pango_font_description_from_string(look.font));
      pango_layout_set_font_description(layout.get(), font.get());
      pango_layout_set_auto_dir(layout.get(), FALSE);
      // Words wrap at their break points, and a word longer than the line at any character,
      // with no hyphen added there: an id such as DB1-C10-xxx reads as it was typed.
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
      PangoAttrList* attributes = pango_attr_list_new();
      pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
      pango_layout_set_attributes(layout.get(), attributes);
      pango_attr_list_unref(attributes);
      layouts_[static_cast<std::size_t>(look.style)] = std::move(layout);
    }
  }

  // The cell's text set in its style and width; valid until the next call.
  PangoLayout* Set(const Cell& cell) {
    PangoLayout* scratch = layouts_[static_cast<std::size_t>(cell.style)].get();
    if (!cell.repeats) {
      SetUp(scratch, cell);
      return scratch;
    }
    const int width = static_cast<int>(cell.width * PANGO_SCALE);
    key_.assign(1, static_cast<char>(cell.style));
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

  static void SetUp(PangoLayout* layout, const Cell& cell) {
    pango_layout_set_width(layout, static_cast<int>(cell.width * PANGO_SCALE));
    pango_layout_set_alignment(layout, cell.right_aligned ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, cell.text.data(), static_cast<int>(cell.text.size()));
  }

  static void AppendLines(PangoLayout* layout, std::vector<LineSpan>& lines) {
    const LayoutIter line(pango_layout_get_iter(layout));
    do {
      int top = 0;
      int bottom = 0;
      pango_layout_iter_get_line_yrange(line.get(), &top, &bottom);
      lines.push_back({Points(top), Points(bottom)});
    } while (pango_layout_iter_next_line(line.get()));
  }

 private:
  static constexpr std::size_t kKeptLayouts = 512;

  PangoContextOwner context_;
  std::array<Layout, kStyles.size()> layouts_;
  std::unordered_map<std::string, Layout> kept_;
  std::string key_;
};

double GreyOf(Style style) {
  for (const StyleLook& look : kStyles) {
    if (look.style == style) return look.grey;
  }
  return 0;
}

// Draws the lines [first, end) of the cell's text with the top of line `first` at y.
void DrawCellLines(cairo_t* cairo, Typesetter& typesetter, const Cell& cell, double y,
                   std::size_t first, std::size_t end) {
  PangoLayout* layout = typesetter.Set(cell);
  const double grey = GreyOf(cell.style);
  cairo_set_source_rgb(cairo, grey, grey, grey);
  const LayoutIter line(pango_layout_get_iter(layout));
  double first_top = 0;
  std::size_t index = 0;
  do {
    if (index < first) continue;
    if (index >= end) break;
    int top = 0;
    int bottom = 0;
    pango_layout_iter_get_line_yrange(line.get(), &top, &bottom);
    if (index == first) first_top = Points(top);
    PangoRectangle logical{};
    pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
    cairo_move_to(cairo, kLeftMargin + cell.x + Points(logical.x),
                  y + Points(pango_layout_iter_get_baseline(line.get())) - first_top);
    pango_cairo_show_layout_line(cairo, pango_layout_iter_get_line_readonly(line.get()));
  } while (++index, pango_layout_iter_next_line(line.get()));
}

void DrawRule(cairo_t* cairo, double x, double y, double width, double grey) {
  cairo_set_source_rgb(cairo, grey, grey, grey);
  cairo_set_line_width(cairo, kRuleWidth);
  cairo_move_to(cairo, kLeftMargin + x, y);
  cairo_line_to(cairo, kLeftMargin + x + width, y);
  cairo_stroke(cairo);
}

// The background and rules of a block's piece, under and around its text.
void DrawBlockFrame(cairo_t* cairo, const Block& block, double y, double height) {
  if (block.shaded) {
    cairo_set_source_rgb(cairo, 0.9, 0.9, 0.9);
    cairo_rectangle(cairo, kLeftMargin, y, kContentWidth, height);
    cairo_fill(cairo);
  }
  if (block.ruled) DrawRule(cairo, 0, y + height, kContentWidth, 0.6);
  if (block.marked) {
    constexpr double kBarWidth = 2.5;
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_rectangle(cairo, kLeftMargin - 2 * kBarWidth, y, kBarWidth, height);
    cairo_fill(cairo);
  }
  for (const Cell& cell : block.cells) {
    if (cell.write_in) DrawRule(cairo, cell.x, y + height - 0.5, cell.width, 0);
  }
}

// The height of a block drawn whole, and its drawing at y when cairo is given.
double WholeBlock(cairo_t* cairo, Typesetter& typesetter, const Block& block, double y) {
  double height = 0;
  std::vector<LineSpan> lines;
  for (const Cell& cell : block.cells) {
    lines.clear();
    Typesetter::AppendLines(typesetter.Set(cell), lines);
    height = std::max(height, lines.back().bottom - lines.front().top);
  }
  height += 2 * block.padding;
  if (cairo != nullptr) {
    DrawBlockFrame(cairo, block, y, height);
    for (const Cell& cell : block.cells) {
      DrawCellLines(cairo, typesetter, cell, y + block.padding, 0, SIZE_MAX);
    }
  }
  return height;
}

// The title block: the fields in two rows, each a caption over its text, then who made
// the sheet and the sheet's number.
std::vector<Block> TitleBlocks(const Sheet& sheet, const std::string& sheet_number) {
  constexpr double kGap = 4 * kMillimetre;
  const std::array<std::vector<double>, 2> row_widths = {{
      {55 * kMillimetre},
      {55 * kMillimetre, 45 * kMillimetre},
  }};
  std::vector<Block> blocks;
  std::size_t field = 0;
  for (const std::vector<double>& widths : row_widths) {
    Block captions{.cells = {}, .space_above = 0, .padding = 0.5};
    Block texts{.cells = {}, .padding = 1};
    double x = 0;
    for (std::size_t i = 0; i <= widths.size() && field < sheet.title.size(); ++i, ++field) {
      const double width = i < widths.size() ? widths[i] : kContentWidth - x;
      const SheetField& title = sheet.title[field];
      captions.cells.push_back({.x = x,
                                .width = width - kGap,
                                .style = Style::kCaption,
                                .text = std::string(title.caption)});
      texts.cells.push_back({.x = x,
                             .width = width - kGap,
                             .style = Style::kTitleValue,
                             .text = title.text,
                             .write_in = title.write_in});
      x += width;
    }
    blocks.push_back(std::move(captions));
    blocks.push_back(std::move(texts));
  }
  Block made_by{.cells = {}, .padding = 1.5, .ruled = true};
  made_by.cells.push_back({.x = 0,
                           .width = kContentWidth * 0.6,
                           .style = Style::kCaption,
                           .text = sheet.made_by,
                           .repeats = true});
  made_by.cells.push_back({.x = kContentWidth * 0.6,
                           .width = kContentWidth * 0.4,
                           .style = Style::kBodyBold,
                           .text = sheet_number,
                           .right_aligned = true});
  blocks.push_back(std::move(made_by));
  return blocks;
}

double DrawTitle(cairo_t* cairo, Typesetter& typesetter, const Sheet& sheet,
                 const std::string& sheet_number) {
  double y = kTopMargin;
  for (const Block& block : TitleBlocks(sheet, sheet_number)) {
    y += WholeBlock(cairo, typesetter, block, y);
  }
  return y - kTopMargin;
}

// The schedule table's columns: id, mode, wireway, rows, result, status.
struct Column {
  std::string_view caption;
  double width;
  bool repeats;  // a column of few different texts
};

std::array<Column, 6> TableColumns() {
  const std::array<double, 5> widths = {66, 52, 48, 84, 168};
  double rest = kContentWidth;
  for (const double width : widths) rest -= width;
  return {{
      {kSheetCaptions.id, widths[0], false},
      {kSheetCaptions.mode, widths[1], true},
      {kSheetCaptions.wireway, widths[2], true},
      {kSheetCaptions.rows, widths[3], false},
      {kSheetCaptions.result, widths[4], true},
      {kSheetCaptions.status, rest, true},
  }};
}

// The list entries' columns: name, diameter, note.
std::array<Column, 3> CableColumns() {
  const double name = 60 * kMillimetre;
  const double diameter = 25 * kMillimetre;
  return {{
      {kSheetCaptions.cable_name, name, false},
      {kSheetCaptions.cable_diameter, diameter, false},
      {kSheetCaptions.cable_note, kContentWidth - name - diameter, false},
  }};
}

Cell ColumnCell(const Column& column, double x, Style style, std::string text) {
  return {.x = x + kCellPadding,
          .width = column.width - 2 * kCellPadding,
          .style = style,
          .text = std::move(text),
          .repeats = column.repeats};
}

template <std::size_t N>
Block TableRow(const std::array<Column, N>& columns, std::array<std::string, N> texts,
               Style style) {
  Block row{.cells = {}, .padding = kRowPadding, .ruled = true};
  double x = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    row.cells.push_back(ColumnCell(columns[i], x, style, std::move(texts[i])));
    x += columns[i].width;
  }
  return row;
}

template <std::size_t N>
Block TableHeader(const std::array<Column, N>& columns) {
  std::array<std::string, N> captions;
  for (std::size_t i = 0; i < columns.size(); ++i) captions[i] = std::string(columns[i].caption);
  Block header = TableRow(columns, std::move(captions), Style::kTableHead);
  header.shaded = true;
  for (Cell& cell : header.cells) cell.repeats = true;  // on every page
  return header;
}

Block Paragraph(Style style, std::string text, double space_above = 0) {
  Block block{.cells = {}, .space_above = space_above, .padding = 0.8};
  block.cells.push_back({.x = 0, .width = kContentWidth, .style = style, .text = std::move(text)});
  return block;
}

Block Heading(std::string_view text) {
  Block heading = Paragraph(Style::kHeading, std::string(text), 10);
  heading.keep_with_next = true;
  return heading;
}

Block CaptionedText(std::string_view caption, std::string text) {
  constexpr double kCaptionWidth = 32 * kMillimetre;
  Block block{.cells = {}, .padding = 0.8};
  block.cells.push_back({.x = 0,
                         .width = kCaptionWidth - kCellPadding,
                         .style = Style::kLabel,
                         .text = std::string(caption)});
  block.cells.push_back({.x = kCaptionWidth,
                         .width = kContentWidth - kCaptionWidth,
                         .style = Style::kBody,
                         .text = std::move(text)});
  return block;
}

Block SignatureBlock() {
  Block signature{
      .cells = {}, .space_above = 14 * kMillimetre, .padding = 1, .keep_together = true};
  const double caption = 22 * kMillimetre;
  const double line = 75 * kMillimetre;
  const double date_x = caption + line + 10 * kMillimetre;
  signature.cells.push_back({.x = 0,
                             .width = caption - kCellPadding,
                             .style = Style::kCaption,
                             .text = std::string(kSheetCaptions.signature)});
  signature.cells.push_back(
      {.x = caption, .width = line, .style = Style::kBody, .text = {}, .write_in = true});
  signature.cells.push_back({.x = date_x,
                             .width = caption - kCellPadding,
                             .style = Style::kCaption,
                             .text = std::string(kSheetCaptions.signature_date)});
  signature.cells.push_back({.x = date_x + caption,
                             .width = kContentWidth - date_x - caption,
                             .style = Style::kBody,
                             .text = {},
                             .write_in = true});
  return signature;
}

std::vector<Block> SingleRunBlocks(const SheetRun& run) {
  std::vector<Block> blocks;
  blocks.push_back(Heading(kSheetCaptions.run));
  blocks.push_back(CaptionedText(kSheetCaptions.mode, run.mode));
  blocks.push_back(CaptionedText(kSheetCaptions.wireway, run.wireway));
  blocks.push_back(CaptionedText(kSheetCaptions.rows, SingleRunRows(run)));
  for (const SheetField& input : run.extra_inputs) {
    blocks.push_back(CaptionedText(input.caption, input.text));
  }
  blocks.push_back(Heading(kSheetCaptions.answer));
  for (const std::string& line : run.answer) blocks.push_back(Paragraph(Style::kBodyBold, line));
  if (run.does_not_fit) {
    Block mark = Paragraph(Style::kBodyBold, std::string(FitMark(run)));
    mark.marked = true;
    blocks.push_back(std::move(mark));
  }
  if (!run.explanation.empty()) {
    blocks.push_back(Heading(kSheetCaptions.explanation));
    for (const std::string& line : run.explanation) blocks.push_back(Paragraph(Style::kBody, line));
  }
  return blocks;
}

// A run's row of the table; one that does not fit its wireway in bold with a bar beside
// it, and its id again on a page that its row goes on to.
Block ScheduleRow(const std::array<Column, 6>& columns, const SheetRun& run) {
  Block row = TableRow(
      columns,
      {run.id, run.mode, WirewayCell(run), CompactRows(run), ResultCell(run), StatusCell(run)},
      run.does_not_fit ? Style::kTableStrong : Style::kTable);
  row.marked = run.does_not_fit;
  Cell continued = ColumnCell(columns[0], 0, row.cells[0].style, ContinuedIdText(run));
  continued.when_continued = true;
  row.cells.push_back(std::move(continued));
  return row;
}

// The entries of the user's cable list that the sheet's sizes name, after a heading.
void AddListedCableBlocks(const Sheet& sheet, std::vector<Block>& blocks) {
  if (sheet.cables.empty()) return;
  const std::array<Column, 3> columns = CableColumns();
  blocks.push_back(Heading(kSheetCaptions.cables));
  Block header = TableHeader(columns);
  header.keep_with_next = true;
  blocks.push_back(std::move(header));
  for (const SheetCable& cable : sheet.cables) {
    blocks.push_back(TableRow(columns, {cable.name, cable.diameter, cable.note}, Style::kTable));
  }
}

std::vector<Block> ScheduleBlocks(const Sheet& sheet) {
  std::vector<Block> blocks;
  blocks.reserve(sheet.runs.size() + sheet.cables.size() + 4);
  const std::array<Column, 6> columns = TableColumns();
  for (const SheetRun& run : sheet.runs) blocks.push_back(ScheduleRow(columns, run));
  blocks.push_back(Paragraph(Style::kBodyBold, sheet.summary, 3 * kMillimetre));
  return blocks;
}

// The lines of every cell. A cell shown only where its block goes on to another page
// is set only for a block taller than a page (`page_height`): no other is split.
Measure MeasureBlocks(Typesetter& typesetter, const std::vector<Block>& blocks,
                      double page_height) {
  Measure measure;
  for (const Block& block : blocks) {
    measure.block_first_cell.push_back(measure.cell_first_line.size());
    double height = 0;
    for (const Cell& cell : block.cells) {
      const std::size_t first = measure.lines.size();
      measure.cell_first_line.push_back(first);
      if (cell.when_continued && height + 2 * block.padding <= page_height) continue;
      Typesetter::AppendLines(typesetter.Set(cell), measure.lines);
      height = std::max(height, measure.lines.back().bottom - measure.lines[first].top);
    }
  }
  measure.block_first_cell.push_back(measure.cell_first_line.size());
  measure.cell_first_line.push_back(measure.lines.size());
  return measure;
}

// The height of the lines [first, end) of one cell.
double LinesHeight(const Measure& measure, std::size_t first, std::size_t end) {
  return first == end ? 0 : measure.lines[end - 1].bottom - measure.lines[first].top;
}

// Places the blocks on pages between `top` and `bottom`: a block that does not fit in
// the rest of a page goes to the next one when it fits a page; a longer one is split
// between lines. A heading stays with the first line after it. Returns the pieces in
// drawing order; every line of every cell is in exactly one piece.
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
      next[c] =
          block.cells[c].when_continued ? cell_end(c) : measure.cell_first_line[first_cell + c];
    }
    if (y > top) y += block.space_above;
    while (true) {
      double rest = 0;
      for (std::size_t c = 0; c < cells; ++c) {
        rest = std::max(rest, LinesHeight(measure, next[c], cell_end(c)));
      }
      double needed = rest + 2 * block.padding;
      if (block.keep_with_next && b + 1 < blocks.size()) {
        const std::size_t following = measure.block_first_cell[b + 1];
        const std::size_t line = measure.cell_first_line[following];
        needed += blocks[b + 1].space_above + 2 * blocks[b + 1].padding +
                  LinesHeight(measure, line, line + 1);
      }
      const bool fits_a_page = needed <= bottom - top;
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
      if (!placed && y > top) {
        ranges.resize(piece.first_range);
        ++page;
        y = top;
        continue;
      }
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

void CheckStatus(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw SheetDrawingError(cairo_status_to_string(status));
}

}  // namespace

std::size_t WriteSheetPdf(const Sheet& sheet, const PdfOutput& output) {
  Sink sink{.output = &output, .failure = {}};
  const Surface surface(
      cairo_pdf_surface_create_for_stream(WriteToSink, &sink, kPageWidth, kPageHeight));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, sheet.made_by.c_str());
  const Context cairo(cairo_create(surface.get()));
  CheckStatus(cairo_status(cairo.get()));
  Typesetter typesetter(cairo.get());

  std::vector<Block> blocks =
      sheet.is_schedule ? ScheduleBlocks(sheet) : SingleRunBlocks(sheet.runs.front());
  AddListedCableBlocks(sheet, blocks);
  blocks.push_back(SignatureBlock());
  const Block header = TableHeader(TableColumns());

  // Laid out first with a number as wide as the real one will be, then drawn.
  const double title_height = DrawTitle(nullptr, typesetter, sheet, SheetNumberText(1, 1));
  double body_top = kTopMargin + title_height + kGapBelowTitle;
  if (sheet.is_schedule) body_top += WholeBlock(nullptr, typesetter, header, 0);
  const double body_bottom = kPageHeight - kBottomMargin;
  const Measure measure = MeasureBlocks(typesetter, blocks, body_bottom - body_top);
  std::vector<LineRange> ranges;
  const std::vector<Piece> pieces = Paginate(blocks, measure, body_top, body_bottom, ranges);
  const std::size_t pages = pieces.back().page + 1;

  auto piece = pieces.begin();
  for (std::size_t page = 0; page < pages; ++page) {
    if (page > 0) cairo_show_page(cairo.get());
    const double title =
        DrawTitle(cairo.get(), typesetter, sheet, SheetNumberText(page + 1, pages));
    if (sheet.is_schedule) {
      WholeBlock(cairo.get(), typesetter, header, kTopMargin + title + kGapBelowTitle);
    }
    for (; piece != pieces.end() && piece->page == page; ++piece) {
      const Block& block = blocks[piece->block];
      DrawBlockFrame(cairo.get(), block, piece->y, piece->height);
      for (std::size_t c = 0; c < block.cells.size(); ++c) {
        const LineRange& range = ranges[piece->first_range + c];
        const std::size_t cell_start =
            measure.cell_first_line[measure.block_first_cell[piece->block] + c];
        if (range.first == range.end) continue;
        DrawCellLines(cairo.get(), typesetter, block.cells[c], piece->y + block.padding,
                      range.first - cell_start, range.end - cell_start);
      }
    }
  }
  // A failed write puts the drawing context in error too: the write's own reason is the
  // one to tell.
  if (sink.failure) std::rethrow_exception(sink.failure);
  // A drawing context in error has skipped every drawing since: no half sheet is
  // passed on as whole.
  CheckStatus(cairo_status(cairo.get()));
  cairo_surface_finish(surface.get());
  if (sink.failure) std::rethrow_exception(sink.failure);
  CheckStatus(cairo_surface_status(surface.get()));
  return pages;
}

}  // namespace calc
