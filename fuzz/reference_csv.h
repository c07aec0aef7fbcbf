// A plain reading of schedule CSV for the schedule fuzz target, written for clarity
// rather than speed: the whole text at once, byte by byte, no buffer and no length
// limit, so that the streaming reader of tubora-calc has something independent to be
// compared with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct ReferenceRecord {
  std::vector<std::string> fields;
  std::size_t first_line = 0;
  bool malformed = false;  // text after a closing quote, a quote never closed, a NUL byte
};

// Records end at LF, CR or CRLF outside quotes (the LF of a CRLF belongs to the line
// end); a quoted field holds anything, with "" for a quotation mark. Lines count LF,
// CR and CRLF alike, inside quotes too. A NUL byte makes its record malformed, and the
// rest of its line up to a line end (quotes there open nothing) belongs to no record.
// Fields are separated by commas, or, when the delimiter is chosen by the file, by the
// first comma, semicolon or tab outside quotes up to the end of its first record that is
// not blank (a comma when there is none), and only by that one from then on.
enum class Delimiter { kComma, kChosenByTheFile };
std::vector<ReferenceRecord> ReadReferenceCsv(std::string_view text,
                                              Delimiter delimiter = Delimiter::kComma);

}  // namespace fuzz
