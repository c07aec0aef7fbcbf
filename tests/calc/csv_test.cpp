// The CSV reader and field quoting: quoted fields, line ends, malformed records, the
// record limit, and that whatever is written reads back unchanged.
#include "application/csv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "tests/calc/failing_streams.h"

namespace {

using namespace std::string_literals;
using calc::AppendCsvField;
using calc::CsvReader;
using calc::CsvRecord;

// What each test checks of a returned CsvRecord: its used fields, the line it begins on, and its
// error text, which is empty when the record is well-formed.
struct ReadRecord {
  std::vector<std::string> fields;
  std::size_t line = 0;
  std::string error;
};

// Reads the whole text with a reader bounded by limit. Only the first field_count entries of
// record.fields belong to the record just read, so only those are copied; the rest of the vector
// is never compared.
std::vector<ReadRecord> ReadAll(const std::string& text,
                                std::size_t limit = CsvReader::kDefaultRecordLimit) {
  std::istringstream input(text);
  CsvReader reader(input, limit);
  // One record is reused across every Next call, as a caller of the reader would do, so stale
  // fields from a longer earlier record must not leak into a shorter later one.
  CsvRecord record;
  std::vector<ReadRecord> records;
  while (reader.Next(record)) {
    records.push_back(
        {std::vector<std::string>(record.fields.begin(),
                                  record.fields.begin() + static_cast<long>(record.field_count)),
         record.first_line, record.error});
  }
  return records;
}

using Fields = std::vector<std::string>;

TEST(CsvReader, ReadsQuotedFieldsAndBothLineEnds) {
  const auto records = ReadAll(
      "id,mode\r\n"
      "\"a,b\",\"say \"\"hi\"\"\"\n"
      "\"two\r\nlines\",x\r\n"
      ",,\n"
      "last,no line end");
  // Five records: the last one is returned although no line end follows it.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].fields, (Fields{"id", "mode"}));
  EXPECT_EQ(records[1].fields, (Fields{"a,b", "say \"hi\""}));
  EXPECT_EQ(records[2].fields, (Fields{"two\r\nlines", "x"}));
  EXPECT_EQ(records[3].fields, (Fields{"", "", ""}));
  EXPECT_EQ(records[4].fields, (Fields{"last", "no line end"}));
  EXPECT_EQ(records[2].line, 3u);
  EXPECT_EQ(records[3].line, 5u);  // the quoted line break counts as a line
  for (const ReadRecord& record : records) EXPECT_EQ(record.error, "");
}

TEST(CsvReader, EndsRecordsAtLfCrAndCrlfOutsideQuotesOnly) {
  const auto records = ReadAll("a\rb,5\"x\"\nblank\n\nend\r");
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].fields, (Fields{"a"}));
  EXPECT_EQ(records[1].fields, (Fields{"b", "5\"x\""}));  // a quote inside a field is data
  EXPECT_EQ(records[3].fields, (Fields{""}));             // an empty line is one empty field
  EXPECT_EQ(records[4].fields, (Fields{"end"}));
  EXPECT_EQ(records[4].line, 5u);
  // Empty input gives no record at all, not one record with an empty field.
  EXPECT_TRUE(ReadAll("").empty());

  // As some spreadsheet programs still export: CR only. CR CR LF is an empty line.
  const auto cr_only = ReadAll("id,mode\rA,1\r\r\nB,\"two\rlines\"\rC,3");
  ASSERT_EQ(cr_only.size(), 5u);
  EXPECT_EQ(cr_only[1].fields, (Fields{"A", "1"}));
  EXPECT_EQ(cr_only[2].fields, (Fields{""}));
  EXPECT_EQ(cr_only[3].fields, (Fields{"B", "two\rlines"}));
  EXPECT_EQ(cr_only[4].fields, (Fields{"C", "3"}));
  const std::vector<std::size_t> lines = {1, 2, 3, 4, 6};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(cr_only[i].line, lines[i]) << i;
}

TEST(CsvReader, MarksAMalformedRecordAndGoesOnWithTheNext) {
  // The first record goes on after its closing quote. The third opens a quote on the last line, so
  // the input ends inside it.
  const auto records = ReadAll("\"closed\"late,x\ngood,1\n\"never closed,2\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].error, "A quoted field goes on after its closing quotation mark");
  EXPECT_EQ(records[1].fields, (Fields{"good", "1"}));
  EXPECT_EQ(records[1].error, "");
  EXPECT_EQ(records[2].error, "The record ends inside a quoted field");
  EXPECT_EQ(records[2].line, 3u);
}

TEST(CsvReader, AQuoteNeverClosedNamesItsLineAndTheLinesItTook) {
  const std::string text = "id\nA,\"x,\"\"y\"\"\nB,1\r\nC,2\rD,3\n";
  // The record that never closes its quote is far longer than 8 bytes. Even so, the small limit
  // gives the same two records and reports the unclosed quote, not the length.
  for (const std::size_t limit : {CsvReader::kDefaultRecordLimit, std::size_t{8}}) {
    const auto records = ReadAll(text, limit);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].line, 2u);
    EXPECT_EQ(records[1].error,
              "The quoted field that begins on line 2 is not closed; 3 lines after it went "
              "unanswered");
  }
  // Here only B,1 follows the open quote, with no line end after it, so the count is the singular
  // "1 line".
  const auto one = ReadAll("A,\"x\nB,1");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].error,
            "The quoted field that begins on line 1 is not closed; 1 line after it went "
            "unanswered");
}

