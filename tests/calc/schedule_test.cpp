// Schedules: good and failing lines in one file, header-only and header-less files,
// CRLF line ends, quoted fields, and output that reads back as CSV or JSON.
#include "application/schedule.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "application/cable_list_file.h"
#include "application/checked_output.h"
#include "application/csv.h"
#include "tests/calc/failing_streams.h"
#include "tests/support/number_formats.h"

namespace {

using namespace calc;

// One schedule's output text together with the summary RunSchedule returned for it.
struct ScheduleAnswer {
  ScheduleSummary summary;
  std::string out;
};

// Feeds text through RunSchedule from an in-memory stream and keeps its output. The defaults are
// CSV output, no explanation and the kPoint number format; tests override them where the decimal
// comma or another output format is the point.
ScheduleAnswer Schedule(const std::string& text, OutputFormat format = OutputFormat::kCsv,
                        bool explain = false, sizing::NumberFormat number_format = kPoint) {
  std::istringstream input(text);
  std::ostringstream output;
  ScheduleAnswer answer;
  answer.summary = RunSchedule(
      input, output, {.format = format, .explain = explain, .number_format = number_format});
  answer.out = output.str();
  return answer;
}

// The fixed id,mode,wireway columns followed by two size/count pairs; rows may give more or fewer
// pairs than the header names.
constexpr const char* kHeader = "id,mode,wireway,size,count,size,count\n";

TEST(Schedule, AnswersEveryLineInOrderAndFailingLinesDoNotStopTheOthers) {
  const ScheduleAnswer answer = Schedule(std::string(kHeader) +
                                         "A1,conductors,conduit,2.5,4,4,2\n"
                                         "A2,conductors,,4,abc,2.5,xyz\n"
                                         "A3,conductors,,4,3,50,5\n"
                                         "A4,conductors,,,\n"
                                         "B1,cables,ducting,10,2,4.5,3\n"
                                         "B2,cables,trunking,1E200,1E200\n"
                                         "B3,cables,,0.001,1\n"
                                         "B4,Cables,Trunking,-2.5,3\n"
                                         "C1,conductors,ducting,2.5,4\n"
                                         "C2,pipes,,1,1\n"
                                         "C3,cables,tube,1,1\n"
                                         "C4,conductors,,3,1\n"
                                         "C5,conductors,,2.5,1,2.5,2\n"
                                         "C6,cables,,5\n"
                                         "D1,cables,conduit,2.5,3\n");
  // Worked rows: B1 totals 10 x 2 + 4.5 x 3 = 33.5. D1 totals 2.5 x 3 = 7.5, and its area is 7.5 /
  // 40 x 100 = 18.75. B3's area, 0.001 / 40 x 100 = 0.0025, truncates to 0, so it has nothing to
  // size although its total is kept. B4 shows mode and wireway read in any letter case. Messages
  // from reading a number carry no "Line N:" prefix while the others do, and a message holding a
  // comma is quoted.
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "A1,sized,90,20,314.15,\n"
            "A2,failed,,,,'xyz' is not a valid integer value.\n"
            "A3,cable-method,641,,,\n"
            "A4,nothing-to-size,0,,,\n"
            "B1,sized,33.5,,95.71,\n"
            "B2,failed,,,,Floating point overflow.\n"
            "B3,nothing-to-size,0.001,,0,\n"
            "B4,sized,-7.5,,-16.66,\n"
            "C1,failed,,,,\"Line 10: The wireway is 'ducting', but conductor runs take only "
            "conduit.\"\n"
            "C2,failed,,,,Line 11: Unknown mode 'pipes': conductors or cables.\n"
            "C3,failed,,,,\"Line 12: Unknown wireway 'tube': conduit, ducting or trunking.\"\n"
            "C4,failed,,,,\"Line 13: Unknown conductor size '3': the sizes are 1, 1.5, 2.5, 4, 6, "
            "10, 16, 25, 35, 50 or 70.\"\n"
            "C5,failed,,,,Line 14: Conductor size '2.5' is given twice.\n"
            "C6,failed,,,,Line 15: The size '5' has no number after it.\n"
            "D1,sized,7.5,,18.75,\n");
  // Eight of the fifteen runs fail: A2, B2 and C1 to C6. A4 and B3 count as answered runs, not as
  // failures.
  EXPECT_EQ(answer.summary.runs, 15u);
  EXPECT_EQ(answer.summary.failed_runs, 8u);
  EXPECT_FALSE(answer.summary.unreadable);
}

