// Whether a file's bytes are a spreadsheet workbook tubora-calc reads, and the refusals
// it makes before any workbook library sees them: an old Excel workbook, one protected
// with a password, a damaged archive, and a part that would expand too far (a zip bomb).
// The archive's central directory is read with libzip; nothing is expanded here, and
// the refusals themselves are the core's.
#pragma once

#include <string_view>

#include "application/workbook_refusals.h"

namespace calc {

// What the bytes are: no workbook at all (CSV text goes on as it is), a workbook of a
// kind, or a workbook refused.
WorkbookCheck CheckWorkbook(std::string_view bytes);

}  // namespace calc