TEST(CsvReader, TellsWhereAQuotedFieldOverLineEndsBeganAndClosed) {
  std::istringstream input("a,b\n\"D,x\nE,1\r\nF,2\n\"G\",3\nH,\"two\nlines\"\n");
  CsvReader reader(input);
  CsvRecord record;
  // For each record: the first and last line, and the lines where a quoted field spanning line
  // ends begins and ends, with 0 meaning no such field.
  const struct {
    std::size_t first, last, begin, end;
    bool malformed;
  } expected[] = {
      {1, 1, 0, 0, false},  // a,b
      {2, 5, 2, 5, true},   // the stray quote closes on line 5, and G goes on after it
      {6, 7, 6, 7, false},  // H: a field over two lines, well-formed
  };
  for (const auto& each : expected) {
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.first_line, each.first);
    EXPECT_EQ(record.last_line, each.last);
    EXPECT_EQ(record.multiline_quote_begin, each.begin);
    EXPECT_EQ(record.multiline_quote_end, each.end);
    EXPECT_EQ(!record.error.empty(), each.malformed) << record.error;
  }
  // Left from the last record, H: its multi-line field is the second one, counted from 0.
  EXPECT_EQ(record.multiline_quote_field, 1u);
  EXPECT_FALSE(reader.Next(record));
}

TEST(CsvReader, ANulByteEndsItsRecordAndTheRestOfItsLineIsSkipped) {
  // The s suffix makes std::string literals, which keep the embedded NUL bytes that a plain char
  // pointer would cut off. The cases put a NUL in an unquoted field, in a quoted field left open,
  // and in a run of NULs before CR LF. In each one the rest of the line is skipped, so the open
  // quote never reaches the next line.
  for (const std::string& text : {"a,b\0c,\"d\n"s, "a,\"b\0c\n"s, "a,b\0\0\0\r\n"s}) {
    std::istringstream input(text + "next,1\n");
    CsvReader reader(input);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record)) << text;
    EXPECT_TRUE(record.holds_nul);
    EXPECT_EQ(record.Field(0), "a");
    EXPECT_EQ(record.error, "The record holds a NUL byte, which no text holds");  // at once
    ASSERT_TRUE(reader.Next(record)) << text;
    EXPECT_FALSE(record.holds_nul);
    EXPECT_EQ(record.Field(0), "next") << text;
    EXPECT_EQ(record.first_line, 2u) << text;
    EXPECT_FALSE(reader.Next(record));
  }
}

TEST(CsvReader, KeepsTheFirstBytesOfTheInput) {
  // The input holds NUL bytes and is longer than its first bytes. substr also covers a kFirstBytes
  // larger than the text.
  const std::string text = "PK\x03\x04\x14\0\0\0" + std::string(300, 'x');
  std::istringstream input(text);
  CsvReader reader(input);
  CsvRecord record;
  // Drains the reader, so the first bytes are checked after all the input has been read.
  while (reader.Next(record)) {
  }
  EXPECT_EQ(reader.FirstBytes(), text.substr(0, CsvReader::kFirstBytes));
}

TEST(CsvReader, StopsAtAReadingErrorWithoutTheRecordItCutShort) {
  struct Case {
    std::string delivered;  // what the input gives before it fails
    Fields last_whole;      // the last record returned
    std::size_t unread_line;
  };
  const std::vector<Case> cases = {
      {"a,1\nb,2\nR2258,cables,ducting,2258.5,3", {"b", "2"}, 3},
      {"a,1\nb,2\r", {"b", "2"}, 3},        // a CR ends the record; an LF may follow
      {"a,1\nb,\"2\n", {"a", "1"}, 2},      // inside a quoted field
      {"a,1\nb,\"2\"\"\n", {"a", "1"}, 2},  // inside a quoted field after a doubled quote
  };
  for (const Case& example : cases) {
    FailingInput buffer(example.delivered, EIO);
    std::istream input(&buffer);
    CsvReader reader(input);
    CsvRecord record;
    std::vector<Fields> read;
    while (reader.Next(record)) {
      read.emplace_back(record.fields.begin(),
                        record.fields.begin() + static_cast<long>(record.field_count));
    }
    ASSERT_FALSE(read.empty()) << example.delivered;
    EXPECT_EQ(read.back(), example.last_whole) << example.delivered;
    EXPECT_EQ(reader.ReadError(), std::error_code(EIO, std::generic_category()));
    EXPECT_EQ(reader.UnreadLine(), example.unread_line) << example.delivered;
  }
  FailingInput nothing("", EISDIR);
  std::istream input(&nothing);
  CsvReader reader(input);
  CsvRecord record;
  EXPECT_FALSE(reader.Next(record));
  EXPECT_EQ(reader.ReadError(), std::error_code(EISDIR, std::generic_category()));
  EXPECT_EQ(reader.UnreadLine(), 1u);
}

