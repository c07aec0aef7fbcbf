// The calculation sheet without its drawing: user text in its printable form, the title
// block, dates, the schedule's runs and summary, and a PDF whose output fails midway;
// and the file that replaces its target only when it was written whole.
#include "application/sheet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "application/cable_list_file.h"
#include "application/calendar_date.h"
#include "application/checked_output.h"
#include "application/result_format.h"
#include "calc/replacing_file.h"
#include "calc/sheet_pdf.h"
#include "tests/support/number_formats.h"

namespace {

using namespace calc;

// A title block with the CoC number and one other field given.
TitleBlock Title(std::string coc_number, std::string TitleBlock::*field = nullptr,
                 std::string text = {}) {
  // A pointer to a member lets one case set any single title field. Every field not named stays
  // empty.
  TitleBlock title;
  title.coc_number = std::move(coc_number);
  if (field != nullptr) title.*field = std::move(text);
  return title;
}

// Markup characters are kept as they are. Control characters (newline, tab, escape, U+0085) and a
// byte that is not UTF-8 are shown as backslash escapes. Right-to-left script is kept, as are the
// other non-ASCII letters. The bidirectional override, embedding and isolate characters are
// escaped, but the right-to-left mark U+200F is kept.
TEST(SheetText, UserTextIsPrintedAsTextWithControlsShownVisibly) {
  const struct {
    std::string typed;
    std::string printed;
  } cases[] = {
      {"<b>DB1</b> & \"x\" 'y'", "<b>DB1</b> & \"x\" 'y'"},
      {"a\nb\tc\x1B[31m", "a\\nb\\tc\\x1B[31m"},
      {"\xC2\x85 \xFF", "\\u0085 \\xFF"},
      {"שלום مرحبا Ø² ×", "שלום مرحبا Ø² ×"},
      {"\u202Edi-1BD\u202C", "\\u202Edi-1BD\\u202C"},
      {"\u2067x\u2069 \u200F", "\\u2067x\\u2069 \u200F"},
  };
  for (const auto& each : cases) EXPECT_EQ(PrintableText(each.typed), each.printed) << each.typed;
}

TEST(SheetTitle, EveryEmptyFieldIsALineToWriteOnAndFieldsAreKeptShort) {
  // Five fields: an empty one is a line to write on with no text, and a given one shows its
  // printable form, "Ward\\n3".
  const std::vector<SheetField> fields =
      TitleFields(Title("", &TitleBlock::installation, "Ward\n3"));
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].caption, "CoC number");
  EXPECT_TRUE(fields[0].write_in);
  EXPECT_EQ(fields[1].text, "Ward\\n3");
  EXPECT_FALSE(fields[1].write_in);
  for (const std::size_t empty : {2, 3, 4}) {
    EXPECT_TRUE(fields[empty].write_in) << fields[empty].caption;
    EXPECT_EQ(fields[empty].text, "") << fields[empty].caption;
  }
  const TitleBlock whole{.coc_number = "C1",
                         .installation = "Ward 3",
                         .electrician = "N. Dlamini",
                         .registration_number = "IE 30281",
                         .date = "2026-12-15"};
  for (const SheetField& field : TitleFields(whole)) EXPECT_FALSE(field.write_in) << field.caption;
  // An empty date on the page is a line to write on; one given on the command line is
  // checked as given.
  EXPECT_EQ(TitleBlockProblem(Title("C1")), "");
  EXPECT_EQ(DateProblem(""), "The date '' is not a date written YYYY-MM-DD");
  EXPECT_EQ(DateProblem("2026-12-15"), "");

  std::string longest;
  // The limit counts characters, not bytes: kTitleFieldLimit copies of a two-byte letter pass, and
  // one more character fails.
  for (std::size_t i = 0; i < kTitleFieldLimit; ++i) longest += "Ø";
  EXPECT_EQ(TitleBlockProblem(Title("", &TitleBlock::electrician, longest)), "");
  EXPECT_EQ(TitleBlockProblem(Title("", &TitleBlock::electrician, longest + "x")),
            "The title field \"Electrician\" is longer than 200 characters");
  // The version is a string macro joined into the literal at compile time.
  EXPECT_EQ(MadeByText(), "sized by tubora " TUBORA_VERSION " to SANS 10142-1");
  EXPECT_EQ(SheetNumberText(3, 12), "sheet 3 of 12");
}