TEST(Schedule, AHeaderOnlyFileHasNoRuns) {
  // A header with only the fixed columns, header names in capitals with no line end, and blank
  // lines around a CRLF header: each gives just the answer header.
  for (const std::string text :
       {"id,mode,wireway\n", "ID,Mode,Wireway,size,number", "\n\nid,mode,wireway\r\n\r\n"}) {
    const ScheduleAnswer answer = Schedule(text);
    EXPECT_EQ(answer.out, "id,status,total,diameter,area,message\n") << text;
    EXPECT_EQ(answer.summary.runs, 0u);
    EXPECT_FALSE(answer.summary.unreadable);
  }
}

TEST(Schedule, WithoutItsHeaderLineTheFileIsUnreadable) {
  // Empty text, a lone line end, a data row with no header, a header without wireway, and a header
  // swallowed by an unclosed quote. None of these writes even the answer header.
  for (const std::string text :
       {"", "\n", "A1,conductors,,2.5,4\n", "id,mode\n", "\"id,mode,wireway\n"}) {
    const ScheduleAnswer answer = Schedule(text);
    EXPECT_TRUE(answer.summary.unreadable) << text;
    EXPECT_EQ(answer.out, "") << text;
    // The problem must be a sentence ending in a period; back() also needs it to be non-empty.
    EXPECT_EQ(answer.summary.problem.back(), '.');
  }
}

TEST(Schedule, ReadsCrlfLinesAByteOrderMarkAndQuotedFields) {
  // Under kComma the quoted "2,5" reads as 2.5, so Riser's total of 2.5 x 3 = 7.5 is written "7,5"
  // and quoted because it now holds the comma, while an area without decimals, such as 28, needs
  // no quotes. The byte-order mark is dropped, the second row's trailing empty fields are ignored,
  // the CRLF inside the quoted id is kept, and "dot" fails because '.' is not the decimal symbol
  // in use.
  const ScheduleAnswer answer = Schedule(
      "\xEF\xBB\xBFid,mode,wireway,size,number\r\n"
      "\"Riser, level 2\",cables,ducting,\"2,5\",3\r\n"
      "\"say \"\"hi\"\"\",cables,,\"0,7\",1,,\r\n"
      "\"multi\r\nline\",\"cables\",\"trunking\",\"12,6\",\"1\"\r\n"
      "dot,cables,,2.5,1\r\n",
      OutputFormat::kCsv, false, kComma);
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "\"Riser, level 2\",sized,\"7,5\",,\"21,42\",\n"
            "\"say \"\"hi\"\"\",sized,\"0,7\",,\"1,75\",\n"
            "\"multi\r\nline\",sized,\"12,6\",,28,\n"
            "dot,failed,,,,'2.5' is not a valid floating point value.\n");
}

// Size/count columns left empty on both sides are filler and are skipped, so P1 and P2 are
// answered from their one pair (P2: 10 x 2 = 20, area 20 / 40 x 100 = 50). P3 gives a count
// without a size, which is not filler, so it fails on the size ''.
TEST(Schedule, FillColumnsAreNoRows) {
  const ScheduleAnswer answer = Schedule(
      "id,mode,wireway,s1,n1,s2,n2,s3\n"
      "P1,conductors,,2.5,4,,,\n"
      "P2,cables,,10,2,,,\n"
      "P3,conductors,,,7,,,\n");
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "P1,sized,56,20,314.15,\n"
            "P2,sized,20,,50,\n"
            "P3,failed,,,,\"Line 4: Unknown conductor size '': the sizes are 1, 1.5, 2.5, 4, 6, "
            "10, 16, 25, 35, 50 or 70.\"\n");
}

TEST(Schedule, MalformedLinesFailAlone) {
  // A malformed record fails only its own run. M1 has text after a closing quote, and M3's quote
  // opens on the last line, so it reaches the end of input instead of swallowing the lines after
  // it.
  const ScheduleAnswer answer = Schedule(
      "id,mode,wireway\n"
      "M1,\"cables\"x,,1,1\n"
      "M2,cables,,2.5,3\n"
      "M3,cables,,\"2.5,3\n");
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "M1,failed,,,,Line 2: A quoted field goes on after its closing quotation mark.\n"
            "M2,sized,7.5,,18.75,\n"
            "M3,failed,,,,Line 4: The record ends inside a quoted field.\n");
  EXPECT_EQ(answer.summary.failed_runs, 2u);
}

