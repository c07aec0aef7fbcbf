// The CSV reader and field quoting: quoted fields, line ends, malformed records, the
// record limit, and that whatever is written reads back unchanged.
#include "calc/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using calc::AppendCsvField;
using calc::CsvReader;
using calc::CsvRecord;

struct ReadRecord {
  std::vector<std::string> fields;
  std::size_t line = 0;
  std::string error;
};

std::vector<ReadRecord> ReadAll(const std::string& text,
                                std::size_t limit = CsvReader::kDefaultRecordLimit) {
  std::istringstream input(text);
  CsvReader reader(input, limit);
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

TEST(CsvReader, KeepsLoneCarriageReturnsAndQuotesInsideUnquotedFieldsAsData) {
  const auto records = ReadAll("a\rb,5\"x\"\nblank\n\nend\r");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].fields, (Fields{"a\rb", "5\"x\""}));
  EXPECT_EQ(records[2].fields, (Fields{""}));  // an empty line is one empty field
  EXPECT_EQ(records[3].fields, (Fields{"end"}));
  EXPECT_TRUE(ReadAll("").empty());
}

TEST(CsvReader, MarksAMalformedRecordAndGoesOnWithTheNext) {
  const auto records = ReadAll("\"closed\"late,x\ngood,1\n\"never closed,2\nmore\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].error, "A quoted field goes on after its closing quotation mark");
  EXPECT_EQ(records[1].fields, (Fields{"good", "1"}));
  EXPECT_EQ(records[1].error, "");
  EXPECT_EQ(records[2].error, "The record ends inside a quoted field");
  EXPECT_EQ(records[2].line, 3u);
}

TEST(CsvReader, BoundsEveryRecordButFindsItsEnd) {
  const auto records = ReadAll("1234567890,\"ab,\ncd\"\n" + std::string(50, ',') + "\nok,1\n", 8);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].error, "The record is longer than 8 bytes");
  EXPECT_EQ(records[0].fields, (Fields{"12345678"}));
  EXPECT_EQ(records[1].error, "The record is longer than 8 bytes");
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
