// The calculation sheet as a PDF file: A4 portrait pages with room on the left for
// punching, the title block on every page, the schedule table's header on every page of
// the table (a run's row that goes on to the next page with its id again, marked as
// continued), the cable list's entries that were used, and a signature line at the end.
// Text is set by Pango (shaping, line breaking, right-to-left text, fallback fonts for
// other scripts) and drawn by cairo, which embeds the fonts as subsets and keeps the
// text selectable and searchable.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "calc/sheet.h"

namespace calc {

// Receives the PDF's bytes in order; throws (WriteError) when they do not arrive.
using PdfOutput = std::function<void(std::string_view bytes)>;

// The drawing library failed on its own (out of memory, a font that cannot be read);
// the message is its reason.
class SheetDrawingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lays the sheet out on pages, then draws them with "sheet N of M", and writes the PDF
// through the output; returns the number of pages. An exception thrown by the output
// ends the drawing and is thrown again from here.
std::size_t WriteSheetPdf(const Sheet& sheet, const PdfOutput& output);

}  // namespace calc
