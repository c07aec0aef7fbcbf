// Comma-separated values by RFC 4180: a reader that streams records from an input
// stream, and the quoting of fields for writing.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// One record. The field strings are kept between records so that reading a long
// file allocates nothing once the longest record has been seen.
struct CsvRecord {
  std::vector<std::string> fields;  // only the first `field_count` belong to this record
  std::size_t field_count = 0;
  std::size_t first_line = 0;  // line number (from 1) where the record starts
  std::string error;           // not empty when the record is malformed

  std::string_view Field(std::size_t index) const {
    return index < field_count ? std::string_view(fields[index]) : std::string_view();
  }
};

// Records end at LF or CRLF outside quotes; a quoted field may hold commas, CR, LF and
// doubled quotation marks. A lone CR and a quotation mark inside an unquoted field are
// data. A record longer than the limit is read to its end but keeps only what came
// before the limit, and is marked malformed, so memory stays bounded on any input.
class CsvReader {
 public:
  static constexpr std::size_t kDefaultRecordLimit = std::size_t{1} << 20;

  explicit CsvReader(std::istream& input, std::size_t record_limit = kDefaultRecordLimit);

  // False at the end of the input; a record that ends the input without a line end
  // is still returned. Reading errors of the stream show in Failed().
  bool Next(CsvRecord& record);
  bool Failed() const { return stream_failed_; }

 private:
  int Peek();
  void Advance() { ++position_; }
  bool Refill();
  bool RoomFor(CsvRecord& record);  // counts one more byte of the record, if the limit allows
  void StartField(CsvRecord& record);
  void Append(CsvRecord& record, char c);
  // Length of the plain data in the buffer: up to a quotation mark or LF inside quotes,
  // up to a comma, CR or LF outside.
  std::size_t DataRun(bool quoted) const;
  void AppendRun(CsvRecord& record, std::size_t length);

  std::istream& input_;
  std::size_t record_limit_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool at_end_ = false;
  bool stream_failed_ = false;
  std::size_t line_ = 1;
  std::size_t record_bytes_ = 0;
};

// The field as RFC 4180 writes it: quoted, with quotation marks doubled, when it holds
// a comma, a quotation mark, CR or LF; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace calc
