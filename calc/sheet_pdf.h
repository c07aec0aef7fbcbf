// The calculation sheet as a PDF file: A4 portrait pages with room on the left for
// punching, the title block on every page, the schedule table's header on every page of
// the table (a run's row that goes on to the next page with its id again, marked as
// continued), the cable list's entries that were used, and a signature line at the end.
// This is the sheet's design; the page layout engine in calc/layout/ sets, paginates and
// draws it.
#pragma once

#include <cstddef>

#include "application/sheet.h"
#include "calc/layout/paged_pdf.h"

namespace calc {

using layout::PdfOutput;
using SheetDrawingError = layout::DrawingError;

// Lays the sheet out on pages, then draws them with "sheet N of M", and writes the PDF
// through the output; returns the number of pages. An exception thrown by the output
// ends the drawing and is thrown again from here.
std::size_t WriteSheetPdf(const Sheet& sheet, const PdfOutput& output);

}  // namespace calc
