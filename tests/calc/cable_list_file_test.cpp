// The user's cable list read from CSV and from a workbook's sheet: the entries it gives, and every
// reason a list is refused as a whole, with hostile files among them.
#include "application/cable_list_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/calc/failing_streams.h"
#include "tests/calc/listed_rows.h"
#include "tests/support/number_formats.h"

namespace {

using namespace std::string_literals;
using calc::CableListReading;
using calc::ReadCableList;

// Read wraps the text in an input string stream so that each test can give ReadCableList a whole
// file as one string, with the number format the file's diameters are read in.
CableListReading Read(const std::string& text, sizing::NumberFormat format) {
  std::istringstream input(text);
  return ReadCableList(input, format);
}

// The file has bytes before its header and mixes CRLF and LF line ends. Its row of empty fields
// gives no entry, so three entries remain. The quoted name keeps its comma, and its doubled
// quotation marks come back as single ones. The blanks around 13.5 do not stop it from reading as
// a diameter. The header is matched without regard to letter case.
TEST(CableListFile, GivesEveryEntryWithItsDiameterAndNote) {
  const CableListReading reading = Read(
      "\xEF\xBB\xBFName,Diameter,Note\r\n"
      "SWA 4 3c,17.02,maker A datasheet\r\n"
      ",,\r\n"
      "\"NYM \"\"3x1,5\"\"\",8.6,\"measured, site 2\"\n"
      "H07RN-F 5G2.5, 13.5 ,\n",
      kPoint);
  ASSERT_EQ(reading.problem, "");
  ASSERT_EQ(reading.list.Entries().size(), 3U);
  // Find returns null when no entry has the name. The lines below dereference its result directly,
  // so those names must be present.
  const sizing::CableListEntry* nym = reading.list.Find("NYM \"3x1,5\"");
  ASSERT_NE(nym, nullptr);
  EXPECT_EQ(sizing::RealToText(nym->diameter, kPoint), "8.6");
  EXPECT_EQ(nym->note, "measured, site 2");
  EXPECT_EQ(sizing::RealToText(reading.list.Find("H07RN-F 5G2.5")->diameter, kPoint), "13.5");
  EXPECT_EQ(reading.list.Find("SWA 4 3c")->note, "maker A datasheet");
}

// A header without the note column is taken. With kComma, the quoted "17,02" stays one field of
// the comma-separated file and reads as a diameter with a decimal comma.
TEST(CableListFile, TheNoteColumnIsOptional) {
  const CableListReading reading = Read("name,diameter\nA,\"17,02\"\nB,9\n", kComma);
  ASSERT_EQ(reading.problem, "");
  EXPECT_EQ(sizing::RealToText(reading.list.Find("A")->diameter, kComma), "17,02");
}

// A list saved with semicolons (where the decimal symbol is a comma) or tabs, or as
// UTF-16, gives the entries of the comma file.
TEST(CableListFile, ReadsSemicolonsTabsAndUtf16) {
  // The lambda puts two marker bytes first and then follows each character with a zero byte, which
  // is how ASCII text looks in little-endian UTF-16.
  const auto utf16_le = [](std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
  };
  // All four forms hold the same single entry. Where a comma separates fields, the decimal comma
  // of 17,02 has to be quoted. Where a semicolon separates them, the note's semicolon is quoted
  // instead. The tab form needs no quotes.
  const std::string forms[] = {
      "name,diameter,note\nSWA 4 3c,\"17,02\",\"maker A; datasheet\"\n",
      "name;diameter;note\nSWA 4 3c;17,02;\"maker A; datasheet\"\n",
      "name\tdiameter\tnote\nSWA 4 3c\t17,02\tmaker A; datasheet\n",
      utf16_le("name;diameter;note\r\nSWA 4 3c;17,02;\"maker A; datasheet\"\r\n"),
  };
  // No separator or encoding is passed in. The reader tells the four forms apart by itself, so
  // each goes through the same call with kComma.
  for (const std::string& text : forms) {
    const CableListReading reading = Read(text, kComma);
    ASSERT_EQ(reading.problem, "") << text;
    ASSERT_EQ(reading.list.Entries().size(), 1U) << text;
    const sizing::CableListEntry* entry = reading.list.Find("SWA 4 3c");
    ASSERT_NE(entry, nullptr) << text;
    EXPECT_EQ(sizing::RealToText(entry->diameter, kComma), "17,02") << text;
    EXPECT_EQ(entry->note, "maker A; datasheet") << text;
  }
}

TEST(CableListFile, IsRefusedWholeWithTheLineAndTheReason) {
  const std::string header = "name,diameter,note\n";
  const struct {
    // The s suffix makes a std::string literal, so the zero bytes inside these texts stay part of
    // the file instead of ending the text.
    std::string text;
    // The message is compared whole. Text that fails to decode names the line inside parentheses,
    // while other faults put "line N:" right after "cannot be used".
    std::string problem;
  } cases[] = {
      {"",
       "The cable list cannot be used: it is empty; its first line must be the header "
       "name,diameter or name,diameter,note."},
      {"\n\nname,size\nA,10\n",
       "The cable list cannot be used, line 3: the first line must be the header name,diameter "
       "or name,diameter,note; the first line is name,size."},
      {"diameter,name\n",
       "The cable list cannot be used, line 1: the first line must be the "
       "header name,diameter or name,diameter,note; the first line is diameter,name."},
      {"name,diameter,note,price\n",
       "The cable list cannot be used, line 1: the first line must "
       "be the header name,diameter or name,diameter,note; the first line is "
       "name,diameter,note,price."},
      {header + "A,10\nB,11\nA,12\n",
       "The cable list cannot be used, line 4: the name 'A' is listed twice, first on line 2."},
      {header + "SWA,10\nB,11\nswa,12\n",
       "The cable list cannot be used, line 4: the name 'swa' is listed twice, first on line 2 "
       "as 'SWA'; letter case and blanks at either end do not tell names apart."},
      {header + "SWA,10\n\n\"SWA \",12\n",
       "The cable list cannot be used, line 4: the name 'SWA ' is listed twice, first on line 2 "
       "as 'SWA'; letter case and blanks at either end do not tell names apart."},
      {header + "A,10\nB\xC2\x85,11\n",
       "The cable list cannot be used, line 3: the name holds a control character such as a "
       "line break; a name is one line of text."},
      {header + "\"=HYPERLINK(\"\"http://x\"\"&A1,\"\"click\"\")\",10\n",
       "The cable list cannot be used, line 2: the name '=HYPERLINK(\"http://x\"&A1,\"click\")' "
       "starts with '=': a name may not start with = + - or @, which spreadsheets take for a "
       "formula."},
      {header + "A,0\n",
       "The cable list cannot be used, line 2: the diameter '0' of 'A' is not a number of mm "
       "above 0."},
      {header + "A,-5\n",
       "The cable list cannot be used, line 2: the diameter '-5' of 'A' is not a number of mm "
       "above 0."},
      {header + "A,d17\n",
       "The cable list cannot be used, line 2: the diameter 'd17' of 'A' is not a number of mm "
       "above 0."},
      {header + "A\n",
       "The cable list cannot be used, line 2: the diameter '' of 'A' is not a number of mm "
       "above 0."},
      {header + ",10\n", "The cable list cannot be used, line 2: the cable has no name."},
      {header + "\"A\nB\",10\n",
       "The cable list cannot be used, line 2: the name holds a control character such as a "
       "line break; a name is one line of text."},
      {"name,diameter\nA,10,x\n",
       "The cable list cannot be used, line 2: it has 3 fields, but the header names 2."},
      {header + "A,10\n\"B,11\nC,12\n",
       "The cable list cannot be used, line 3: a quotation mark opens a field that is never "
       "closed."},
      {header + "A,10\nB\xFF\xFE,11\n",
       "The cable list cannot be used: it is not UTF-8 text (\xC3\xBF at line 3, byte 0xFF); save "
       "it as CSV UTF-8."},
      {"\x7F"
       "ELF\x02\x01\x01\0\0\0,\0\x03\n"s,
       "The cable list cannot be used, line 1: it is not UTF-8 text (a binary file?)"},
      {header + "A\0,10\n"s,
       "The cable list cannot be used, line 2: it is not UTF-8 text (a binary file?)"},
      // What was found instead, and what to do.
      {header + "A,10\nCaf\xE9,11\n",
       "The cable list cannot be used: it is not UTF-8 text (\xC3\xA9 at line 3, byte 0xE9); "
       "save it as CSV UTF-8."},
      {header + "A,10\nB\x81,11\n",
       "The cable list cannot be used: it is not UTF-8 text (at line 3, byte 0x81); save it as "
       "CSV UTF-8."},
      {"Name;Size\nA;10\n",
       "The cable list cannot be used, line 1: the first line must be the header name,diameter "
       "or name,diameter,note; the first line is Name;Size."},
      {"PK\x03\x04\x14\0\x06\0"s + std::string(300, '\0'),
       "The cable list cannot be used, line 1: the first line must be the header name,diameter "
       "or name,diameter,note; this is a spreadsheet workbook (.xlsx), not CSV: save it from the "
       "spreadsheet as comma-separated CSV UTF-8."},
  };
  for (const auto& example : cases) {
    const CableListReading reading = Read(example.text, kPoint);
    EXPECT_EQ(reading.problem, example.problem) << example.text;
    EXPECT_TRUE(reading.list.Entries().empty()) << example.text;
  }
}

// The device is built from a partial file and EIO. The expected message ends in that error
// number's standard text, and the rows read before the failure give no entries.
TEST(CableListFile, AReadingErrorRefusesTheList) {
  FailingInput device("name,diameter\nA,10\nB,1", EIO);
  std::istream input(&device);
  const CableListReading reading = ReadCableList(input, kPoint);
  EXPECT_EQ(reading.problem, "The cable list cannot be read: Input/output error.");
  EXPECT_TRUE(reading.list.Entries().empty());
}

// Row i is "cable i" with diameter 1d.5, where d is i % 10. For i = 99999, d is 9, so the diameter
// is 19.5.
TEST(CableListFile, TakesAHundredThousandEntries) {
  std::string text = "name,diameter\n";
  for (int i = 0; i < 100000; ++i)
    text += "cable " + std::to_string(i) + ",1" + std::to_string(i % 10) + ".5\n";
  const CableListReading reading = Read(text, kPoint);
  ASSERT_EQ(reading.problem, "");
  ASSERT_EQ(reading.list.Entries().size(), 100000U);
  EXPECT_EQ(sizing::RealToText(reading.list.Find("cable 99999")->diameter, kPoint), "19.5");
  // Find ignores letter case and a leading blank, so both spellings yield the same entry pointer.
  EXPECT_EQ(reading.list.Find(" CABLE 12345"), reading.list.Find("cable 12345"));
  EXPECT_NE(reading.list.Find("cable 12345"), nullptr);
  // One duplicate at the very end still refuses all of it.
  const CableListReading refused = Read(text + "cable 0,3\n", kPoint);
  EXPECT_EQ(refused.problem,
            "The cable list cannot be used, line 100002: the name 'cable 0' is listed twice, "
            "first on line 2.");
}

// Round trip: the name with a comma and quotation marks and the note holding a line break are
// written back byte for byte. So AppendCableListCsv quotes just the fields that need it and writes
// an empty note as nothing after the last comma.
TEST(CableListFile, WhatIsWrittenReadsBack) {
  const CableListReading reading =
      Read("name,diameter,note\n\"a, \"\"b\"\"\",1.5,\"x\ny\"\nc,2,\n", kPoint);
  ASSERT_EQ(reading.problem, "");
  std::string written;
  // AppendCableListCsv appends to the string it is given; written starts empty, so it holds only
  // the list.
  calc::AppendCableListCsv(written, reading.list);
  EXPECT_EQ(written, "name,diameter,note\n\"a, \"\"b\"\"\",1.5,\"x\ny\"\nc,2,\n");
  EXPECT_EQ(Read(written, kPoint).list.Entries().size(), 2U);
}

// Exported notes are opened by spreadsheets: one that would start a formula gets an
// apostrophe, which a spreadsheet shows as the mark of a text, and reading drops it
// again, so that export and import repeated give the notes as they were.
TEST(CableListFile, NotesCannotStartAFormulaAndComeBackAsTheyWere) {
  // An apostrophe is put before a note that starts with =, +, -, @ or a tab, or with blanks and
  // then =. A note already starting with an apostrophe gets one more only when what follows the
  // apostrophe would itself get one: '=1+2 does, but 'quoted' does not. The \r note is also
  // quoted, and an = inside a note changes nothing.
  const struct {
    std::string note;
    std::string written;  // the note's field as the file holds it
  } notes[] = {
      {"=1+2", "'=1+2"},
      {"+27 11 555 0100", "'+27 11 555 0100"},
      {"-5 to 70 degrees", "'-5 to 70 degrees"},
      {"@maker", "'@maker"},
      {"\tindented", "'\tindented"},
      {"\rx", "\"'\rx\""},
      {"  =SUM(A1)", "'  =SUM(A1)"},
      {"'=1+2", "''=1+2"},
      {"' =1", "'' =1"},
      {"'quoted'", "'quoted'"},
      {"maker A = datasheet", "maker A = datasheet"},
      {"", ""},
  };
  // Add takes the name, the diameter as text, the note and the format, and returns an empty text
  // when the entry is taken.
  sizing::CableList list;
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    ASSERT_EQ(list.Add("cable " + std::to_string(i), "10", notes[i].note, kPoint), "");
  }
  std::string written;
  calc::AppendCableListCsv(written, list);
  std::string expected = "name,diameter,note\n";
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    expected += "cable " + std::to_string(i) + ",10," + notes[i].written + "\n";
  }
  EXPECT_EQ(written, expected);

  std::string again = written;
  // Three rounds of reading and rewriting must give the same notes and the same bytes each time.
  // Reading must therefore drop exactly the one apostrophe that writing added.
  for (int round = 0; round < 3; ++round) {
    const CableListReading reading = Read(again, kPoint);
    ASSERT_EQ(reading.problem, "");
    ASSERT_EQ(reading.list.Entries().size(), std::size(notes));
    for (std::size_t i = 0; i < std::size(notes); ++i) {
      EXPECT_EQ(reading.list.Entries()[i].note, notes[i].note) << round << ": " << i;
    }
    again.clear();
    calc::AppendCableListCsv(again, reading.list);
    EXPECT_EQ(again, written) << round;
  }
  // A note that a spreadsheet saved with its apostrophe reads as the spreadsheet shows it.
  EXPECT_EQ(Read("name,diameter,note\nA,10,'=1+2\nB,11,=3\n", kPoint).list.Find("A")->note, "=1+2");
  EXPECT_EQ(Read("name,diameter,note\nA,10,'=1+2\nB,11,=3\n", kPoint).list.Find("B")->note, "=3");
}

}  // namespace

