// A workbook's sheet as the web app hands it to the core: rows of raw cells in batches
// of flat arrays read back cell for cell, a schedule streamed from them answering as
// the same schedule as CSV, and a cable list read from a sheet's rows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "application/cable_list_file.h"
#include "application/schedule.h"
#include "tests/support/number_formats.h"
#include "web/bridge/cell_batch_rows.h"
#include "web/bridge/schedule_stream.h"

namespace {

using calc::CellKind;

// A cell as the page writes it into a batch.
struct RawCell {
  // The defaults make `{}` in a row an empty cell with no text and a zero number.
  CellKind kind = CellKind::kEmpty;
  std::string text = {};
  double number = 0.0;
};

struct RawRow {
  // The sheet's own row number. It may skip, as kSchedule skips 3, 6 and 8.
  std::uint32_t number;
  std::vector<RawCell> cells;
};

RawCell Text(std::string text) { return {.kind = CellKind::kText, .text = std::move(text)}; }
RawCell Number(double number) { return {.kind = CellKind::kNumber, .number = number}; }

// Builds the flat arrays the page writes. For each row the layout gets its number and its cell
// count, then three words per cell: kind, offset into the shared text, and text length. For row 1
// that is 1, 5, then 1 (text), 0, 2 for "id" and 1, 2, 4 for "mode". Every cell also adds one
// double to numbers, text cells too, so the numbers line up with the cells.
web::CellBatch BatchOf(const std::vector<RawRow>& rows) {
  web::CellBatch batch;
  for (const RawRow& row : rows) {
    batch.layout.push_back(row.number);
    batch.layout.push_back(static_cast<std::uint32_t>(row.cells.size()));
    for (const RawCell& cell : row.cells) {
      batch.layout.push_back(static_cast<std::uint32_t>(cell.kind));
      batch.layout.push_back(static_cast<std::uint32_t>(batch.text.size()));
      batch.layout.push_back(static_cast<std::uint32_t>(cell.text.size()));
      batch.numbers.push_back(cell.number);
      batch.text += cell.text;
    }
  }
  return batch;
}

// The rows handed over `per_batch` rows at a time.
web::CellBatchRows RowsOf(const std::vector<RawRow>& rows, std::size_t per_batch) {
  // `at` lives in the mutable lambda, so each call carries on where the last one stopped.
  // Returning false once every row has been handed over ends the rows.
  std::size_t at = 0;
  return web::CellBatchRows([rows, per_batch, at](web::CellBatch& batch) mutable {
    if (at == rows.size()) return false;
    // The last batch may be shorter: 6 rows at 4 per batch go as 4, then 2.
    const std::size_t end = std::min(rows.size(), at + per_batch);
    batch = BatchOf({rows.begin() + static_cast<std::ptrdiff_t>(at),
                     rows.begin() + static_cast<std::ptrdiff_t>(end)});
    at = end;
    return true;
  });
}

// Rows C, D and E put a cell holding no number in the size column D, so each of them fails. The
// seventeen-digit literal is the same double as 16.1, and the answer must still read 16.1.
const std::vector<RawRow> kSchedule = {
    {1, {Text("id"), Text("mode"), Text("wireway"), Text("size"), Text("count")}},
    {2, {Text("A"), Text("conductors"), {}, Number(2.5), Number(4)}},
    {4, {Text("B"), Text("cables"), Text("ducting"), Number(16.100000000000001), Number(2)}},
    {5,
     {Text("C"), Text("cables"), {}, {.kind = CellKind::kDateOrTime, .number = 45413}, Number(1)}},
    {7, {Text("D"), Text("cables"), {}, {.kind = CellKind::kError, .text = "#DIV/0!"}, Number(1)}},
    {9, {Text("E"), Text("conductors"), {}, {.kind = CellKind::kFormulaWithoutResult}, Number(1)}},
};

std::string Streamed(calc::SheetRows& rows) {
  // The CSV header comes first. Each answer block's CSV is then appended in the order
  // SizeSheetStream hands it over, and the summary is ignored.
  std::string csv = web::ScheduleCsvHeader();
  web::SizeSheetStream(
      rows, [&](const web::AnswerBlock& block, const calc::ScheduleSummary&) { csv += block.csv; },
      64, kPoint);
  return csv;
}

TEST(SheetRowsReading, CellsComeBackAsThePageWroteThem) {
  // Batches of two split the six rows 2, 2, 2, so the test shows that batch boundaries do not show
  // in the cells read.
  web::CellBatchRows rows = RowsOf(kSchedule, 2);
  std::size_t number = 0;
  std::vector<calc::Cell> cells;
  for (const RawRow& expected : kSchedule) {
    ASSERT_TRUE(rows.Next(number, cells));
    EXPECT_EQ(number, expected.number);
    ASSERT_EQ(cells.size(), expected.cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i].kind, expected.cells[i].kind) << number << ":" << i;
      EXPECT_EQ(cells[i].text, expected.cells[i].text) << number << ":" << i;
      EXPECT_EQ(cells[i].number, expected.cells[i].number) << number << ":" << i;
    }
  }
  EXPECT_FALSE(rows.Next(number, cells));
}

