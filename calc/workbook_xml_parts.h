// Finds the first cell of an Office Open XML workbook whose text is written inline in
// the sheet (`t="inlineStr"`, as streaming writers save text). liborcus reads no such
// cell and gives no sign of it, so the workbook is refused before it could lose text.
#pragma once

#include <zip.h>

#include <string>

namespace calc {

// The refusal naming the part and the first inline-text cell, or empty when there is none.
// The archive's parts have already passed the size checks.
std::string InlineTextRefusal(zip_t* archive);

}  // namespace calc