// The list kept as a workbook's sheet.
namespace {

using calc::Cell;
using calc::CellKind;
using calc::ListedRows;
using calc::Number;
using calc::Row;
using calc::Text;

// The rows go to ListedRows, and the separator becomes the number format's decimal symbol, '.'
// unless given.
CableListReading ReadSheet(std::vector<Row> rows, char separator = '.') {
  ListedRows sheet(std::move(rows));
  return ReadCableList(sheet, {separator});
}

// The header sits on row 3 and row 5 is missing, which the reader accepts. Row 7, with an empty
// name and empty cells, gives no entry. The stored 16.100000000000001 shows as "16,1" with ','.
// The date cell gives its stored number, 45000, as the note's text.
TEST(CableListSheet, GivesTheEntriesAsTheSpreadsheetShowsThem) {
  const CableListReading reading = ReadSheet(
      {{3, {Text("Name"), Text("Diameter"), Text("Note")}},
       {4, {Text("SWA 4 3c"), Number(16.100000000000001), Text("datasheet")}},
       {6, {Text("Flat"), Number(12.5), {.kind = CellKind::kDateOrTime, .number = 45000}}},
       {7, {Text(""), {}, {}}}},
      ',');
  ASSERT_EQ(reading.problem, "");
  ASSERT_EQ(reading.list.Entries().size(), 2U);
  EXPECT_EQ(reading.list.Entries()[0].diameter_text, "16,1");
  EXPECT_EQ(reading.list.Entries()[1].note, "45000");  // a date is a note's text
}

TEST(CableListSheet, ASheetCutShortIsRefusedWhole) {
  for (std::vector<Row> rows :
       {std::vector<Row>{},
        std::vector<Row>{{1, {Text("name"), Text("diameter")}}, {2, {Text("SWA"), Number(17)}}}}) {
    // ListedRows is given a message, so the sheet reports that failure itself. It becomes "cannot
    // be read" rather than "cannot be used", and rows already given are dropped.
    ListedRows sheet(std::move(rows), "the workbook cannot be read: the part is cut short", 3);
    const CableListReading reading = ReadCableList(sheet, {'.'});
    EXPECT_TRUE(reading.list.Entries().empty());
    EXPECT_EQ(reading.problem,
              "The cable list cannot be read: the workbook cannot be read: the part is cut short.");
  }
}

// The messages name the sheet's row and cell. An error value names its cell inside the text after
// "row 5:". A bad value, too many fields or a formula-like name put the cell after the row, as
// "row 2, B2:".
TEST(CableListSheet, IsRefusedWholeWithTheRowAndTheCell) {
  const Cell error{.kind = CellKind::kError, .text = "#DIV/0!"};
  const struct {
    std::vector<Row> rows;
    const char* problem;
  } cases[] = {
      {{{1, {Text("name"), Text("diameter")}}, {5, {Text("SWA"), error}}},
       "The cable list cannot be used, row 5: B5 holds the error value #DIV/0!: correct its "
       "formula in a spreadsheet program and save the workbook."},
      {{{1, {Text("name"), Text("diameter")}}, {2, {Text("SWA"), Number(-1)}}},
       "The cable list cannot be used, row 2, B2: the diameter '-1' of 'SWA' is not a number of "
       "mm above 0."},
      {{{1, {Text("name"), Text("diameter")}}, {2, {Text("=SWA"), Number(17)}}},
       nullptr},  // a name that starts like a formula: its cell is A2
      {{{1, {Text("name"), Text("diameter")}}, {2, {Text("SWA"), Number(17), Text("x")}}},
       "The cable list cannot be used, row 2, C2: it has 3 fields, but the header names 2."},
  };
  for (const auto& c : cases) {
    const CableListReading reading = ReadSheet(c.rows);
    EXPECT_TRUE(reading.list.Entries().empty());
    // A null problem marks the formula-like name, for which only the start of the message, with
    // its cell A2, is checked.
    if (c.problem != nullptr) {
      EXPECT_EQ(reading.problem, c.problem);
    } else {
      EXPECT_TRUE(reading.problem.starts_with("The cable list cannot be used, row 2, A2: "))
          << reading.problem;
    }
  }
}

}  // namespace