TEST(Schedule, OutputReadsBackWhateverTheIdentifiersHold) {
  // The identifiers hold a comma, quotes, a line break and text that looks like JSON.
  // AppendCsvField writes each one as a single CSV field, and the size 'x' makes every run fail,
  // so only the id and the failure path are under test.
  const std::vector<std::string> ids = {"plain", "a,b", "\"quoted\"", "two\nlines", "\"},{\"x\":1"};
  std::string text = "id,mode,wireway,size,number\n";
  for (const std::string& id : ids) {
    std::string field;
    AppendCsvField(field, id);
    text += field + ",cables,,x,1\n";
  }

  // With explain on, the CSV has a seventh column after the six of the plain header.
  const ScheduleAnswer csv = Schedule(text, OutputFormat::kCsv, true);
  std::istringstream written(csv.out);
  CsvReader reader(written);
  CsvRecord record;
  // The first record read back is the answer header.
  ASSERT_TRUE(reader.Next(record));
  for (const std::string& id : ids) {
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.error, "");
    EXPECT_EQ(record.field_count, 7u);
    EXPECT_EQ(record.Field(0), id);
    EXPECT_EQ(record.Field(1), "failed");
  }
  EXPECT_FALSE(reader.Next(record));

  // JSON output is one object per line with no header line, so each line must parse on its own.
  // The empty wireway is reported as conduit, and a failed run still carries an explanation array.
  const ScheduleAnswer json = Schedule(text, OutputFormat::kJson, true);
  std::istringstream lines(json.out);
  std::string line;
  for (const std::string& id : ids) {
    ASSERT_TRUE(std::getline(lines, line));
    QJsonParseError problem{};
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(line), &problem).object();
    EXPECT_EQ(problem.error, QJsonParseError::NoError) << line;
    EXPECT_EQ(object["id"].toString().toStdString(), id);
    EXPECT_EQ(object["mode"].toString(), "cables");
    EXPECT_EQ(object["wireway"].toString(), "conduit");
    EXPECT_EQ(object["status"].toString(), "failed");
    EXPECT_TRUE(object["explanation"].isArray());
  }
  // No line may follow the one object per run.
  EXPECT_FALSE(std::getline(lines, line));
}

TEST(Schedule, TextFormatGivesOneLinePerRun) {
  // Text format writes "id: " followed by either the sizing results or the message. Conductor runs
  // report a conduit diameter and area, cable runs the area for their wireway, and B2's reading
  // failure gives its message without a line number.
  const ScheduleAnswer answer = Schedule(
      "id,mode,wireway\n"
      "A1,conductors,,2.5,4,4,2\n"
      "B1,cables,ducting,10,2\n"
      "B2,cables,,x,1\n",
      OutputFormat::kText);
  EXPECT_EQ(answer.out,
            "A1: Conduit diameter in mm: 20; Conduit cross area mm square: 314.15\n"
            "B1: Ducting size in mm square: 57.14\n"
            "B2: 'x' is not a valid floating point value.\n");
}

TEST(Schedule, LinesEndAtLfCrOrCrlf) {
  // A stray CR in an LF file, and a file with CR line ends only.
  for (const std::string text : {"id,mode,wireway\nA,cables,,1,1,,\rB,cables,,2,2\n",
                                 "id,mode,wireway\rA,cables,,1,1\rB,cables,,2,2\r",
                                 "id,mode,wireway\r\nA,cables,,1,1\r\r\nB,cables,,2,2"}) {
    // Three texts: a stray CR inside an LF file ends a line, a file uses CR only, and a CRLF file
    // has an extra CR and no final line end. Each yields the same two runs: A at 1 x 1 = 1 with
    // area 2.5, and B at 2 x 2 = 4 with area 10.
    const ScheduleAnswer answer = Schedule(text);
    EXPECT_EQ(answer.out,
              "id,status,total,diameter,area,message\n"
              "A,sized,1,,2.5,\n"
              "B,sized,4,,10,\n")
        << text;
    EXPECT_EQ(answer.summary.runs, 2u);
  }
}

TEST(Schedule, RowsOfEmptyFieldsAreBlankLines) {
  // Rows of only empty fields, including the empty quoted field "", are blank lines wherever they
  // stand, even before the header. They are neither runs nor failures.
  const ScheduleAnswer answer = Schedule(
      ",,,,,,\r\n"
      "id,mode,wireway,size,number\r\n"
      ",,,,,,\r\n"
      "A,cables,,1,1\r\n"
      ",,\"\",,\r\n"
      "B,cables,,2,2\r\n");
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "A,sized,1,,2.5,\n"
            "B,sized,4,,10,\n");
  EXPECT_EQ(answer.summary.failed_runs, 0u);
}

TEST(Schedule, AQuoteNeverClosedNamesItsLineAndCountsTheLinesItTook) {
  const ScheduleAnswer answer = Schedule(
      "id,mode,wireway\n"
      "A,cables,,\"1,1\n"
      "B,cables,,1,1\n"
      "C,cables,,1,1\n");
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "A,failed,,,,Line 2: The quoted field that begins on line 2 is not closed; 2 lines "
            "after it went unanswered.\n");
  EXPECT_EQ(answer.summary.runs, 1u);
  EXPECT_EQ(answer.summary.failed_runs, 1u);
  EXPECT_EQ(answer.summary.unanswered_lines, 2u);
}

