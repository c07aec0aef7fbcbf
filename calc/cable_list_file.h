// The user's cable list as a CSV file: the header name,diameter or
// name,diameter,note (any letter case), then one cable per line. A list is taken
// whole or not at all: the first problem refuses it, naming the line and the reason,
// so that no run is ever sized with half a list.
#pragma once

#include <istream>
#include <string>

#include "sizing/cable_list.h"

namespace calc {

struct CableListReading {
  sizing::CableList list;
  std::string problem;  // empty when the list was read whole; else why not, as a message
};

// Reads the list. Diameters are read with the current decimal separator. Blank lines
// (also of empty fields only) are skipped; a UTF-8 byte-order mark before the header
// is skipped. Refused: a reading error, a file that is not UTF-8 text (or holds a
// NUL byte), a wrong or missing header, a malformed CSV record, a line with more
// fields than the header, and every entry that sizing::CableList refuses.
CableListReading ReadCableList(std::istream& input);

// The list as a file that ReadCableList reads back: the header name,diameter,note and
// one line per entry, lines ending in LF.
void AppendCableListCsv(std::string& out, const sizing::CableList& list);

}  // namespace calc
