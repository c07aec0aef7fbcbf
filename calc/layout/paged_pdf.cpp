#include "calc/layout/paged_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <exception>
#include <string>

#include "calc/layout/block_drawing.h"
#include "calc/layout/cairo_owners.h"
#include "calc/layout/page_flow.h"
#include "calc/layout/typesetter.h"

namespace calc::layout {
namespace {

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

void CheckStatus(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw DrawingError(cairo_status_to_string(status));
}

// The height of the page head, and its drawing when the canvas has a context.
double PageHead(const Canvas& canvas, const PagedDocument& document, std::size_t page,
                std::size_t pages) {
  double y = canvas.frame.top;
  for (const Block& block : document.page_head(page, pages)) {
    y += WholeBlock(canvas, block, y);
  }
  return y - canvas.frame.top;
}

}  // namespace

std::size_t WritePagedPdf(const PagedDocument& document, const PdfOutput& output) {
  const PageFrame& frame = document.frame;
  Sink sink{.output = &output, .failure = {}};
  const Surface surface(
      cairo_pdf_surface_create_for_stream(WriteToSink, &sink, frame.width, frame.height));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                 std::string(document.creator).c_str());
  const Context cairo(cairo_create(surface.get()));
  CheckStatus(cairo_status(cairo.get()));
  Typesetter typesetter(cairo.get(), document.looks);
  const Canvas measuring{.cairo = nullptr, .typesetter = typesetter, .frame = frame};
  const Canvas drawing{.cairo = cairo.get(), .typesetter = typesetter, .frame = frame};

  // Laid out first with a head as wide as the real one will be, then drawn.
  const double head_height = PageHead(measuring, document, 1, 1);
  double body_top = frame.top + head_height + document.gap_below_head;
  if (document.column_head) body_top += WholeBlock(measuring, *document.column_head, 0);
  const double body_bottom = frame.height - frame.bottom;
  const std::vector<Block>& blocks = document.body;
  const Measure measure = MeasureBlocks(typesetter, blocks, body_bottom - body_top);
  std::vector<LineRange> ranges;
  const std::vector<Piece> pieces = Paginate(blocks, measure, body_top, body_bottom, ranges);
  const std::size_t pages = pieces.back().page + 1;

  auto piece = pieces.begin();
  for (std::size_t page = 0; page < pages; ++page) {
    if (page > 0) cairo_show_page(cairo.get());
    const double head = PageHead(drawing, document, page + 1, pages);
    const bool in_table = piece != pieces.end() && piece->block < document.column_head_end;
    if (document.column_head && in_table) {
      WholeBlock(drawing, *document.column_head, frame.top + head + document.gap_below_head);
    }
    for (; piece != pieces.end() && piece->page == page; ++piece) {
      const Block& block = blocks[piece->block];
      DrawBlockFrame(drawing, block, piece->y, piece->height);
      for (std::size_t c = 0; c < block.cells.size(); ++c) {
        const LineRange& range = ranges[piece->first_range + c];
        const std::size_t cell_start =
            measure.cell_first_line[measure.block_first_cell[piece->block] + c];
        if (range.first == range.end) continue;
        DrawCellLines(drawing, block.cells[c], piece->y + block.padding, range.first - cell_start,
                      range.end - cell_start);
      }
    }
  }
  // A failed write puts the drawing context in error too: the write's own reason is the
  // one to tell.
  if (sink.failure) std::rethrow_exception(sink.failure);
  // A drawing context in error has skipped every drawing since: no half document is
  // passed on as whole.
  CheckStatus(cairo_status(cairo.get()));
  cairo_surface_finish(surface.get());
  if (sink.failure) std::rethrow_exception(sink.failure);
  CheckStatus(cairo_surface_status(surface.get()));
  return pages;
}

}  // namespace calc::layout
