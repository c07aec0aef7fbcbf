// Looks through every XML part of a workbook before liborcus reads it, for what must
// refuse the workbook whole: a part that declares a document type (liborcus would fail
// on it in words of its own, and no entity is ever to be expanded), and in an Office Open
// XML workbook the first cell whose text is written inline in the sheet (`t="inlineStr"`,
// as streaming writers save text), which liborcus reads as nothing without a sign.
#pragma once

#include <zip.h>

#include <string>

#include "application/workbook_refusals.h"

namespace calc {

// The refusal naming the first part that declares a document type, or the part and the
// first inline-text cell; empty when there is neither. The archive's parts have already
// passed the size checks.
std::string XmlPartsRefusal(zip_t* archive, WorkbookKind kind);

}  // namespace calc
