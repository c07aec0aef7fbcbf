#include "application/csv.h"

#include <algorithm>

#include "application/whole_number_text.h"

namespace calc {
namespace {

bool IsDelimiterChoice(char c) { return c == ',' || c == ';' || c == '\t'; }

}  // namespace

CsvReader::CsvReader(std::istream& input, std::size_t record_limit)
    : input_(*input.rdbuf()), record_limit_(record_limit), buffer_(std::size_t{1} << 16) {}

bool CsvReader::IsDelimiter(char c) {
  if (!choosing_delimiter_) return c == delimiter_;
  if (!IsDelimiterChoice(c)) return false;
  delimiter_ = c;
  choosing_delimiter_ = false;
  return true;
}

void CsvReader::ChooseDelimiter() {
  choosing_delimiter_ = true;
  delimiter_ = ',';
}

void CsvReader::KeepDelimiter() { choosing_delimiter_ = false; }

std::size_t CsvReader::ReadRaw(char* into, std::size_t capacity) {
  // Only what the stream's buffer holds after one fill: asking for more makes it read
  // again, and a failure there would throw away the bytes already copied.
  if (std::streambuf::traits_type::eq_int_type(input_.sgetc(),
                                               std::streambuf::traits_type::eof())) {
    return 0;
  }
  const std::streamsize held = std::min(input_.in_avail(), static_cast<std::streamsize>(capacity));
  const auto read =
      static_cast<std::size_t>(input_.sgetn(into, std::max<std::streamsize>(held, 1)));
  if (first_bytes_.size() < kFirstBytes) {
    first_bytes_.append(into, std::min(read, kFirstBytes - first_bytes_.size()));
  }
  return read;
}

// The first bytes tell UTF-16 by its byte-order mark; a mark cut off after one byte is
// completed first.
void CsvReader::TakeEncoding() {
  encoding_known_ = true;
  if (filled_ == 1 && (buffer_[0] == '\xFF' || buffer_[0] == '\xFE')) {
    filled_ += ReadRaw(buffer_.data() + 1, 1);
  }
  Utf16Order order;
  if (!Utf16ByteOrderMark(std::string_view(buffer_.data(), filled_), order)) return;
  utf16_.emplace(order);
  decoded_.clear();
  utf16_->Decode(std::string_view(buffer_.data(), filled_).substr(kUtf16ByteOrderMarkSize),
                 decoded_);
  filled_ = decoded_.size();
  std::copy(decoded_.begin(), decoded_.end(), buffer_.begin());
}

// UTF-16 comes in as raw pieces and goes on as UTF-8: two bytes give at most three, so
// a raw piece of two thirds of the buffer always fits once decoded.
std::size_t CsvReader::ReadUtf16() {
  raw_.resize(buffer_.size() / 3 * 2 - 8);
  decoded_.clear();
  while (decoded_.empty()) {
    const std::size_t read = ReadRaw(raw_.data(), raw_.size());
    if (read == 0) {
      utf16_->Finish(decoded_);
      break;
    }
    utf16_->Decode(std::string_view(raw_.data(), read), decoded_);
  }
  std::copy(decoded_.begin(), decoded_.end(), buffer_.begin());
  return decoded_.size();
}

bool CsvReader::Refill() {
  if (at_end_) return false;
  position_ = 0;
  filled_ = 0;
  try {
    if (utf16_) {
      filled_ = ReadUtf16();
    } else {
      filled_ = ReadRaw(buffer_.data(), buffer_.size());
      if (!encoding_known_ && filled_ > 0) TakeEncoding();
      // The file held its byte-order mark alone, so far.
      if (utf16_ && filled_ == 0) filled_ = ReadUtf16();
    }
  } catch (const std::system_error& failure) {
    read_error_ = failure.code();
  }
  if (filled_ == 0) at_end_ = true;
  return filled_ > 0;
}

int CsvReader::Peek() {
  if (position_ == filled_ && !Refill()) return -1;
  return static_cast<unsigned char>(buffer_[position_]);
}

char CsvReader::Take() {
  const char c = buffer_[position_++];
  if (c == '\r' || (c == '\n' && !after_cr_)) ++line_;
  after_cr_ = c == '\r';
  after_line_end_ = c == '\r' || c == '\n';
  return c;
}

bool CsvReader::RoomFor(CsvRecord& record) {
  if (record_bytes_ < record_limit_) {
    ++record_bytes_;
    return true;
  }
  if (record.error.empty()) {
    record.error = "The record is longer than " + WholeNumberText(record_limit_) + " bytes";
  }
  return false;
}

void CsvReader::StartField(CsvRecord& record) {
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
  if (!quoted && choosing_delimiter_) {
    while (at != end && !IsDelimiterChoice(*at) && *at != '\r' && *at != '\n' && *at != '\0') ++at;
    return static_cast<std::size_t>(at - begin);
  }
  const char delimiter = quoted ? '"' : delimiter_;
  while (at != end && *at != delimiter && *at != '\r' && *at != '\n' && *at != '\0') ++at;
  return static_cast<std::size_t>(at - begin);
}

void CsvReader::AppendRun(CsvRecord& record, std::size_t length) {
  const std::size_t room = record_limit_ > record_bytes_ ? record_limit_ - record_bytes_ : 0;
  const std::size_t taken = std::min(length, room);
  record.fields[record.field_count - 1].append(buffer_.data() + position_, taken);
  record_bytes_ += taken;
  position_ += length;
  after_cr_ = false;
  after_line_end_ = false;
  if (taken < length) RoomFor(record);  // marks the record as too long
}

// A quotation mark that is never closed makes the rest of the input one field. Where
// it stood and how many lines it took matter more than the record's length.
void CsvReader::MarkUnclosedQuote(CsvRecord& record, std::size_t quote_line) const {
  // The line the input ends on holds nothing when the input ends with a line end.
  const std::size_t last_line = after_line_end_ ? line_ - 1 : line_;
  record.swallowed_lines = last_line > quote_line ? last_line - quote_line : 0;
  if (record.swallowed_lines == 0) {
    if (record.error.empty()) record.error = "The record ends inside a quoted field";
    return;
  }
  record.error = "The quoted field that begins on line " + WholeNumberText(quote_line) +
                 " is not closed; " + WholeNumberText(record.swallowed_lines) +
                 (record.swallowed_lines == 1 ? " line" : " lines") + " after it went unanswered";
}

bool CsvReader::EndRecord(CsvRecord& record) const {
  // The line end that ended the record has been counted already.
  record.last_line = after_line_end_ ? line_ - 1 : line_;
  return true;
}

// What follows a NUL byte up to the end of its line belongs to no record. Nothing of
// it is kept; a quotation mark there opens nothing.
void CsvReader::SkipRestOfLine() {
  skip_rest_of_line_ = false;
  for (int next = Peek(); next >= 0; next = Peek()) {
    if (next != '\r' && next != '\n') {
      ++position_;
      continue;
    }
    Take();
    return;
  }
}

bool CsvReader::Next(CsvRecord& record) {
  record.field_count = 0;
  record.error.clear();
  record.swallowed_lines = 0;
  record.multiline_quote_begin = 0;
  record.multiline_quote_end = 0;
  record.holds_nul = false;
  record_bytes_ = 0;
  if (skip_rest_of_line_) SkipRestOfLine();
  record.first_line = line_;
  unread_line_ = line_;
  // The LF of a CRLF that ended the last record, which ends no line of its own.
  if (after_cr_ && Peek() == '\n') Take();
  if (Peek() < 0) return false;
  StartField(record);

  enum class State { kFieldStart, kUnquoted, kQuoted, kAfterClosingQuote, kSkippingLine };
  State state = State::kFieldStart;
  std::size_t quote_line = 0;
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
    const char c = Take();
    const bool line_end = c == '\r' || c == '\n';
    if (c == '\0') {
      record.error = "The record holds a NUL byte, which no text holds";
      record.holds_nul = true;
      skip_rest_of_line_ = true;
      return EndRecord(record);
    }
    if (state == State::kQuoted) {
      if (c == '"') {
        state = State::kAfterClosingQuote;
        if (line_ > quote_line && record.multiline_quote_begin == 0) {
          record.multiline_quote_begin = quote_line;
          record.multiline_quote_end = line_;
          record.multiline_quote_field = record.field_count - 1;
        }
      } else {
        Append(record, c);
      }
      continue;
    }
    if (state == State::kSkippingLine) {
      if (line_end) return EndRecord(record);
      continue;
    }
    if (state == State::kAfterClosingQuote && c == '"') {
      Append(record, '"');
      state = State::kQuoted;
      continue;
    }
    if (state == State::kFieldStart && c == '"') {
      state = State::kQuoted;
      quote_line = line_;
      continue;
    }
    // Outside quotes: the delimiters, and data.
    if (IsDelimiter(c)) {
      StartField(record);
      state = State::kFieldStart;
    } else if (line_end) {
      return EndRecord(record);
    } else if (state == State::kAfterClosingQuote) {
      record.error = "A quoted field goes on after its closing quotation mark";
      state = State::kSkippingLine;
    } else {
      Append(record, c);
      state = State::kUnquoted;
    }
  }
  if (read_error_) return false;  // cut short: its end is unknown
  if (state == State::kQuoted) MarkUnclosedQuote(record, quote_line);
  return EndRecord(record);
}

