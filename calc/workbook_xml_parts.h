// Looks through every XML part of an OpenDocument workbook before liborcus reads it, for
// a part that declares a document type: such a workbook is refused whole, in the words
// every front uses, before any entity it defines could be expanded (liborcus would fail
// on it in words of its own).
#pragma once

#include <zip.h>

#include <string>

namespace calc {

// The refusal naming the first part that declares a document type; empty when none
// does. The archive's parts have already passed the size checks.
std::string XmlPartsRefusal(zip_t* archive);

}  // namespace calc
