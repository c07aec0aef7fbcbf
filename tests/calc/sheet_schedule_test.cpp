// Schedules read from a workbook's rows of cells: the same answers as the same schedule
// as CSV, the sheet's row numbers and cell references in the messages, blank rows and
// the header found as in CSV.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "application/csv.h"
#include "application/schedule.h"
#include "application/sheet_rows.h"
#include "tests/calc/listed_rows.h"

namespace {

using namespace calc;

std::vector<Cell> HeaderCells() {
  // The count column is titled "number" here; the CSV cases below use the same header.
  return {Text("id"), Text("mode"), Text("wireway"), Text("size"), Text("number")};
}

// The separator becomes the number format. When the sheet is unreadable, only its problem comes
// back, prefixed, in place of the output, so a case sees one or the other.
std::string SheetAnswer(std::vector<Row> rows, char separator = '.') {
  ListedRows sheet(std::move(rows));
  std::ostringstream output;
  const ScheduleSummary summary = RunSchedule(sheet, output, {.number_format = {separator}});
  return summary.unreadable ? "unreadable: " + summary.problem : output.str();
}

// The answers, then the problem of a sheet that could not be read to its end.
std::string CutShortAnswer(std::vector<Row> rows) {
  // The rows end with this problem, as if reading failed at sheet row 7; the message then says
  // "from row 7 on".
  ListedRows sheet(std::move(rows), "the workbook cannot be read: the part is cut short", 7);
  std::ostringstream output;
  const ScheduleSummary summary = RunSchedule(sheet, output, {});
  // The output is kept and the problem added after it, so the runs answered before the cut still
  // show.
  return output.str() + (summary.unreadable ? "unreadable: " + summary.problem : "");
}

std::string CsvAnswer(const std::string& text) {
  std::istringstream input(text);
  std::ostringstream output;
  RunSchedule(input, output, {});
  return output.str();
}

TEST(SheetSchedule, AnswersAsTheSameScheduleAsCsv) {
  const std::string csv =
      "id,mode,wireway,size,number\n"
      "A1,conductors,,2.5,4\n"
      "B1,cables,ducting,10.1,2\n"
      "B2,cables,trunking 50x50,16.1,3\n";
  EXPECT_EQ(
      SheetAnswer({{3, {Empty(), Empty()}},
                   {4, HeaderCells()},
                   {5, {Text("A1"), Text("conductors"), Empty(), Number(2.5), Number(4)}},
                   {7, {Empty()}},
                   {8, {Text("B1"), Text("cables"), Text("ducting"), Number(10.1), Number(2)}},
                   {9,
                    {Text("B2"), Text("cables"), Text("trunking 50x50"), Number(16.100000000000001),
                     Number(3)}}}),
      CsvAnswer(csv));
}

// Each message names the cell by its column letter and row 14: D is the fourth cell, the size, and
// G the seventh. B is the mode and C the wireway. F is a sixth cell, a size with no count after
// it.
TEST(SheetSchedule, NamesTheRowAndTheCellAtFault) {
  const struct {
    std::vector<Cell> cells;
    const char* message;
  } cases[] = {
      {{Text("X"), Text("cables"), Empty(), Text("abc"), Number(1)},
       "Row 14, D14: 'abc' is not a valid floating point value"},
      {{Text("X"), Text("cables"), Empty(), Number(2.5), Number(1), Number(4), Text("x")},
       "Row 14, G14: 'x' is not a valid floating point value"},
      {{Text("X"), Text("pipes"), Empty(), Number(1), Number(1)},
       "Row 14, B14: Unknown mode 'pipes': conductors or cables"},
      {{Text("X"), Text("cables"), Text("tube"), Number(1), Number(1)},
       "Row 14, C14: Unknown wireway 'tube': conduit, ducting or trunking"},
      {{Text("X"), Text("cables"), Empty(), Number(1), Number(1), Number(5)},
       "Row 14, F14: The size '5' has no number after it"},
      {{Text("X"), Text("cables"), Empty(), {.kind = CellKind::kFormulaWithoutResult}, Number(1)},
       "Row 14: D14 holds a formula with no stored result: open and save the workbook in a "
       "spreadsheet program"},
      {{Text("X"), Text("cables"), Empty(), Number(1), {.kind = CellKind::kError, .text = "#N/A"}},
       "Row 14: E14 holds the error value #N/A: correct its formula in a spreadsheet program "
       "and save the workbook"},
      {{Text("X"),
        Text("cables"),
        Empty(),
        {.kind = CellKind::kDateOrTime, .number = 45413},
        Number(1)},
       "Row 14: D14 holds a date or a time where a number belongs: format it as a number in a "
       "spreadsheet program and save the workbook"},
  };
  for (const auto& c : cases) {
    const std::string answer = SheetAnswer({{1, HeaderCells()}, {14, c.cells}});
    std::string line = "X,failed,,,,";
    // The expected line has id X, status failed and four empty fields. The message gains a full
    // stop and is quoted as a CSV field wherever it needs it.
    AppendCsvField(line, std::string(c.message) + '.');
    EXPECT_NE(answer.find(line + '\n'), std::string::npos) << answer;
  }
}

// A number cell is written with the format's separator and read back with it.
TEST(SheetSchedule, WritesNumbersWithTheSeparatorOfTheFormat) {
  const std::string answer = SheetAnswer(
      {{1, HeaderCells()}, {2, {Text("B1"), Text("cables"), Empty(), Number(2.5), Number(3)}}},
      ',');
  // With the comma format, 7,5 and 18,75 hold the CSV separator, so they come out quoted.
  EXPECT_EQ(answer, "id,status,total,diameter,area,message\nB1,sized,\"7,5\",,\"18,75\",\n");
}

TEST(SheetSchedule, RefusesASheetWithoutTheHeaderRow) {
  // An empty sheet and a sheet whose first row is not the header are refused with different words.
  // The second names the row as it was found.
  EXPECT_EQ(SheetAnswer({}),
            "unreadable: A schedule's sheet, even an empty one, must begin with the header row "
            "id,mode,wireway followed by the row columns.");
  EXPECT_NE(SheetAnswer({{2, {Text("Circuit"), Text("Type")}}})
                .find("unreadable: The first row of a schedule's sheet must be the header row "
                      "id,mode,wireway followed by the row columns; the first line is "
                      "Circuit,Type"),
            std::string::npos);
}

TEST(SheetSchedule, ASheetCutShortAnswersTheRunsBeforeAndSaysWhere) {
  EXPECT_EQ(CutShortAnswer({{1, HeaderCells()},
                            {2, {Text("B1"), Text("cables"), Empty(), Number(2.5), Number(3)}}}),
            "id,status,total,diameter,area,message\nB1,sized,7.5,,18.75,\n"
            "unreadable: The schedule could not be read to its end, from row 7 on: the workbook "
            "cannot be read: the part is cut short.");
  // When the cut comes before any header is found, even the CSV header line is not written, and
  // the message has no row to start from.
  EXPECT_EQ(CutShortAnswer({{1, {Empty()}}}),
            "unreadable: The schedule cannot be read: the workbook cannot be read: the part is "
            "cut short.");
}

}  // namespace