// Leap years follow the calendar: 2024 and 2000 have a 29 February, while 2023 and 1900 do not.
// Year 0000 is refused. Exactly four, two and two digits joined by hyphens are needed, with no
// sign and no trailing space. TodaysDate must pass the same check.
TEST(SheetDate, OnlyDatesOfTheCalendarWrittenYearMonthDay) {
  for (const char* date : {"2026-12-15", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31"}) {
    EXPECT_TRUE(IsCalendarDate(date)) << date;
  }
  for (const char* date :
       {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "0000-01-01",
        "2026-1-15", "2026/12/15", "15-12-2026", "2026-12-15 ", "+026-12-15", ""}) {
    EXPECT_FALSE(IsCalendarDate(date)) << date;
  }
  EXPECT_TRUE(IsCalendarDate(TodaysDate()));
}

Sheet SheetOf(const std::string& schedule, ScheduleSummary& summary, bool explain = false) {
  std::istringstream input(schedule);
  // Every sheet here has the title "C1", no cable list and the point format. The summary comes
  // back through the out-parameter.
  return ScheduleSheet(Title("C1"), input, explain, nullptr, kPoint, summary);
}

TEST(SheetSchedule, EveryRunInOrderWithTheTextsOfTheTextOutput) {
  ScheduleSummary summary;
  const Sheet sheet = SheetOf(
      "id,mode,wireway,size,count,size,count\n"
      "A1,conductors,,2.5,4,4,2\n"
      "A2,Cables,DUCTING,10,2,4.5,3\n"
      "A3,conductors,,4,3,50,5\n"
      "A4,pipes,,1,1\n"
      "\"A\n5\",conductors,,4,abc\n"
      "A6,cables,,0.001,1\n",
      summary);
  ASSERT_EQ(sheet.runs.size(), 6u);
  EXPECT_TRUE(sheet.is_schedule);
  EXPECT_EQ(sheet.title[0].text, "C1");
  const SheetRun& a1 = sheet.runs[0];
  EXPECT_EQ(a1.id, "A1");
  EXPECT_EQ(a1.mode, "conductors");
  EXPECT_EQ(a1.wireway, "conduit");
  EXPECT_EQ(CompactRows(a1), "2.5=4 4=2");
  EXPECT_EQ(a1.status, "sized");
  EXPECT_EQ(a1.answer, (std::vector<std::string>{"Conduit diameter in mm: 20",
                                                 "Conduit cross area mm square: 314.15"}));
  EXPECT_EQ(sheet.runs[1].mode, "cables");
  EXPECT_EQ(sheet.runs[1].wireway, "ducting");
  EXPECT_EQ(CompactRows(sheet.runs[1]), "10:2 4.5:3");
  EXPECT_EQ(sheet.runs[1].answer, std::vector<std::string>{"Ducting size in mm square: 95.71"});
  EXPECT_EQ(sheet.runs[2].status, "cable-method");
  EXPECT_EQ(sheet.runs[3].mode, "pipes");
  EXPECT_EQ(sheet.runs[3].answer,
            std::vector<std::string>{"Line 5: Unknown mode 'pipes': conductors or cables."});
  EXPECT_EQ(sheet.runs[4].id, "A\\n5");
  EXPECT_EQ(sheet.runs[4].status, "failed");
  EXPECT_EQ(sheet.runs[5].status, "nothing-to-size");
  EXPECT_TRUE(sheet.runs[0].explanation.empty());
  EXPECT_EQ(sheet.summary, "6 runs: 2 sized, 2 failed, 1 cable method, 1 nothing to size");
  EXPECT_FALSE(summary.unreadable);
  EXPECT_EQ(summary.failed_runs, 2u);

  // With explain set, each row's steps are kept: 4 times 3 gives a running total of 12. One run is
  // worded in the singular.
  const Sheet explained = SheetOf("id,mode,wireway\nB,cables,,4,3\n", summary, true);
  EXPECT_EQ(explained.runs[0].explanation.front(), "row 1: size 4 x number 3, running total 12");
  EXPECT_EQ(explained.summary, "1 run: 1 sized");
}

TEST(SheetSchedule, TheSummaryCountsEveryOutcomeAndTheUnansweredLines) {
  // Runs left at their default outcome count as sized: 312 less the 3 set gives 309. Outcomes with
  // no runs are left out of the text, except sized.
  std::vector<SheetRun> runs(312);
  runs[5].outcome = runs[9].outcome = Outcome::kFailed;
  runs[7].outcome = Outcome::kCableMethod;
  EXPECT_EQ(ScheduleSummaryText(runs, 0), "312 runs: 309 sized, 2 failed, 1 cable method");
  EXPECT_EQ(ScheduleSummaryText({}, 0), "0 runs: 0 sized");
  EXPECT_EQ(ScheduleSummaryText(std::span(runs).first(1), 4),
            "1 run: 1 sized, and 4 lines unanswered");
  // Runs that do not fit are counted inside the sized clause, with "does" for one and "do" for
  // more.
  runs[0].does_not_fit = true;
  EXPECT_EQ(ScheduleSummaryText(std::span(runs).first(1), 0),
            "1 run: 1 sized (1 does not fit the wireway given)");
  runs[100].does_not_fit = runs[311].does_not_fit = true;
  EXPECT_EQ(ScheduleSummaryText(runs, 0),
            "312 runs: 309 sized (3 do not fit the wireway given), 2 failed, 1 cable method");
}

// The sheet shows every verdict of schedule --fit, worded as its text output words it,
// without being asked; a run that does not fit is marked beside its status.
TEST(SheetSchedule, EveryRunWithAnInsideSizeShowsItsFitAsTheFitCheckWordsIt) {
  const std::string schedule =
      "id,mode,wireway,size,number\n"
      "A,cables,conduit 17,90.8,1\n"
      "B,cables,trunking 50x50,10,2\n"
      "C,cables,ducting,10,2\n"
      "D,cables,Trunking 100x50,d17.02,30\n"
      "E,cables,conduit 20,x,1\n"
      "F,cables,conduit 0,1,1\n";
  ScheduleSummary summary;
  // The same schedule goes through the sheet and through text output with fit checks, so each
  // sheet run's answer lines, joined by "; " after the id, must equal its text record line for
  // line.
  const Sheet sheet = SheetOf(schedule, summary);
  std::istringstream input(schedule);
  std::ostringstream text;
  RunSchedule(input, text, {.format = OutputFormat::kText, .fit = true, .number_format = kPoint});
  std::istringstream records(text.str());
  ASSERT_EQ(sheet.runs.size(), 6u);
  for (const SheetRun& run : sheet.runs) {
    std::string record;
    std::getline(records, record);
    std::string answer = run.id + ": ";
    for (const std::string& line : run.answer)
      answer += line + (&line == &run.answer.back() ? "" : "; ");
    EXPECT_EQ(answer, record);
  }
  const std::vector<std::string> wireways = {"conduit 17",      "trunking 50x50", "ducting",
                                             "trunking 100x50", "conduit 20",     "conduit 0"};
  // A and D are too small for their cables, while E and F fail and so get no verdict. The wireway
  // cell shows the inside size in lower case, so "Trunking 100x50" reads "trunking 100x50".
  const std::vector<bool> unfit = {true, false, false, true, false, false};
  for (std::size_t i = 0; i < sheet.runs.size(); ++i) {
    EXPECT_EQ(WirewayCell(sheet.runs[i]), wireways[i]) << sheet.runs[i].id;
    EXPECT_EQ(sheet.runs[i].does_not_fit, unfit[i]) << sheet.runs[i].id;
  }
  EXPECT_EQ(sheet.runs[0].answer.back(), "Fits: no, short by 0.02 mm square of inside area");
  // A run that does not fit gets a second line in its status cell with the cross mark.
  EXPECT_EQ(StatusCell(sheet.runs[0]), "sized\n\u2717 does not fit");
  EXPECT_EQ(StatusCell(sheet.runs[1]), "sized");
  EXPECT_EQ(FitMark(sheet.runs[1]), "");
  EXPECT_EQ(StatusCell(sheet.runs[4]), "failed");
  EXPECT_EQ(sheet.summary, "6 runs: 4 sized (2 do not fit the wireway given), 2 failed");
  EXPECT_EQ(summary.unfit_runs, 2u);
  EXPECT_EQ(ContinuedIdText(sheet.runs[0]), "A (continued)");
}

// Where each size taken from the user's cable list came from: every entry the rows of
// cable runs name, once, in the order first named, as the list gives it.
TEST(SheetCables, TheListEntriesUsedAreListedOnceEachInTheOrderFirstNamed) {
  // Bare has no note, so its note is empty. Unused is named only by a conductors row, and @nope is
  // not in the list, so neither is listed. NYM comes before SWA because row A names it first, and
  // Bare comes last from row D.
  std::istringstream list_file(
      "name,diameter,note\n"
      "SWA 4 3c,18.3,maker A datasheet 2024\n"
      "NYM 3x1.5,8.6,measured <on> site\n"
      "Unused,5,x\n"
      "Bare,4\n");
  const CableListReading list = ReadCableList(list_file, kPoint);
  ASSERT_EQ(list.problem, "");
  std::istringstream schedule(
      "id,mode,wireway,size,number,size,number\n"
      "A,cables,,@NYM 3x1.5,2,@SWA 4 3c,1\n"
      "B,cables,conduit 20,@SWA 4 3c,1,@nope,1\n"
      "C,conductors,,@Unused,1\n"
      "D,cables,,10,2,@Bare,1\n"
      "E,cables,,@NYM 3x1.5,5\n");
  ScheduleSummary summary;
  const Sheet sheet = ScheduleSheet(Title("C1"), schedule, false, &list.list, kPoint, summary);
  ASSERT_EQ(sheet.cables.size(), 3u);
  const std::vector<std::vector<std::string>> expected = {
      {"NYM 3x1.5", "8.6", "measured <on> site"},
      {"SWA 4 3c", "18.3", "maker A datasheet 2024"},
      {"Bare", "4", ""},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((std::vector<std::string>{sheet.cables[i].name, sheet.cables[i].diameter,
                                        sheet.cables[i].note}),
              expected[i]);
  }

  // A single run's rows; and no list, no entries.
  const std::vector<sizing::RowTexts> rows = {{"@SWA 4 3c", "1"}, {"d8", "1"}, {"@SWA 4 3c", "2"}};
  // Repeated names are noted once and a plain size like d8 is ignored. With no list, nothing is
  // noted, even for names that would be in one.
  ListedCables single(&list.list);
  single.Note(rows);
  ASSERT_EQ(single.Cables().size(), 1u);
  EXPECT_EQ(single.Cables()[0].name, "SWA 4 3c");
  ListedCables none(nullptr);
  none.Note(rows);
  EXPECT_TRUE(none.Cables().empty());
  std::istringstream again("id,mode,wireway\nA,cables,,@SWA 4 3c,1\n");
  EXPECT_TRUE(ScheduleSheet(Title("C1"), again, false, nullptr, kPoint, summary).cables.empty());
}

TEST(SheetSchedule, ASheetOfASchedulePartlyReadIsMarkedUnreadable) {
  ScheduleSummary summary;
  // A header that does not begin id,mode,wireway makes the sheet unreadable, with a problem that
  // mentions the header line.
  SheetOf("mode,id\nA,cables,,1,1\n", summary);
  EXPECT_TRUE(summary.unreadable);
  EXPECT_NE(summary.problem.find("header line"), std::string::npos);
}

TEST(SheetRun, ASingleRunKeepsItsRowsAsTypedWithTheSeparatorOfTheFormat) {
  // Rows keep the text as typed, "$" and an empty count included, while the computed area is
  // written with the comma.
  const std::vector<sizing::RowTexts> rows = {{"2,5", "$4"}, {"1", ""}};
  RunResult result;
  EvaluateConductors(ConductorRowsOf(rows, kComma), true, kComma, result);
  const Sheet sheet =
      SingleRunSheet({}, SheetRunOf({}, ModeName(Mode::kConductors), "conduit", rows, result));
  ASSERT_EQ(sheet.runs.size(), 1u);
  EXPECT_FALSE(sheet.is_schedule);
  EXPECT_EQ(sheet.runs[0].rows, (std::vector<std::string>{"2,5=$4", "1="}));
  EXPECT_EQ(sheet.runs[0].answer.back(), "Conduit cross area mm square: 314,15");
  // The rows, the total against the table and what the conduit has to spare.
  EXPECT_EQ(sheet.runs[0].explanation.size(), 4u);
}

TEST(SheetRun, ACheckedCableRunShowsTheInsideSizeAmongItsInputs) {
  const std::vector<sizing::RowTexts> rows = {{"227.51", "3"}};
  RunResult result;
  const InsideCheck inside = InsideCheckOf(sizing::InsideSizeOf("50x50", kPoint), kPoint);
  EvaluateCables(rows, 2, true, kPoint, result, {.inside = &inside});
  SheetRun run = SheetRunOf({}, ModeName(Mode::kCables), "trunking", rows, result);
  // The inside size is added as one extra input with its own caption. An empty size adds nothing,
  // so the count stays at one.
  AddInsideSize(run, "50x50");
  ASSERT_EQ(run.extra_inputs.size(), 1u);
  EXPECT_EQ(run.extra_inputs[0].caption, "inside size mm");
  EXPECT_EQ(run.extra_inputs[0].text, "50x50");
  AddInsideSize(run, "");
  EXPECT_EQ(run.extra_inputs.size(), 1u);
}

// What the PDF and the print view both draw of a single run, in print order.
TEST(SheetRun, ASingleRunsPartsComeInPrintOrderWithTheFitMarkBelowTheResult) {
  const std::vector<sizing::RowTexts> rows = {{"4", "3"}, {"10", "2"}};
  // A 5x5 inside is too small for these cables, so every run here does not fit.
  const InsideCheck inside = InsideCheckOf(sizing::InsideSizeOf("5x5", kPoint), kPoint);
  for (const bool explain : {true, false}) {
    RunResult result;
    EvaluateCables(rows, 2, explain, kPoint, result, {.inside = &inside});
    SheetRun run = SheetRunOf({}, ModeName(Mode::kCables), "trunking", rows, result);
    AddInsideSize(run, "5x5");
    ASSERT_TRUE(run.does_not_fit);
    std::vector<std::string> shown;
    for (const SheetPart& part : SingleRunParts(run)) {
      shown.push_back(std::string(SheetPartName(part.kind)) + " " + std::string(part.caption) +
                      "|" + part.text);
    }
    // The rows field joins its rows with two spaces. The fit mark comes after every answer line,
    // and the explanation heading and lines follow only when explain is set.
    std::vector<std::string> expected = {
        "heading |Run",         "field mode|cables",        "field wireway|trunking",
        "field rows|4:3  10:2", "field inside size mm|5x5", "heading |Result"};
    for (const std::string& line : run.answer) expected.push_back("answer |" + line);
    expected.push_back("fit-mark |\u2717 does not fit");
    if (explain) {
      ASSERT_FALSE(run.explanation.empty());
      expected.push_back("heading |How the result came about");
      for (const std::string& line : run.explanation) expected.push_back("explanation |" + line);
    }
    EXPECT_EQ(shown, expected) << "explained: " << explain;
  }
}

// Takes `room` bytes, then fails as a full disk does.
struct FillingOutput {
  // Bytes the sink can still take before it fails.
  std::size_t room;
  std::string taken;
  void operator()(std::string_view bytes) {
    // A write that would overflow throws before taking any of its bytes, so `taken` holds only
    // whole writes.
    if (taken.size() + bytes.size() > room) {
      throw WriteError(std::error_code(ENOSPC, std::generic_category()));
    }
    taken += bytes;
  }
};

TEST(SheetPdf, AnOutputThatFailsMidwayEndsTheSheetWithItsError) {
  ScheduleSummary summary;
  std::string schedule = "id,mode,wireway\n";
  for (int i = 0; i < 200; ++i) schedule += "R" + std::to_string(i) + ",cables,,4,3\n";
  const Sheet sheet = SheetOf(schedule, summary);
  // A room of 1 GiB never fills. std::ref keeps the bytes in `whole` itself, so their size can be
  // read after writing.
  FillingOutput whole{.room = std::size_t{1} << 30, .taken = {}};
  const std::size_t pages = WriteSheetPdf(sheet, std::ref(whole));
  EXPECT_GT(pages, 2u);
  EXPECT_TRUE(whole.taken.starts_with("%PDF-"));
  // Half of the whole PDF's size lets writing start and fails it partway, and the disk-full code
  // must reach the caller unchanged.
  FillingOutput full{.room = whole.taken.size() / 2, .taken = {}};
  try {
    WriteSheetPdf(sheet, std::ref(full));
    ADD_FAILURE() << "no error";
  } catch (const WriteError& failure) {
    EXPECT_EQ(failure.code().value(), ENOSPC);
  }
}

class Replacing : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array, not a string
    // literal.
    char pattern[] = "/tmp/tubora-sheet-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::size_t FilesInFolder() {
    // Counting the folder's entries shows whether a second file was left beside the target.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                  std::filesystem::directory_iterator()));
  }
  std::filesystem::path folder_;
};