namespace {

bool NeedsQuotes(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

}  // namespace

// One pass with a plain test of each byte: find_first_of makes a call per byte to look
// it up in the set, and every field of every result passes here.
void AppendCsvField(std::string& out, std::string_view field) {
  if (std::none_of(field.begin(), field.end(), NeedsQuotes)) {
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

void AppendCsvFields(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out += ',';
    first = false;
    AppendCsvField(out, field);
  }
}

bool IsBlankRecord(const CsvRecord& record) {
  if (!record.error.empty()) return false;
  for (std::size_t i = 0; i < record.field_count; ++i) {
    if (!record.fields[i].empty()) return false;
  }
  return true;
}

bool NextFilledRecord(CsvReader& reader, CsvRecord& record) {
  bool found = reader.Next(record);
  while (found && IsBlankRecord(record)) found = reader.Next(record);
  return found;
}

bool HeaderRecord(CsvReader& reader, CsvRecord& record) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  reader.ChooseDelimiter();
  const bool found = NextFilledRecord(reader, record);
  reader.KeepDelimiter();
  if (!found) return false;
  if (record.field_count > 0 && record.fields[0].starts_with(kByteOrderMark)) {
    record.fields[0].erase(0, kByteOrderMark.size());
  }
  return true;
}

}  // namespace calc
