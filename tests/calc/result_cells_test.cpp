#include "application/result_cells.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "application/cell_text.h"
#include "application/csv.h"
#include "application/schedule.h"

namespace calc {
namespace {

struct NumberCase {
  const char* text;
  char separator;
  double value;
  const char* format;
};

TEST(ResultCell, ANumberTextIsANumberCellShowingItsDigits) {
  const NumberCase cases[] = {
      {"314.15", '.', 314.15, "0.00"},
      {"314,15", ',', 314.15, "0.00"},
      {"20", '.', 20, "0"},
      {"-16.66", '.', -16.66, "0.00"},
      {"0,5", ',', 0.5, "0.0"},
      {"0", '.', 0, "0"},
      {"123456789012345", '.', 123456789012345.0, "0"},
      // The exponent forms of the number rules: a sign for negative exponents only.
      {"1.23456789012346E15", '.', 1.23456789012346E15, "0.00000000000000E-00"},
      {"9E-5", '.', 9E-5, "0E-0"},
      {"2,5E20", ',', 2.5E20, "0.0E-00"},
  };
  for (const NumberCase& c : cases) {
    const WorkbookCell cell = ResultCell(ColumnContent::kNumber, c.text, {c.separator});
    EXPECT_EQ(cell.kind, WorkbookCellKind::kNumber) << c.text;
    EXPECT_EQ(cell.value, c.value) << c.text;
    EXPECT_EQ(cell.number_format, c.format) << c.text;
  }
}

TEST(ResultCell, WhatASpreadsheetCannotShowAsWrittenStaysText) {
  const char* const texts[] = {
      "1234567890123456",  // 16 significant digits: a spreadsheet keeps 15
      "-0",                // shown as 0
      "1E-400",            // below the doubles: shown as 0
      "1E400",             // beyond them
      "1.5",               // the other separator than the format's ','
      "12 mm",
      "yes",
  };
  for (const char* text : texts) {
    const WorkbookCell cell = ResultCell(ColumnContent::kNumber, text, {','});
    EXPECT_EQ(cell.kind, WorkbookCellKind::kText) << text;
    EXPECT_EQ(cell.text, text);
  }
}

TEST(ResultCell, IdentifiersAreAlwaysTextAndEmptyTextsBlank) {
  for (const char* id : {"=1+1", "+1", "-1", "@SUM(A1)", "42", "2.5"}) {
    const WorkbookCell cell = ResultCell(ColumnContent::kIdentifier, id, {});
    EXPECT_EQ(cell.kind, WorkbookCellKind::kText) << id;
    EXPECT_EQ(cell.text, id);
  }
  EXPECT_EQ(ResultCell(ColumnContent::kNumber, "", {}).kind, WorkbookCellKind::kBlank);
  EXPECT_EQ(ResultCell(ColumnContent::kIdentifier, "", {}).kind, WorkbookCellKind::kBlank);
}

TEST(WorkbookText, KeepsWhatEverySpreadsheetShowsAsTyped) {
  const struct {
    std::string text;
    std::string carried;
  } cases[] = {
      {"_x0041_", "_x005F_x0041_"},  // else shown as "A"
      {"a_x00e9_b", "a_x005F_x00e9_b"},
      {"_x41_", "_x41_"},  // no escape: kept
      {"_x00G1_", "_x00G1_"},
      {"x\xEF\xBF\xBEy", "x_xFFFE_y"},  // not a character XML holds
      {std::string("a\0b", 3), "a_x0000_b"},
      {"caf\xE9", "caf\xEF\xBF\xBD"},  // Latin-1, not UTF-8
      {"\xC3\xA9\xE2\x80\x94\xF0\x9F\x94\x8C", "\xC3\xA9\xE2\x80\x94\xF0\x9F\x94\x8C"},
      {"tab\tand\nline", "tab\tand\nline"},  // the writing library escapes controls
  };
  for (const auto& c : cases) EXPECT_EQ(WorkbookText(c.text), c.carried) << c.text;
}

// The rows as a workbook library would get them.
class CollectedRows : public WorkbookRows {
 public:
  void Add(std::span<const WorkbookCell> cells) override {
    rows.emplace_back(cells.begin(), cells.end());
  }
  std::vector<std::vector<WorkbookCell>> rows;
};

// Each cell as a spreadsheet shows it, read back by the cell rule of workbook schedules.
std::string Shown(const WorkbookCell& cell, char separator) {
  switch (cell.kind) {
    case WorkbookCellKind::kBlank:
      return {};
    case WorkbookCellKind::kText:
      return cell.text;
    case WorkbookCellKind::kNumber:
      break;
  }
  return SpreadsheetNumberText(cell.value, separator);
}

// Runs of every kind: sized, failed, with and without an inside size, an id that looks
// like a formula, one with the delimiter in it.
constexpr std::string_view kSchedule =
    "id,mode,wireway,size,count,size,count\n"
    "A1,conductors,conduit,2.5,4,4,2\n"
    "=B1,cables,trunking 50x50,16.1,3,12.6,2\n"
    "\"Riser, level 2\",cables,ducting,10,2,4.5,3\n"
    "B4,cables,conduit 20,7.5,1,,\n"
    "C1,conductors,,50,5,70,1\n"
    "D1,cables,,2.5,x\n"
    "E1,cables,,0.1,0.1\n";

// The schedule written with `separator` as the decimal symbol: under the decimal comma
// as spreadsheets there save it, ';' between the fields.
std::string ScheduleWith(char separator) {
  std::string text(kSchedule);
  if (separator == ',') {
    for (char& c : text) c = c == ',' ? ';' : c == '.' ? ',' : c;
  }
  return text;
}

// The schedule's results written both ways, for each decimal symbol, with and without
// the fit check and explaining: as the CSV and as the workbook's rows.
struct BothWays {
  ScheduleOptions options;
  std::string csv;
  CollectedRows rows;
};

std::vector<BothWays> WrittenBothWays() {
  std::vector<BothWays> written;
  for (const char separator : {'.', ','}) {
    for (const bool extras : {false, true}) {
      const std::string text = ScheduleWith(separator);
      BothWays& way = written.emplace_back();
      way.options = {.explain = extras, .fit = extras, .number_format = {separator}};
      std::istringstream csv_input(text);
      std::ostringstream csv;
      RunSchedule(csv_input, csv, way.options);
      way.csv = csv.str();
      std::istringstream rows_input(text);
      ScheduleReader reader(rows_input, way.options);
      const ScheduleSummary summary = RunSchedule(reader, way.rows, way.options);
      EXPECT_FALSE(summary.unreadable);
    }
  }
  return written;
}

TEST(ResultRows, EveryCellShowsTheCsvText) {
  for (const BothWays& way : WrittenBothWays()) {
    const char separator = way.options.number_format.decimal_separator;
    const auto& rows = way.rows.rows;
    std::istringstream written(way.csv);
    CsvReader records(written);
    CsvRecord record;
    std::size_t row = 0;
    while (records.Next(record)) {
      ASSERT_LT(row, rows.size());
      ASSERT_EQ(rows[row].size(), record.field_count) << "row " << row;
      for (std::size_t i = 0; i < record.field_count; ++i) {
        EXPECT_EQ(Shown(rows[row][i], separator), record.Field(i))
            << "row " << row << ", column " << i << ", separator " << separator;
      }
      ++row;
    }
    EXPECT_EQ(row, rows.size());
  }
}

bool operator==(const WorkbookCell& a, const WorkbookCell& b) {
  return a.kind == b.kind && a.text == b.text && a.number_format == b.number_format &&
         (a.kind != WorkbookCellKind::kNumber || a.value == b.value);
}

// The web app keeps its results as CSV and makes its workbook from that CSV: the rows
// must be those written straight from the runs.
TEST(CsvResultRows, GivesTheRowsOfTheRunsThemselves) {
  for (const BothWays& way : WrittenBothWays()) {
    const auto& direct = way.rows.rows;
    std::istringstream written(way.csv);
    CollectedRows from_csv;
    CsvResultRows(written, from_csv, way.options.number_format);
    ASSERT_EQ(from_csv.rows.size(), direct.size()) << way.csv;
    for (std::size_t row = 0; row < direct.size(); ++row) {
      ASSERT_EQ(from_csv.rows[row].size(), direct[row].size());
      for (std::size_t i = 0; i < direct[row].size(); ++i) {
        EXPECT_TRUE(from_csv.rows[row][i] == direct[row][i])
            << "row " << row << ", column " << i << " of\n"
            << way.csv;
      }
    }
  }
}

TEST(CsvResultRows, RefusesWhatIsNotResultsCsv) {
  const struct {
    std::string_view csv;
    std::string_view says;
  } cases[] = {
      {"id,status,total\nA,sized,90\n", ""},
      {"id,mode,wireway\nA,cables,ducting\n", "'mode' is no column of results"},
      {"id,status,total\nA,sized,90,4\n", "line 2 of the results is not one whole record"},
      {"id,status,total\nA,sized\n", "line 2 of the results is not one whole record"},
      {"id,status,total\nA,\"sized,90\n", "line 2 of the results is not one whole record"},
  };
  for (const auto& c : cases) {
    std::istringstream csv{std::string(c.csv)};
    CollectedRows rows;
    if (c.says.empty()) {
      EXPECT_NO_THROW(CsvResultRows(csv, rows, {'.'})) << c.csv;
      EXPECT_EQ(rows.rows.size(), 2u);
      continue;
    }
    try {
      CsvResultRows(csv, rows, {'.'});
      ADD_FAILURE() << "not refused: " << c.csv;
    } catch (const std::invalid_argument& refusal) {
      EXPECT_NE(std::string_view(refusal.what()).find(c.says), std::string_view::npos)
          << refusal.what();
    }
  }
}

}  // namespace
}  // namespace calc
