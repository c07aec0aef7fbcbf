#include "fuzz/reference_csv.h"

#include <algorithm>

namespace fuzz {

std::vector<ReferenceRecord> ReadReferenceCsv(std::string_view text, Delimiter delimiter) {
  std::vector<ReferenceRecord> records;
  bool choosing = delimiter == Delimiter::kChosenByTheFile;
  char separator = ',';
  // Whether c separates fields here, choosing the separator when it is still open.
  const auto separates = [&](char c) {
    if (!choosing) return c == separator;
    if (c != ',' && c != ';' && c != '\t') return false;
    separator = c;
    choosing = false;
    return true;
  };
  std::size_t line = 1;
  std::size_t i = 0;
  // Takes the byte at i and counts the line it ends, if any.
  const auto take = [&]() {
    const char c = text[i++];
    if (c == '\r' || (c == '\n' && (i < 2 || text[i - 2] != '\r'))) ++line;
    return c;
  };
  while (i < text.size()) {
    ReferenceRecord record;
    record.first_line = line;
    record.fields.emplace_back();
    enum { kStart, kPlain, kQuoted, kClosed, kBroken } state = kStart;
    bool ended = false;
    while (!ended && i < text.size()) {
      const char c = take();
      const bool line_end = c == '\r' || c == '\n';
      if (c == '\0' && state != kBroken) {  // no text: the rest of the line is skipped
        record.malformed = true;
        state = kBroken;
        continue;
      }
      switch (state) {
        case kQuoted:
          if (c == '"') {
            state = kClosed;
          } else {
            record.fields.back() += c;
          }
          break;
        case kBroken:
          ended = line_end;
          break;
        case kStart:
        case kPlain:
        case kClosed:
          if (line_end) {
            ended = true;
          } else if (separates(c)) {
            record.fields.emplace_back();
            state = kStart;
          } else if (c == '"' && state != kPlain) {
            if (state == kClosed) record.fields.back() += '"';
            state = kQuoted;
          } else if (state == kClosed) {
            record.malformed = true;
            state = kBroken;
          } else {
            record.fields.back() += c;
            state = kPlain;
          }
          break;
      }
      if (ended && c == '\r' && i < text.size() && text[i] == '\n') take();
    }
    if (state == kQuoted) record.malformed = true;
    // The first record that is not blank, the header, ends the choice.
    const bool blank =
        !record.malformed && std::all_of(record.fields.begin(), record.fields.end(),
                                         [](const std::string& f) { return f.empty(); });
    if (!blank) choosing = false;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace fuzz