TEST_F(Replacing, TheTargetChangesOnlyWhenTheWholeFileWasWritten) {
  const std::filesystem::path target = folder_ / "sheet.pdf";
  std::ofstream(target) << "the good sheet";
  {
    // While writing, the target still holds the old text and a second file holds the new bytes. 1
    // << 17 is 131072 bytes.
    ReplacingFile file(target);
    file.Write(std::string(std::size_t{1} << 17, 'x'));  // more than one block
    EXPECT_EQ(Read(target), "the good sheet");
    EXPECT_EQ(FilesInFolder(), 2u);
  }  // not committed, as when the writing failed
  // Leaving the scope without Commit removes the second file and leaves the target as it was.
  EXPECT_EQ(Read(target), "the good sheet");
  EXPECT_EQ(FilesInFolder(), 1u);
  {
    ReplacingFile file(target);
    file.Write("the new ");
    file.Write("sheet");
    // After Commit the target holds both writes in order and no other file remains.
    file.Commit();
  }
  EXPECT_EQ(Read(target), "the new sheet");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(Replacing, WhatCannotBeReplacedIsToldWithTheSystemsReason) {
  // The cases are a directory in the target's place, a missing parent folder, and a parent that is
  // a plain file. Each must throw the system's error from the constructor and leave the folder's
  // two entries as they were.
  std::filesystem::create_directory(folder_ / "folder");
  std::ofstream(folder_ / "file") << "x";
  const struct {
    std::filesystem::path target;
    int error;
  } cases[] = {
      {folder_ / "folder", EISDIR},
      {folder_ / "missing" / "sheet.pdf", ENOENT},
      {folder_ / "file" / "sheet.pdf", ENOTDIR},
  };
  for (const auto& each : cases) {
    try {
      ReplacingFile file(each.target);
      ADD_FAILURE() << each.target;
    } catch (const WriteError& failure) {
      EXPECT_EQ(failure.code().value(), each.error) << each.target;
    }
  }
  EXPECT_EQ(Read(folder_ / "file"), "x");
  EXPECT_EQ(FilesInFolder(), 2u);
}

}  // namespace
