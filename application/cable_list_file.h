// The user's cable list as a CSV file or a workbook's sheet: the header name,diameter or
// name,diameter,note (any letter case), then one cable per line or row. A list is taken
// whole or not at all: the first problem refuses it, naming the line and the reason,
// so that no run is ever sized with half a list.
#pragma once

#include <istream>
#include <string>

#include "application/sheet_rows.h"
#include "numbers/number_format.h"
#include "wiring_rules/cable_list.h"

namespace calc {

struct CableListReading {
  sizing::CableList list;
  std::string problem;  // empty when the list was read whole; else why not, as a message
};

// Reads the list. Diameters are read in the number format given. A note that
// starts with an apostrophe put before a formula mark (as AppendCableListCsv writes
// it, or a spreadsheet) loses that one apostrophe. Blank lines
// (also of empty fields only) are skipped; a UTF-8 byte-order mark before the header
// is skipped. Refused: a reading error, a file that is not UTF-8 text (or holds a
// NUL byte), a wrong or missing header, a malformed CSV record, a line with more
// fields than the header, and every entry that sizing::CableList refuses.
CableListReading ReadCableList(std::istream& input, sizing::NumberFormat format);

// The list kept as a workbook's sheet: the first row that is not blank the header, the
// cells read by the cell rule of workbook schedules (a date only refused as a
// diameter), blank rows skipped, every refusal naming the sheet's row and, where one
// cell is at fault, its reference: "row 5, B5: ...".
CableListReading ReadCableList(SheetRows& rows, sizing::NumberFormat format);

// The list as a file that ReadCableList reads back: the header name,diameter,note and
// one line per entry, lines ending in LF. A note that a spreadsheet would take for a
// formula (sizing::StartsLikeFormula, also after apostrophes) is written after one
// apostrophe, which spreadsheets show as text; names cannot start like a formula.
void AppendCableListCsv(std::string& out, const sizing::CableList& list);

}  // namespace calc
