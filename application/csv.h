// Comma-separated values by RFC 4180: a reader that streams records from an input
// stream, and the quoting of fields for writing. The reader also takes what spreadsheet
// programs save as CSV in other lands: a semicolon or a tab between the fields (the
// header line tells which), and UTF-16 text with a byte-order mark.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "application/utf16_text.h"

namespace calc {

// One record. The field strings are kept between records so that reading a long
// file allocates nothing once the longest record has been seen.
struct CsvRecord {
  std::vector<std::string> fields;  // only the first `field_count` belong to this record
  std::size_t field_count = 0;
  std::size_t first_line = 0;  // line number (from 1) where the record starts
  std::string error;           // not empty when the record is malformed
  // Lines after the record's own that a quoted field never closed took in, so that no
  // record of their own was read from them.
  std::size_t swallowed_lines = 0;
  std::size_t last_line = 0;  // line number where the record ends
  // The first quoted field that holds a line end and is closed: the lines where it
  // begins and where it closes, both 0 when there is none, and its index.
  std::size_t multiline_quote_begin = 0;
  std::size_t multiline_quote_end = 0;
  std::size_t multiline_quote_field = 0;
  // The record stopped at a NUL byte, which no text holds; the rest of its line is
  // skipped unread.
  bool holds_nul = false;

  std::string_view Field(std::size_t index) const {
    return index < field_count ? std::string_view(fields[index]) : std::string_view();
  }
};

// Records end at LF, CR or CRLF outside quotes; a quoted field may hold commas, CR, LF
// and doubled quotation marks. A quotation mark inside an unquoted field is data. Lines
// are counted alike inside and outside quotes: LF, CR and CRLF each end one. A record
// longer than the limit is read to its end but keeps only what came before the limit,
// and is marked malformed, so memory stays bounded on any input. A NUL byte ends its
// record at once as malformed (a binary file or UTF-16 text, never CSV), and the next
// record starts after the end of that line.
//
// The reader takes its bytes from the stream's buffer. A buffer that fails throws
// std::system_error with the reason (see file_descriptor_buffer.h); the reader stops
// there and keeps the reason, and the record that was being read is not returned:
// only records read to their end are.
class CsvReader {
 public:
  static constexpr std::size_t kDefaultRecordLimit = std::size_t{1} << 20;

  explicit CsvReader(std::istream& input, std::size_t record_limit = kDefaultRecordLimit);

  // False at the end of the input or at a reading error; a record that ends the input
  // without a line end is still returned.
  bool Next(CsvRecord& record);
  // The reason reading stopped early; empty when the input was read to its end.
  std::error_code ReadError() const { return read_error_; }
  // After a reading error: the line where the first record not read to its end starts.
  std::size_t UnreadLine() const { return unread_line_; }
  // The first bytes of the input as they came (up to kFirstBytes of them, fewer when
  // less has been read), for telling what kind of file it is.
  static constexpr std::size_t kFirstBytes = 128;
  std::string_view FirstBytes() const { return first_bytes_; }

  // The delimiter between fields, a comma unless the file's header chose another.
  char Delimiter() const { return delimiter_; }
  // From the next record on, the first comma, semicolon or tab outside quotes becomes
  // the delimiter, until KeepDelimiter (a comma when none came).
  void ChooseDelimiter();
  void KeepDelimiter();

 private:
  std::size_t ReadRaw(char* into, std::size_t capacity);
  void TakeEncoding();
  std::size_t ReadUtf16();
  bool IsDelimiter(char c);
  int Peek();
  char Take();  // the next byte, counting line ends
  bool Refill();
  bool RoomFor(CsvRecord& record);  // counts one more byte of the record, if the limit allows
  void StartField(CsvRecord& record);
  void Append(CsvRecord& record, char c);
  // Length of the plain data in the buffer: up to a quotation mark, CR, LF or NUL
  // inside quotes, up to a comma, CR, LF or NUL outside.
  std::size_t DataRun(bool quoted) const;
  void AppendRun(CsvRecord& record, std::size_t length);
  void MarkUnclosedQuote(CsvRecord& record, std::size_t quote_line) const;
  bool EndRecord(CsvRecord& record) const;
  void SkipRestOfLine();

  std::streambuf& input_;
  std::size_t record_limit_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool at_end_ = false;
  std::error_code read_error_;
  std::size_t unread_line_ = 0;
  std::size_t line_ = 1;
  bool after_cr_ = false;        // the last byte taken was CR: an LF now ends no line
  bool after_line_end_ = false;  // the last byte taken was CR or LF
  std::size_t record_bytes_ = 0;
  bool skip_rest_of_line_ = false;  // the last record stopped at a NUL byte
  std::string first_bytes_;
  char delimiter_ = ',';
  bool choosing_delimiter_ = false;
  // UTF-16 with a byte-order mark is read as the UTF-8 it stands for.
  bool encoding_known_ = false;
  std::optional<Utf16Decoder> utf16_;
  std::vector<char> raw_;
  std::string decoded_;
};

// The field as RFC 4180 writes it: quoted, with quotation marks doubled, when it holds
// a comma, a quotation mark, CR or LF; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field);
// The fields one after the other, a comma between each two (none before the first,
// no line end after the last).
void AppendCsvFields(std::string& out, std::initializer_list<std::string_view> fields);

// An empty line, or one of empty fields only, as spreadsheets export blank rows. A
// malformed record is never blank.
bool IsBlankRecord(const CsvRecord& record);
// The next record that is not blank; false at the end or at a reading error, as Next.
bool NextFilledRecord(CsvReader& reader, CsvRecord& record);
// A file's header line: its first record that is not blank, with a UTF-8 byte-order
// mark before its first field dropped. The first comma, semicolon or tab outside quotes,
// in it or in the blank lines before it (which spreadsheets write with the same
// delimiter), becomes the delimiter of the whole file.
bool HeaderRecord(CsvReader& reader, CsvRecord& record);

}  // namespace calc