TEST(SheetRowsReading, ABatchThatDoesNotHoldItsRowsEndsTheSheet) {
  // The layout of `whole` starts 1, 5, then the first cell's kind, text offset and length. So each
  // spoil breaks one thing: index 1 is the first row's cell count, 3 the first text's offset, and
  // 2 the first cell's kind. The numbers are cut to 2 against the 10 cells. Even the intact first
  // row must not come back.
  web::CellBatch whole = BatchOf({kSchedule[0], kSchedule[1]});
  struct Case {
    const char* what;
    void (*spoil)(web::CellBatch&);
  };
  const Case cases[] = {
      {"a cell count past the layout", [](web::CellBatch& b) { b.layout[1] = 99; }},
      {"a text past the texts", [](web::CellBatch& b) { b.layout[3] = 1000; }},
      {"a kind no cell has", [](web::CellBatch& b) { b.layout[2] = 42; }},
      {"numbers missing", [](web::CellBatch& b) { b.numbers.resize(2); }},
  };
  for (const Case& c : cases) {
    web::CellBatch spoilt = whole;
    c.spoil(spoilt);
    bool given = false;
    // The source hands over the spoilt batch once, then reports the end.
    web::CellBatchRows rows([&](web::CellBatch& batch) {
      if (given) return false;
      given = true;
      batch = spoilt;
      return true;
    });
    std::size_t number = 0;
    std::vector<calc::Cell> cells;
    EXPECT_FALSE(rows.Next(number, cells)) << c.what;
  }
}

TEST(SheetRowsReading, AStreamedSheetAnswersAsTubora) {
  // The same schedule as CSV, as a spreadsheet shows it, but for the cells that hold no
  // number: the sheet names those cells.
  const std::string csv =
      "id,mode,wireway,size,count\n"
      "A,conductors,,2.5,4\n"
      "\n"
      "B,cables,ducting,16.1,2\n";
  // The CSV read the usual way is the reference. Its blank third line stands for the sheet's
  // missing row 3, so both sides number B as row 4.
  std::istringstream input(csv);
  std::ostringstream native;
  calc::RunSchedule(input, native, {});
  // One row per batch, three per batch, and more than all rows in one batch must all give the same
  // stream. Its start must equal the CSV answer, and C, D and E fail naming their sheet cell.
  for (const std::size_t per_batch : {std::size_t{1}, std::size_t{3}, std::size_t{100}}) {
    web::CellBatchRows rows = RowsOf(kSchedule, per_batch);
    const std::string streamed = Streamed(rows);
    EXPECT_EQ(streamed.substr(0, native.str().size()), native.str()) << per_batch;
    EXPECT_NE(streamed.find("C,failed,,,,Row 5: D5 holds a date or a time where a number belongs"),
              std::string::npos);
    EXPECT_NE(streamed.find("D,failed,,,,Row 7: D7 holds the error value #DIV/0!"),
              std::string::npos);
    EXPECT_NE(streamed.find("E,failed,,,,Row 9: D9 holds a formula with no stored result"),
              std::string::npos);
  }
}

calc::CableListReading ListOf(const std::vector<RawRow>& rows, sizing::NumberFormat format) {
  // The list sheet is read through batches of two rows.
  web::CellBatchRows sheet = RowsOf(rows, 2);
  return calc::ReadCableList(sheet, format);
}

// The header is sheet row 2, which is accepted. A number cell becomes diameter text in the list's
// format, so 12.3 under the comma format reads "12,3", and 21 stays "21".
TEST(SheetRowsReading, ACableListSheetGivesItsEntries) {
  const calc::CableListReading reading =
      ListOf({{2, {Text("Name"), Text("Diameter"), Text("note")}},
              {3, {Text("PVC 4"), Number(12.300000000000001), Text("grey")}},
              {5, {Text("SWA 16"), Number(21), {}}}},
             kComma);
  ASSERT_EQ(reading.problem, "");
  ASSERT_EQ(reading.list.Entries().size(), 2u);
  EXPECT_EQ(reading.list.Entries()[0].name, "PVC 4");
  EXPECT_EQ(reading.list.Entries()[0].diameter_text, "12,3");
  EXPECT_EQ(reading.list.Entries()[0].note, "grey");
  EXPECT_EQ(reading.list.Entries()[1].diameter_text, "21");
}

TEST(SheetRowsReading, ACableListSheetIsRefusedWholeNamingTheRowAndCell) {
  const RawRow header = {1, {Text("name"), Text("diameter")}};
  struct Case {
    std::vector<RawRow> rows;
    const char* problem;
  };
  // The cases are an empty sheet, a first row that is not the header, a date or time where the
  // diameter belongs, and a field beyond the header's. The fourth case checks only the start of
  // its message, which names row 6 and A6.
  const Case cases[] = {
      {{}, "The cable list cannot be used: it is empty"},
      {{{3, {Text("cable"), Text("size")}}},
       "The cable list cannot be used, row 3: the first line must be the header"},
      {{header, {4, {Text("A"), {.kind = CellKind::kDateOrTime, .number = 45413}}}},
       "The cable list cannot be used, row 4: B4 holds a date or a time where a number belongs"},
      {{header, {2, {Text("A"), Number(10)}}, {6, {Text("a"), Number(11)}}},
       "The cable list cannot be used, row 6, A6:"},
      {{header, {2, {Text("A"), Number(10), Text("extra")}}},
       "The cable list cannot be used, row 2, C2: it has 3 fields, but the header names 2"},
  };
  for (const Case& c : cases) {
    const calc::CableListReading reading = ListOf(c.rows, kPoint);
    // rfind from position 0 returning 0 means the problem begins with the expected text. Every
    // refused list also keeps no entries.
    EXPECT_EQ(reading.problem.rfind(c.problem, 0), 0u) << reading.problem;
    EXPECT_TRUE(reading.list.Entries().empty());
  }
}

}  // namespace
