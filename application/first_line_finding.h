// What a CSV file holds when its first line is not the header asked for, in words for
// the message that refuses it: what was found and what to do, so that a workbook, UTF-16
// text, a file separated by semicolons or a schedule with its own column names is told
// as such, for schedules and cable lists alike.
#pragma once

#include <string>
#include <string_view>

#include "application/csv.h"

namespace calc {

// The kind of file its first bytes show when it is no CSV text at all: a spreadsheet
// workbook (.xlsx or .ods, which are zip files; an old .xls), or UTF-16 text without a
// byte-order mark (ASCII with a NUL byte beside each character; with a mark it is read).
// Empty otherwise.
//   "this is a spreadsheet workbook (.xlsx), not CSV: save it ... as CSV UTF-8 ..."
std::string FileKindFinding(std::string_view first_bytes);

// A zip archive (an .xlsx or .ods workbook is one); an OpenDocument file, whose archive
// begins with its media type; and the compound file of an old Excel workbook (.xls) or
// of a workbook protected with a password.
bool IsZipArchive(std::string_view first_bytes);
bool IsOpenDocumentArchive(std::string_view first_bytes);
bool IsCompoundFile(std::string_view first_bytes);

// The first line as found, for a text file: what is malformed about it, or "the first
// line is Circuit,Type,Size" with the file's own delimiter between the fields (shown
// escaped as the text output shows user text, and cut short after 60 bytes).
std::string FirstLineFinding(const CsvRecord& first_line, char delimiter);

// The first byte of the record that is not UTF-8, read as Windows-1252 (what spreadsheet
// programs on Windows save as "CSV" by default) to show which character it was:
// "not UTF-8 text (é at line 3, byte 0xE9)". Empty when the record is UTF-8 text.
std::string NotUtf8Finding(const CsvRecord& record);

}  // namespace calc