TEST(Schedule, AStrayQuotationMarkFailsItsRunAndCountsTheLinesItTook) {
  // Each case gives the text, the expected answer lines after the header, and the counts of runs,
  // failed runs and unanswered lines.
  const struct {
    std::string text;
    std::string out;
    std::size_t runs, failed, unanswered;
  } cases[] = {
      // Closed on line 8 by the quote before G, with text after it.
      {"id,mode,wireway\nA,cables,,1,1\nB,cables,,1,1\nC,cables,,1,1\n\"D,cables,,10,2\n"
       "E,cables,,1,1\nF,cables,,1,1\n\"G\",cables,,1,1\nH,cables,,2,1\n",
       "A,sized,1,,2.5,\nB,sized,1,,2.5,\nC,sized,1,,2.5,\n"
       "\"D,cables,,10,2\nE,cables,,1,1\nF,cables,,1,1\n\",failed,,,,\"Line 5: The quoted "
       "field that begins on line 5 closes only on line 8, and a run takes one line; lines 6 "
       "to 8 went unanswered.\"\nH,sized,2,,5,\n",
       5, 1, 3},
      // Closed cleanly at the end of a field: the record is well-formed, its id is not.
      {"id,mode,wireway\n\"D,cables,,10,2\nE\",cables,,1,1\nF,cables,,1,1\n",
       "\"D,cables,,10,2\nE\",failed,,,,\"Line 2: The quoted field that begins on line 2 closes "
       "only on line 3, and a run takes one line; line 3 went unanswered.\"\n"
       "F,sized,1,,2.5,\n",
       2, 1, 1},
      // An id written on two lines of a cell, without a comma, is an id.
      {"id,mode,wireway\n\"DB1\nL1\",cables,,1,1\n", "\"DB1\nL1\",sized,1,,2.5,\n", 1, 0, 0},
  };
  for (const auto& example : cases) {
    const ScheduleAnswer answer = Schedule(example.text);
    EXPECT_EQ(answer.out, "id,status,total,diameter,area,message\n" + example.out);
    EXPECT_EQ(answer.summary.runs, example.runs);
    EXPECT_EQ(answer.summary.failed_runs, example.failed);
    EXPECT_EQ(answer.summary.unanswered_lines, example.unanswered);
  }
}

TEST(Schedule, ANulByteFailsItsRunAndTheOthersGoOn) {
  using namespace std::string_literals;
  // The s suffix makes a std::string that keeps the three NUL bytes of the literal; without it the
  // text would end at the first NUL. B fails with its line number, while A and C are answered.
  const ScheduleAnswer answer =
      Schedule("id,mode,wireway\nA,cables,,1,1\nB,cables,,\0\0\0,1\nC,cables,,2,1\n"s);
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "A,sized,1,,2.5,\n"
            "B,failed,,,,\"Line 3: The record holds a NUL byte, which no text holds.\"\n"
            "C,sized,2,,5,\n");
  EXPECT_EQ(answer.summary.failed_runs, 1u);
}