// UTF-16 arriving a byte at a time, its byte-order mark cut in two, with semicolons
// chosen by the header: the records are those of the UTF-8 comma file.
TEST(CsvReader, ReadsUtf16AByteAtATimeWithTheHeadersDelimiter) {
  std::string text = "\xFE\xFF";
  // The string literal ranges over its characters without a trailing NUL. Each character becomes
  // two bytes, with a zero byte first, after the mark.
  for (const char c : "id;size\r\n\"a;b\";2,5\r\nc,d;\xE9\n"s) {
    text += std::string{'\0', c};
  }
  // The third argument makes the input arrive a byte at a time, as the comment above the test
  // says.
  FailingInput buffer(text, EIO, 1);
  std::istream input(&buffer);
  CsvReader reader(input);
  CsvRecord record;
  // HeaderRecord reads the first record and settles the delimiter. The header is already in
  // record, which is why a do-while loop gathers it before calling Next.
  ASSERT_TRUE(calc::HeaderRecord(reader, record));
  EXPECT_EQ(reader.Delimiter(), ';');
  std::vector<Fields> read;
  do {
    read.emplace_back(record.fields.begin(),
                      record.fields.begin() + static_cast<long>(record.field_count));
  } while (reader.Next(record));
  // With ';' as the delimiter, "2,5" stays one field. The last field reads back in UTF-8, two
  // bytes for the one character.
  EXPECT_EQ(read, (std::vector<Fields>{{"id", "size"}, {"a;b", "2,5"}, {"c,d", "\xC3\xA9"}}));
  // The input fails after its last byte, but each record ended with a line end, so no record is
  // lost.
  EXPECT_EQ(reader.ReadError(), std::error_code(EIO, std::generic_category()));
}

TEST(CsvReader, BoundsEveryRecordButFindsItsEnd) {
  // Limit 8. The first record keeps only its first 8 bytes, "12345678", yet the reader follows its
  // quoted line break to find where it ends.
  const auto records = ReadAll("1234567890,\"ab,\ncd\"\n" + std::string(50, ',') + "\nok,1\n", 8);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].error, "The record is longer than 8 bytes");
  EXPECT_EQ(records[0].fields, (Fields{"12345678"}));
  EXPECT_EQ(records[1].error, "The record is longer than 8 bytes");
  // The line of 50 commas holds 51 fields; at most 9 are kept, so the field list is bounded along
  // with the bytes.
  EXPECT_LE(records[1].fields.size(), 9u);
  EXPECT_EQ(records[2].fields, (Fields{"ok", "1"}));
  EXPECT_EQ(records[2].line, 4u);
}

TEST(CsvReader, ReadsRecordsAcrossItsBufferBoundary) {
  // Long enough to need several reads of the stream.
  std::string text;
  std::vector<std::string> ids;
  for (int i = 0; i < 20000; ++i) {
    ids.push_back("run" + std::to_string(i));
    // Each record holds a quoted CR LF. The 0 to 6 'y' bytes shift where each record falls in the
    // stream, so boundaries land at varied offsets.
    text += ids.back() + ",\"x,\r\n" + std::string(static_cast<std::size_t>(i % 7), 'y') + "\"\r\n";
  }
  const auto records = ReadAll(text);
  ASSERT_EQ(records.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ASSERT_EQ(records[i].fields.size(), 2u);
    EXPECT_EQ(records[i].fields[0], ids[i]);
    EXPECT_EQ(records[i].fields[1], "x,\r\n" + std::string(i % 7, 'y'));
  }
}

TEST(CsvField, IsQuotedOnlyWhenItMustBe) {
  // Only a comma, a quotation mark, an LF or a CR forces quoting. Inner quotation marks are
  // doubled, and an empty field is written as nothing.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain 2.5", "plain 2.5"}, {"", ""},
      {"2,5", "\"2,5\""},         {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"a\nb", "\"a\nb\""},       {"a\rb", "\"a\rb\""},
  };
  for (const auto& [field, written] : cases) {
    std::string out;
    AppendCsvField(out, field);
    EXPECT_EQ(out, written);
  }
}

TEST(CsvField, ReadsBackAsWritten) {
  // The fields cover each character that forces quoting, doubled quotes and single quotes. The
  // line is written twice, so the second copy shows that the embedded line breaks end no record
  // early.
  const Fields fields = {"", "\"", ",", "a\"\"b", "\r\n", "\n,\"\r", "x y", "'q'"};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    AppendCsvField(line, fields[i]);
  }
  const auto records = ReadAll(line + "\n" + line);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields, fields);
  EXPECT_EQ(records[1].fields, fields);
}

}  // namespace
