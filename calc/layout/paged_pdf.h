// A document laid out on pages and written as a PDF: a head at the top of every page
// (which may name the page, "sheet 3 of 12"), a table's column captions repeated below
// it, and the body flowed from page to page. Text is set by Pango (shaping, line
// breaking, right-to-left text, fallback fonts for other scripts) and drawn by cairo,
// which embeds the fonts as subsets and keeps the text selectable and searchable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/layout/blocks.h"

namespace calc::layout {

// Receives the PDF's bytes in order; throws (WriteError) when they do not arrive.
using PdfOutput = std::function<void(std::string_view bytes)>;

// The drawing library failed on its own (out of memory, a font that cannot be read);
// the message is its reason.
class DrawingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PagedDocument {
  PageFrame frame;
  std::span<const TextLook> looks;  // the cells' looks, by index
  std::string_view creator;         // the PDF's creator
  // The blocks at the head of page `page` of `pages` (from 1). The head is measured with
  // page 1 of 1, so a page's number is to take no more room than that.
  std::function<std::vector<Block>(std::size_t page, std::size_t pages)> page_head;
  double gap_below_head = 0;
  // Repeated below the head on every page: the captions of a table that runs over pages.
  std::optional<Block> column_head;
  std::vector<Block> body;
  // The body's block from which on the table is over: a page that begins with it or a
  // later block shows no column head (its room is left free).
  std::size_t column_head_end = SIZE_MAX;
};

// Lays the document out on pages, then draws them and writes the PDF through the output;
// returns the number of pages. An exception thrown by the output ends the drawing and is
// thrown again from here.
std::size_t WritePagedPdf(const PagedDocument& document, const PdfOutput& output);

}  // namespace calc::layout