TEST(Schedule, AWrongFirstLineIsToldAsWhatItIs) {
  using namespace std::string_literals;
  const std::string save = "save it from the spreadsheet as comma-separated CSV UTF-8.";
  // Both workbook cases start with these 30 bytes and differ only in the entry name after them,
  // and the expected text tells .xlsx from .ods by that name.
  const std::string zip_entry = "PK\x03\x04"s + std::string(26, '\0');
  const struct {
    std::string text;
    std::string found;
  } cases[] = {
      {"Circuit;Type;Size;Count\r\nA;cables;1;1\r\n", "the first line is Circuit;Type;Size;Count."},
      {"Circuit\tType\n", "the first line is Circuit\\tType."},
      {zip_entry + "[Content_Types].xml",
       "this is a spreadsheet workbook (.xlsx), not CSV: " + save},
      {zip_entry + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet",
       "this is a spreadsheet workbook (.ods), not CSV: " + save},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0"s,
       "this is a spreadsheet workbook of an old Excel (.xls), not CSV: " + save},
      {"\xFF\xFE"
       "C\0i\0r\0c\0u\0i\0t\0;\0T\0y\0p\0e\0"s,
       "the first line is Circuit;Type."},
      {"i\0d\0,\0m\0o\0d\0e\0"s, "this is UTF-16 text: " + save},
      {"\0i\0d\0,\0m\0o\0d\0e"s, "this is UTF-16 text: " + save},
      {"\n\nCircuit,Type,Size,Count\nA,cables,1,1\n", "the first line is Circuit,Type,Size,Count."},
      {"\"Circuit, board\",Type \xC3\xA9\xE2\x80\xAE" + std::string(60, 'x') + "\n",
       "the first line is \"Circuit, board\",Type \xC3\xA9\\u202E" + std::string(33, 'x') +
           "\xE2\x80\xA6."},
      {"\"id,mode,wireway\n",
       "the first line is no well-formed CSV: the record ends inside a quoted field."},
  };
  // In the other cases, the semicolon header is quoted as the first line because its names are
  // wrong, and a tab shows as \t. UTF-16 with a byte-order mark is read and quoted, while UTF-16
  // without one, in either byte order, is only named. Leading blank lines are skipped. The long
  // line keeps é, escapes the character after it, and is cut to 33 x's and a closing mark. An
  // unclosed quote is reported as malformed CSV.
  for (const auto& example : cases) {
    const ScheduleAnswer answer = Schedule(example.text);
    EXPECT_TRUE(answer.summary.unreadable);
    EXPECT_EQ(answer.summary.problem,
              "The first line of a schedule must be the header line id,mode,wireway followed by "
              "the row columns; " +
                  example.found);
  }
}

// The same schedule as each spreadsheet program saves it: with semicolons or tabs
// between the fields, a UTF-8 byte-order mark, or as UTF-16 with its byte-order mark
// in either byte order. Every form gives the comma file's answers byte for byte.
TEST(Schedule, EveryFormASpreadsheetSavesGivesTheCommaFilesAnswers) {
  using namespace std::string_literals;
  // A header, a row of empty fields that counts as a blank line, and four runs. B1's id holds a
  // quote and a semicolon, B2 writes its size with a decimal comma, and the last id holds UTF-8
  // characters of two, three and four bytes, the last of which needs a surrogate pair in UTF-16.
  const std::vector<std::vector<std::string>> lines = {
      {"id", "mode", "wireway", "size", "count", "size", "count"},
      {"", "", "", "", "", "", ""},
      {"A1", "conductors", "conduit", "2.5", "4", "4", "2"},
      {"B1 \"north\"; by the door", "cables", "ducting", "10", "2", "d17.02", "3"},
      {"B2", "cables", "", "2,5", "3", "", ""},
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x8C", "cables", "trunking", "1E3", "1", "", ""},
  };
  // Joins each line's fields with the delimiter and ends the line with CRLF. A field is quoted
  // only when it holds a quote, CR, LF or that delimiter, with inner quotes doubled, so "2,5" is
  // quoted in the comma text but bare in the semicolon and tab texts.
  const auto joined = [&](char delimiter) {
    std::string text;
    for (const auto& fields : lines) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += delimiter;
        const std::string& field = fields[i];
        const bool quoted =
            field.find_first_of(std::string("\"\r\n") + delimiter) != std::string::npos;
        if (!quoted) {
          text += field;
          continue;
        }
        text += '"';
        for (const char c : field) text += c == '"' ? "\"\""s : std::string(1, c);
        text += '"';
      }
      text += "\r\n";
    }
    return text;
  };
  // UTF-16 of ASCII and of the few characters above, enough for these lines.
  const auto utf16 = [](const std::string& utf8, bool big_endian) {
    // Decodes UTF-8 by its lead byte: 0xF0 and up starts four bytes and keeps 3 bits, 0xE0 starts
    // three bytes and keeps 4, 0xC0 starts two and keeps 5. Each following byte adds its low 6
    // bits.
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      char32_t code_point = byte;
      std::size_t length = 1;
      if (byte >= 0xF0) {
        code_point = byte & 0x07;
        length = 4;
      } else if (byte >= 0xE0) {
        code_point = byte & 0x0F;
        length = 3;
      } else if (byte >= 0xC0) {
        code_point = byte & 0x1F;
        length = 2;
      }
      for (std::size_t k = 1; k < length; ++k)
        code_point = (code_point << 6) | (utf8[i + k] & 0x3F);
      i += length;
      // Code points from 0x10000 up take two units: subtracting 0x10000 leaves 20 bits, the high
      // 10 go onto 0xD800 and the low 10 onto 0xDC00. For example, 0x10000 itself gives 0xD800
      // 0xDC00.
      if (code_point >= 0x10000) {
        units += static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((code_point - 0x10000) & 0x3FF));
      } else {
        units += static_cast<char16_t>(code_point);
      }
    }
    // The byte-order mark comes first, in the chosen order, and then each unit's two bytes, high
    // byte first for big-endian and low byte first for little-endian.
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
      const char high = static_cast<char>(unit >> 8);
      const char low = static_cast<char>(unit & 0xFF);
      bytes += big_endian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  // The comma text is the reference. It must be readable and hold four runs, since the row of
  // empty fields does not count.
  const std::string comma = joined(',');
  const ScheduleAnswer expected = Schedule(comma);
  ASSERT_FALSE(expected.summary.unreadable) << expected.summary.problem;
  ASSERT_EQ(expected.summary.runs, 4u);
  // The unquoted decimal comma of a semicolon file stays one field: read with the
  // separator "." it fails as the one text '2,5', as in the comma file.
  EXPECT_NE(expected.out.find("'2,5' is not a valid floating point value"), std::string::npos);
  // Each form pairs a name, used in failure messages, with its text.
  const struct {
    const char* form;
    std::string text;
  } forms[] = {
      {"semicolons", joined(';')},
      {"tabs", joined('\t')},
      {"semicolons after a UTF-8 byte-order mark", "\xEF\xBB\xBF" + joined(';')},
      {"UTF-16 little-endian, tabs", utf16(joined('\t'), false)},
      {"UTF-16 big-endian, semicolons", utf16(joined(';'), true)},
      {"UTF-16 little-endian, commas", utf16(comma, false)},
  };
  // Whatever the delimiter or encoding, the output must be the same comma CSV, compared byte for
  // byte.
  for (const auto& form : forms) {
    const ScheduleAnswer answer = Schedule(form.text);
    EXPECT_EQ(answer.out, expected.out) << form.form;
    EXPECT_EQ(answer.summary.runs, expected.summary.runs) << form.form;
    EXPECT_EQ(answer.summary.failed_runs, expected.summary.failed_runs) << form.form;
  }
}

