/*
 * Streams RFC 4180 records through a 64 KiB buffer. Next runs a small state machine over Peek and
 * Advance, copying plain data in runs found by DataRun and other characters one by one. Every
 * stored byte, each field's separating comma included, is counted against the record limit by
 * RoomFor or AppendRun. Lines are counted on each LF consumed, inside quotes too. AppendCsvField
 * is the writing side.
 */
#include "calc/csv.h"

#include <algorithm>

#include "calc/decimal_text.h"

namespace calc {

CsvReader::CsvReader(std::istream& input, std::size_t record_limit)
    : input_(input), record_limit_(record_limit), buffer_(std::size_t{1} << 16) {}

// A short read is taken as the end of input, and bad() tells a reading error from plain end of
// file; false only when no byte came.
bool CsvReader::Refill() {
  if (at_end_) return false;
  input_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  filled_ = static_cast<std::size_t>(input_.gcount());
  position_ = 0;
  if (filled_ < buffer_.size()) {
    at_end_ = true;
    stream_failed_ = input_.bad();
  }
  return filled_ > 0;
}

int CsvReader::Peek() {
  if (position_ == filled_ && !Refill()) return -1;
  return static_cast<unsigned char>(buffer_[position_]);
}

bool CsvReader::RoomFor(CsvRecord& record) {
  if (record_bytes_ < record_limit_) {
    ++record_bytes_;
    return true;
  }
  // Only the first overflow sets the message, so an earlier error of the record is kept.
  if (record.error.empty()) {
    record.error = "The record is longer than " + DecimalText(record_limit_) + " bytes";
  }
  return false;
}

void CsvReader::StartField(CsvRecord& record) {
  // The comma before a second or later field counts as one byte of the record.
  if (record.field_count > 0 && !RoomFor(record)) return;
  if (record.fields.size() == record.field_count) {
    record.fields.emplace_back();
  } else {
    record.fields[record.field_count].clear();
  }
  ++record.field_count;
}

void CsvReader::Append(CsvRecord& record, char c) {
  if (RoomFor(record)) record.fields[record.field_count - 1].push_back(c);
}

std::size_t CsvReader::DataRun(bool quoted) const {
  const char* const begin = buffer_.data() + position_;
  const char* const end = buffer_.data() + filled_;
  const char* at = begin;
  // Inside quotes LF stops the run, so that Next consumes it alone and counts the line.
  if (quoted) {
    while (at != end && *at != '"' && *at != '\n') ++at;
  } else {
    while (at != end && *at != ',' && *at != '\r' && *at != '\n') ++at;
  }
  return static_cast<std::size_t>(at - begin);
}

void CsvReader::AppendRun(CsvRecord& record, std::size_t length) {
  // With a limit of 10, 8 bytes used and a run of 5: 2 are kept, the position skips all 5, and
  // RoomFor marks the record too long.
  const std::size_t room = record_limit_ > record_bytes_ ? record_limit_ - record_bytes_ : 0;
  const std::size_t taken = std::min(length, room);
  record.fields[record.field_count - 1].append(buffer_.data() + position_, taken);
  record_bytes_ += taken;
  position_ += length;
  if (taken < length) RoomFor(record);  // marks the record as too long
}

bool CsvReader::Next(CsvRecord& record) {
  record.field_count = 0;
  record.error.clear();
  record.first_line = line_;
  record_bytes_ = 0;
  if (Peek() < 0) return false;
  StartField(record);

  enum class State { kFieldStart, kUnquoted, kQuoted, kAfterClosingQuote, kSkippingLine };
  State state = State::kFieldStart;
  for (int next = Peek(); next >= 0; next = Peek()) {
    // Plain data is taken in runs, up to the next character that may mean something.
    if (state == State::kQuoted || state == State::kUnquoted ||
        (state == State::kFieldStart && next != '"')) {
      const std::size_t run = DataRun(state == State::kQuoted);
      if (run > 0) {
        AppendRun(record, run);
        if (state == State::kFieldStart) state = State::kUnquoted;
        continue;
      }
    }
    Advance();
    const char c = static_cast<char>(next);
    if (c == '\n') ++line_;
    if (state == State::kQuoted) {
      if (c == '"') {
        state = State::kAfterClosingQuote;
      } else {
        Append(record, c);
      }
      continue;
    }
    if (state == State::kSkippingLine) {
      if (c == '\n') return true;
      continue;
    }
    // A doubled quote inside quotes is one quotation mark: "a""b" reads as a"b.
    if (state == State::kAfterClosingQuote && c == '"') {
      Append(record, '"');
      state = State::kQuoted;
      continue;
    }
    if (state == State::kFieldStart && c == '"') {
      state = State::kQuoted;
      continue;
    }
    // Outside quotes: the delimiters, and data.
    if (c == ',') {
      StartField(record);
      state = State::kFieldStart;
    } else if (c == '\n') {
      return true;
    } else if (c == '\r' && (Peek() == '\n' || Peek() < 0)) {
      if (Peek() == '\n') {
        Advance();
        ++line_;
      }
      return true;
    } else if (state == State::kAfterClosingQuote) {
      record.error = "A quoted field goes on after its closing quotation mark";
      state = State::kSkippingLine;
    } else {
      Append(record, c);
      state = State::kUnquoted;
    }
  }
  // End of input inside quotes still returns the record, marked malformed unless an earlier error
  // is kept.
  if (state == State::kQuoted && record.error.empty()) {
    record.error = "The record ends inside a quoted field";
  }
  return true;
}

void AppendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace calc
