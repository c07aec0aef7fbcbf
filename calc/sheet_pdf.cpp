// The calculation sheet's design: what goes where on its A4 pages, and in which look,
// over the sheet's content (calc/sheet.h). The page layout engine (calc/layout/) measures,
// breaks into pages, repeats the title block and the table's captions, and draws.
#include "calc/sheet_pdf.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/cross_section_pdf.h"

namespace calc {
namespace {

using layout::Block;
using layout::Cell;
using layout::kMillimetre;

// A4 portrait, wide on the left for punching and binding with the certificate.
constexpr layout::PageFrame kPage{.width = 210 * kMillimetre,
                                  .height = 297 * kMillimetre,
                                  .left = 25 * kMillimetre,
                                  .right = 15 * kMillimetre,
                                  .top = 12 * kMillimetre,
                                  .bottom = 15 * kMillimetre};
constexpr double kContentWidth = kPage.ContentWidth();
constexpr double kGapBelowTitle = 5 * kMillimetre;
constexpr double kCellPadding = 2.5;  // points inside a table cell, left and right
constexpr double kRowPadding = 1.6;   // points above and below a table row's lines

// The looks of the sheet's text, in the order of kLooks.
enum Style : std::size_t {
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

constexpr std::array<layout::TextLook, 9> kLooks = {{
    {"DejaVu Sans 10", 0},       // kBody
    {"DejaVu Sans Bold 10", 0},  // kBodyBold
    {"DejaVu Sans 10", 0.35},    // kLabel: beside body text, on its baseline
    {"DejaVu Sans 8", 0},        // kTable
    {"DejaVu Sans Bold 8", 0},   // kTableStrong: a row that must stand out
    {"DejaVu Sans Bold 8", 0},   // kTableHead
    {"DejaVu Sans 7", 0.35},     // kCaption
    {"DejaVu Sans Bold 12", 0},  // kHeading
    {"DejaVu Sans 10.5", 0},     // kTitleValue
}};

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
      captions.cells.push_back(
          {.x = x, .width = width - kGap, .look = kCaption, .text = std::string(title.caption)});
      texts.cells.push_back({.x = x,
                             .width = width - kGap,
                             .look = kTitleValue,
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
                           .look = kCaption,
                           .text = sheet.made_by,
                           .repeats = true});
  made_by.cells.push_back({.x = kContentWidth * 0.6,
                           .width = kContentWidth * 0.4,
                           .look = kBodyBold,
                           .text = sheet_number,
                           .right_aligned = true});
  blocks.push_back(std::move(made_by));
  return blocks;
}

// Where a column of one of the sheet's tables goes, and how wide it is.
struct Column {
  SheetColumn content;
  double width;
  bool repeats;  // a column of few different texts
};

// The schedule table's columns (kScheduleColumns): the result wide, the status the rest.
std::array<Column, kScheduleColumns.size()> TableColumns() {
  const std::array<double, 5> widths = {66, 52, 48, 84, 168};
  const std::array<bool, 6> repeats = {false, true, true, false, true, true};
  double rest = kContentWidth;
  for (const double width : widths) rest -= width;
  std::array<Column, kScheduleColumns.size()> columns;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    columns[i] = {kScheduleColumns[i], i < widths.size() ? widths[i] : rest, repeats[i]};
  }
  return columns;
}

// The list entries' columns (kCableColumns): name, diameter, and the note the rest.
std::array<Column, kCableColumns.size()> CableColumns() {
  const double name = 60 * kMillimetre;
  const double diameter = 25 * kMillimetre;
  return {{
      {kCableColumns[0], name, false},
      {kCableColumns[1], diameter, false},
      {kCableColumns[2], kContentWidth - name - diameter, false},
  }};
}

Cell ColumnCell(const Column& column, double x, Style style, std::string text) {
  return {.x = x + kCellPadding,
          .width = column.width - 2 * kCellPadding,
          .look = style,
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
  for (std::size_t i = 0; i < columns.size(); ++i)
    captions[i] = std::string(columns[i].content.caption);
  Block header = TableRow(columns, std::move(captions), kTableHead);
  header.shaded = true;
  for (Cell& cell : header.cells) cell.repeats = true;  // on every page
  return header;
}

Block Paragraph(Style style, std::string text, double space_above = 0) {
  Block block{.cells = {}, .space_above = space_above, .padding = 0.8};
  block.cells.push_back({.x = 0, .width = kContentWidth, .look = style, .text = std::move(text)});
  return block;
}

Block Heading(std::string_view text) {
  Block heading = Paragraph(kHeading, std::string(text), 10);
  heading.keep_with_next = true;
  return heading;
}

Block CaptionedText(std::string_view caption, std::string text) {
  constexpr double kCaptionWidth = 32 * kMillimetre;
  Block block{.cells = {}, .padding = 0.8};
  block.cells.push_back({.x = 0,
                         .width = kCaptionWidth - kCellPadding,
                         .look = kLabel,
                         .text = std::string(caption)});
  block.cells.push_back({.x = kCaptionWidth,
                         .width = kContentWidth - kCaptionWidth,
                         .look = kBody,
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
                             .look = kCaption,
                             .text = std::string(kSheetCaptions.signature)});
  signature.cells.push_back(
      {.x = caption, .width = line, .look = kBody, .text = {}, .write_in = true});
  signature.cells.push_back({.x = date_x,
                             .width = caption - kCellPadding,
                             .look = kCaption,
                             .text = std::string(kSheetCaptions.signature_date)});
  signature.cells.push_back({.x = date_x + caption,
                             .width = kContentWidth - date_x - caption,
                             .look = kBody,
                             .text = {},
                             .write_in = true});
  return signature;
}

// A run's drawing as a cell, its caption below it.
Cell FigureCell(const SheetRun& run, double x, double width) {
  return {.x = x,
          .width = width,
          .text = {},
          .figure = std::make_shared<CrossSectionFigure>(run.drawing)};
}

void AddRunDrawingBlocks(const SheetRun& run, std::string caption, std::vector<Block>& blocks) {
  Block figure{.cells = {}, .space_above = 3 * kMillimetre, .padding = 1, .keep_with_next = true};
  figure.cells.push_back(FigureCell(run, 0, kContentWidth));
  blocks.push_back(std::move(figure));
  blocks.push_back(Paragraph(kLabel, std::move(caption)));
}

// A schedule's drawings, two abreast: the runs' titles, the drawings, and their captions
// and what they could not draw, each a row of cells.
void AddScheduleDrawingBlocks(const Sheet& sheet, std::vector<Block>& blocks) {
  constexpr std::size_t kAbreast = 2;
  constexpr double kGap = 5 * kMillimetre;
  const double width = kContentWidth / kAbreast;
  blocks.push_back(Heading(kSheetCaptions.drawings));
  if (const std::string_view note = DrawingsNote(sheet); !note.empty()) {
    blocks.push_back(Paragraph(kBody, std::string(note)));
  }
  std::vector<const SheetRun*> drawn;
  const auto add_row = [&] {
    Block titles{
        .cells = {}, .space_above = 4 * kMillimetre, .padding = 0.8, .keep_with_next = true};
    Block figures{.cells = {}, .padding = 1, .keep_with_next = true};
    Block captions{.cells = {}, .padding = 0.5};
    Block notes{.cells = {}, .padding = 0.5};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const SheetRun& run = *drawn[i];
      const double x = static_cast<double>(i) * width;
      const Style title_look = run.does_not_fit ? kTableStrong : kTable;
      titles.cells.push_back(
          {.x = x, .width = width - kGap, .look = title_look, .text = DrawingTitle(run)});
      if (run.drawing->scale) figures.cells.push_back(FigureCell(run, x, width - kGap));
      captions.cells.push_back(
          {.x = x, .width = width - kGap, .look = kCaption, .text = run.drawing->caption});
      if (!run.drawing->not_placed.empty()) {
        notes.cells.push_back(
            {.x = x, .width = width - kGap, .look = kCaption, .text = run.drawing->not_placed});
      }
    }
    // A block with no cells would take no line and hold up the page flow.
    for (Block* block : {&titles, &figures, &captions, &notes}) {
      if (!block->cells.empty()) blocks.push_back(std::move(*block));
    }
    drawn.clear();
  };
  for (const SheetRun& run : sheet.runs) {
    if (run.drawing == nullptr) continue;
    drawn.push_back(&run);
    if (drawn.size() == kAbreast) add_row();
  }
  if (!drawn.empty()) add_row();
}

void AddSingleRunBlocks(const SheetRun& run, std::vector<Block>& blocks) {
  for (SheetPart& part : SingleRunParts(run)) {
    switch (part.kind) {
      case SheetPartKind::kHeading:
        blocks.push_back(Heading(part.text));
        break;
      case SheetPartKind::kField:
        blocks.push_back(CaptionedText(part.caption, std::move(part.text)));
        break;
      case SheetPartKind::kAnswer:
        blocks.push_back(Paragraph(kBodyBold, std::move(part.text)));
        break;
      case SheetPartKind::kFitMark:
        blocks.push_back(Paragraph(kBodyBold, std::move(part.text)));
        blocks.back().marked = true;
        break;
      case SheetPartKind::kDrawing:
        AddRunDrawingBlocks(run, std::move(part.text), blocks);
        break;
      case SheetPartKind::kDrawingNote:
        blocks.push_back(Paragraph(kBody, std::move(part.text)));
        break;
      case SheetPartKind::kExplanation:
        blocks.push_back(Paragraph(kBody, std::move(part.text)));
        break;
    }
  }
}

// A run's row of the table; one that does not fit its wireway in bold with a bar beside
// it, and its id again on a page that its row goes on to.
Block ScheduleRow(const std::array<Column, kScheduleColumns.size()>& columns, const SheetRun& run) {
  Block row = TableRow(columns, ScheduleRowCells(run), run.does_not_fit ? kTableStrong : kTable);
  row.marked = run.does_not_fit;
  Cell continued =
      ColumnCell(columns[0], 0, static_cast<Style>(row.cells[0].look), ContinuedIdText(run));
  continued.when_continued = true;
  row.cells.push_back(std::move(continued));
  return row;
}

// The entries of the user's cable list that the sheet's sizes name, after a heading.
void AddListedCableBlocks(const Sheet& sheet, std::vector<Block>& blocks) {
  const auto columns = CableColumns();
  blocks.push_back(Heading(kSheetCaptions.cables));
  Block header = TableHeader(columns);
  header.keep_with_next = true;
  blocks.push_back(std::move(header));
  for (const SheetCable& cable : sheet.cables) {
    blocks.push_back(TableRow(columns, CableRowCells(cable), kTable));
  }
}

// The blocks of the sheet's sections, in order, below the title block; where the
// drawings begin, which need no table head above them.
std::vector<Block> BodyBlocks(const Sheet& sheet, std::size_t& drawings_start) {
  std::vector<Block> blocks;
  blocks.reserve(sheet.runs.size() + sheet.cables.size() + 4);
  for (const SheetSection section : SheetSections(sheet)) {
    switch (section) {
      case SheetSection::kRunParts:
        AddSingleRunBlocks(sheet.runs.front(), blocks);
        break;
      case SheetSection::kScheduleTable: {
        const auto columns = TableColumns();
        for (const SheetRun& run : sheet.runs) blocks.push_back(ScheduleRow(columns, run));
        break;
      }
      case SheetSection::kSummary:
        blocks.push_back(Paragraph(kBodyBold, sheet.summary, 3 * kMillimetre));
        break;
      case SheetSection::kDrawings:
        drawings_start = blocks.size();
        AddScheduleDrawingBlocks(sheet, blocks);
        break;
      case SheetSection::kCables:
        AddListedCableBlocks(sheet, blocks);
        break;
      case SheetSection::kSignature:
        blocks.push_back(SignatureBlock());
        break;
    }
  }
  return blocks;
}

}  // namespace

std::size_t WriteSheetPdf(const Sheet& sheet, const PdfOutput& output) {
  layout::PagedDocument document{
      .frame = kPage,
      .looks = kLooks,
      .creator = sheet.made_by,
      .page_head =
          [&sheet](std::size_t page, std::size_t pages) {
            return TitleBlocks(sheet, SheetNumberText(page, pages));
          },
      .gap_below_head = kGapBelowTitle,
      .column_head = {},
      .body = {},
  };
  document.body = BodyBlocks(sheet, document.column_head_end);
  if (sheet.is_schedule) document.column_head = TableHeader(TableColumns());
  return layout::WritePagedPdf(document, output);
}

}  // namespace calc