// Once the header chose the delimiter, the others are data: a comma in a field of a
// semicolon file, a semicolon in a field of a comma file.
TEST(Schedule, TheHeadersDelimiterIsTheOnlyOne) {
  // With a semicolon header the comma in "A,1" is data, so the id is quoted in the comma-separated
  // output. In the comma file the semicolon of "A;1" needs no quoting. Both total 56, like any
  // single 2.5 x 4 conductor pair.
  const ScheduleAnswer semicolons = Schedule("id;mode;wireway;size;count\nA,1;conductors;;2.5;4\n");
  EXPECT_EQ(semicolons.out, "id,status,total,diameter,area,message\n\"A,1\",sized,56,20,314.15,\n");
  const ScheduleAnswer commas = Schedule("id,mode,wireway,size,count\nA;1,conductors,,2.5,4\n");
  EXPECT_EQ(commas.out, "id,status,total,diameter,area,message\nA;1,sized,56,20,314.15,\n");
}

TEST(Schedule, RunsThatTheOtherDecimalSymbolReadsAreCounted) {
  // Under kComma, B's quoted "2,5" reads. A, C and G fail on numbers that '.' would read: a size,
  // the inside size in the wireway, and a diameter. D's 'x' and E's named cable fail and are not
  // counted for the other symbol. F holds both forms, so neither symbol reads all of it. That
  // makes six failures, three of them counted for the other symbol.
  const ScheduleAnswer comma = Schedule(
      "id,mode,wireway\n"
      "A,cables,,2.5,1\n"
      "B,cables,,\"2,5\",1\n"
      "C,cables,conduit 17.5,1,1\n"
      "D,cables,,x,1\n"
      "E,cables,,@SWA 2.5,1\n"
      "F,cables,,2.5,1,\"1,5\",1\n"  // read by neither symbol as a whole
      "G,cables,,d2.5,1\n",
      OutputFormat::kCsv, false, kComma);
  // The hint takes the count, the symbol in use and where that choice was made. The command-line
  // form names the --decimal-separator option, the settings form says to reopen the file, and a
  // count of 1 gives the singular "run".
  const std::string hint =
      OtherSymbolHint(comma.summary.other_symbol_runs, kComma, SymbolChoice::kCommandLine);
  const std::string page_hint = OtherSymbolHint(1, kComma, SymbolChoice::kSettings);
  // Under kPoint the quoted "2,5" is the run that the comma would read, so one run is counted.
  const ScheduleAnswer point = Schedule("id,mode,wireway\nA,cables,,\"2,5\",1\nB,cables,,2.5,1\n",
                                        OutputFormat::kCsv, false, kPoint);
  EXPECT_EQ(comma.summary.failed_runs, 6u);
  EXPECT_EQ(comma.summary.other_symbol_runs, 3u);  // A, C and G
  EXPECT_EQ(hint,
            "3 runs failed on numbers written with '.', while ',' is the decimal symbol in use; "
            "--decimal-separator . reads them");
  EXPECT_EQ(page_hint,
            "1 run failed on numbers written with '.', while ',' is the decimal symbol in use; "
            "choose '.' as the decimal symbol in the settings and open the file again to read "
            "them");
  EXPECT_EQ(point.summary.other_symbol_runs, 1u);
  // With no such runs the hint is empty.
  EXPECT_EQ(OtherSymbolHint(0, kPoint, SymbolChoice::kCommandLine), "");
}

TEST(Schedule, AReadingErrorLeavesTheRunItCutShortUnanswered) {
  // FailingInput gives its text and then fails with the error code; here the text ends inside
  // R2258's line.
  FailingInput buffer(
      "id,mode,wireway\n"
      "R1,cables,,1,1\n"
      "R2258,cables,ducting,2258.5,3",
      EIO);
  std::istream input(&buffer);
  std::ostringstream output;
  const ScheduleSummary summary = RunSchedule(input, output, {.number_format = kPoint});
  EXPECT_EQ(output.str(),
            "id,status,total,diameter,area,message\n"
            "R1,sized,1,,2.5,\n");
  EXPECT_TRUE(summary.unreadable);
  EXPECT_EQ(summary.runs, 1u);
  EXPECT_EQ(summary.problem,
            "The schedule could not be read to its end, from line 3 on: Input/output error.");

  // When the input fails before any byte, the schedule writes nothing, not even the answer header,
  // and the problem says it cannot be read at all.
  FailingInput folder("", EISDIR);
  std::istream unreadable(&folder);
  std::ostringstream nothing;
  const ScheduleSummary at_once = RunSchedule(unreadable, nothing, {.number_format = kPoint});
  EXPECT_TRUE(at_once.unreadable);
  EXPECT_EQ(at_once.problem, "The schedule cannot be read: Is a directory.");
  EXPECT_EQ(nothing.str(), "");
}

TEST(Schedule, AFailingOutputEndsTheScheduleWithItsCause) {
  std::string text = "id,mode,wireway\n";
  // 20000 runs of about 20 bytes each make the complete output far longer than the largest room of
  // 100000 bytes, so every room size runs out midway.
  for (int i = 0; i < 20000; ++i) text += "R" + std::to_string(i) + ",cables,,2.5,3\n";
  const std::string complete = Schedule(text).out;
  for (const int error : {ENOSPC, EPIPE, 0}) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{40}, std::size_t{100000}}) {
      std::istringstream input(text);
      // FailingOutput takes up to room bytes and then fails with the error; for error 0 only the
      // throw is checked, not its code.
      FailingOutput buffer(room, error);
      std::ostream output(&buffer);
      try {
        RunSchedule(input, output, {.number_format = kPoint});
        // RunSchedule must not return normally once the output fails.
        ADD_FAILURE() << "no write error, error " << error << " room " << room;
      } catch (const WriteError& failure) {
        if (error != 0) {
          EXPECT_EQ(failure.code(), std::error_code(error, std::generic_category()));
        }
      }
      // What reached the stream before the failure must be exactly the first room bytes of the
      // complete output. The 38-byte header fits in 40, so the rest of that room ends 2 bytes into
      // R0's line, and room 0 takes nothing.
      EXPECT_EQ(buffer.Taken(), complete.substr(0, room));
    }
  }
}

TEST(Schedule, TextOutputShowsControlCharactersOfUserTextEscaped) {
  const ScheduleAnswer answer = Schedule(
      "id,mode,wireway,size,number\n"
      "\"two\nlines\",cables,,1,1\n"
      "\x1B[2J\x1B]0;owned\x07,cables,,1,1\n"
      "tab\there,\x1B[31mred,,1,1\n"
      "c1\xC2\x9B"
      "1m \xFF \xC3\xA9,cables,,\x7F,1\n",
      OutputFormat::kText, true);
  // The explanation for a run of size 1 and number 1 gives a running total of 1, then 1 / 40 x 100
  // = 2.5, truncated to two decimals. The tab line fails on its mode, and the message quotes the
  // escaped mode text.
  EXPECT_EQ(answer.out,
            "two\\nlines: row 1: size 1 x number 1, running total 1; cable total 1 / 40 (fill "
            "percentage of conduit) x 100, truncated to two decimals: 2.5; Conduit size in mm "
            "square: 2.5\n"
            "\\x1B[2J\\x1B]0;owned\\x07: row 1: size 1 x number 1, running total 1; cable total "
            "1 / 40 (fill percentage of conduit) x 100, truncated to two decimals: 2.5; Conduit "
            "size in mm square: 2.5\n"
            "tab\\there: Line 5: Unknown mode '\\x1B[31mred': conductors or cables.\n"
            "c1\\u009B1m \\xFF \xC3\xA9: '\\x7F' is not a valid floating point value.\n");
  // Every line is a run, including the two that fail.
  EXPECT_EQ(answer.summary.runs, 4u);
}

TEST(Schedule, ConductorSizesTakeTheDecimalSeparatorOfTheFormat) {
  // Under kComma the conductor sizes "2,5" and "1,5" read as 2.5 and 1.5, whole sizes such as 4
  // need no separator, and each area "314,15" is quoted for its comma.
  const ScheduleAnswer answer = Schedule(
      "id,mode,wireway,size,count,size,count\n"
      "L1,conductors,,\"2,5\",4,4,2\n"
      "L2,conductors,,2.5,4,\"1,5\",1\n",
      OutputFormat::kCsv, false, kComma);
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "L1,sized,90,20,\"314,15\",\n"
            "L2,sized,66,20,\"314,15\",\n");
}

// A schedule reads each inside size and each outside diameter once and keeps what it
// gave for the runs after it: every run must still be answered as it is when alone,
// failures included, each with its own line.
TEST(Schedule, RunsThatRepeatSizesAreAnsweredAsEachAlone) {
  // A cable list of one cable, "SWA 4 3c" at 17.02 mm, which run A names with '@'.
  std::istringstream list_file("name,diameter\nSWA 4 3c,17.02\n");
  const CableListReading reading = ReadCableList(list_file, kPoint);
  ASSERT_EQ(reading.problem, "");
  // fit adds the inside, fill, fits, room and note columns, and the cable list lets A's '@SWA 4
  // 3c' be looked up.
  const ScheduleOptions options{.fit = true, .cable_list = &reading.list, .number_format = kPoint};
  const std::string header = "id,mode,wireway,size,number,size,number\n";
  // Sizes and diameters repeat: d17.02 in A, B, D and E, and in H in its comma form; d8.6 in B and
  // I, and as Ø8.6 in E; d0 in C and G; and conduit 0 in D and F. So a remembered result, failures
  // included, must come out as it does for that run alone.
  std::vector<std::string> lines = {
      "A,cables,trunking 50x50,d17.02,3,@SWA 4 3c,1\n",
      "B,cables,conduit 17,d17.02,1,d8.6,1\n",
      "C,cables,trunking 50x50,d0,1\n",
      "D,cables,conduit 0,d17.02,1\n",
      "E,cables,trunking 50x50,d17.02,2,Ø8.6,1\n",
      "F,cables,conduit 0,10,1\n",
      "G,cables,trunking 50x50,d0,1\n",
      "H,cables,conduit 17,\"d17,02\",1\n",
      "I,cables,conduit 17,d8.6,1\n",
  };
  // More inside sizes and diameters than are kept at once, each coming back.
  for (int run = 0; run < 60; ++run) {
    // run % 25 + 10 gives 25 inside sizes, 10 to 34 mm, each met again 25 runs later: J0, J25 and
    // J50 all use conduit 10 with d10.5.
    const std::string mm = std::to_string(run % 25 + 10);
    lines.push_back("J" + std::to_string(run) + ",cables,conduit " + mm + ",d" + mm + ".5,1\n");
  }
  std::string whole = header;
  for (const std::string& line : lines) whole += line;
  std::istringstream input(whole);
  std::ostringstream output;
  const ScheduleSummary summary = RunSchedule(input, output, options);
  // Five of the runs fail.
  EXPECT_EQ(summary.failed_runs, 5u);

  std::string alone_answers;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Blank lines keep the line number that messages name.
    std::istringstream alone(header + std::string(i, '\n') + lines[i]);
    std::ostringstream answer;
    RunSchedule(alone, answer, options);
    // Drops the lone run's header so the answers join into what the whole file must give after its
    // own header.
    alone_answers += answer.str().substr(answer.str().find('\n') + 1);
  }
  // The whole file's header carries the five fit columns after the usual six.
  EXPECT_EQ(output.str(),
            "id,status,total,diameter,area,message,inside,fill,fits,room,note\n" + alone_answers);
  EXPECT_NE(alone_answers.find("F,failed,,,,Line 7: The inside size '0' must be above 0 mm."),
            std::string::npos)
      << alone_answers;
  // G's d0 fails with a row-numbered message about the outside diameter, just as C's earlier d0
  // does.
  EXPECT_NE(alone_answers.find("\nG,failed,,,,\"Row 1: the outside diameter in 'd0'"),
            std::string::npos)
      << alone_answers;
}

}  // namespace
