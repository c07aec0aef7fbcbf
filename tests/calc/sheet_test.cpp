// The calculation sheet without its drawing: user text in its printable form, the title
// block, dates, the schedule's runs and summary, and a PDF whose output fails midway;
// and the file that replaces its target only when it was written whole.
#include "calc/sheet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calendar_date.h"
#include "calc/checked_output.h"
#include "calc/replacing_file.h"
#include "calc/sheet_pdf.h"
#include "sizing/decimal_separator.h"

namespace {

using namespace calc;

// A title block with the CoC number and one other field given.
TitleBlock Title(std::string coc_number, std::string TitleBlock::*field = nullptr,
                 std::string text = {}) {
  TitleBlock title;
  title.coc_number = std::move(coc_number);
  if (field != nullptr) title.*field = std::move(text);
  return title;
}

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

TEST(SheetTitle, EmptyCocNumberIsALineToWriteOnAndFieldsAreKeptShort) {
  const std::vector<SheetField> fields =
      TitleFields(Title("", &TitleBlock::installation, "Ward\n3"));
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].caption, "CoC number");
  EXPECT_TRUE(fields[0].write_in);
  EXPECT_EQ(fields[1].text, "Ward\\n3");
  EXPECT_FALSE(fields[1].write_in);
  EXPECT_FALSE(TitleFields(Title("C1"))[0].write_in);

  std::string longest;
  for (std::size_t i = 0; i < kTitleFieldLimit; ++i) longest += "Ø";
  EXPECT_EQ(TitleBlockProblem(Title("", &TitleBlock::electrician, longest)), "");
  EXPECT_EQ(TitleBlockProblem(Title("", &TitleBlock::electrician, longest + "x")),
            "The title field \"Electrician\" is longer than 200 characters");
  EXPECT_EQ(MadeByText(), "sized by tubora " TUBORA_VERSION " to SANS 10142-1");
  EXPECT_EQ(SheetNumberText(3, 12), "sheet 3 of 12");
}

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
  return ScheduleSheet(Title("C1"), input, explain, nullptr, summary);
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

  const Sheet explained = SheetOf("id,mode,wireway\nB,cables,,4,3\n", summary, true);
  EXPECT_EQ(explained.runs[0].explanation.front(), "row 1: size 4 x number 3, running total 12");
  EXPECT_EQ(explained.summary, "1 run: 1 sized");
}

TEST(SheetSchedule, TheSummaryCountsEveryOutcomeAndTheUnansweredLines) {
  std::vector<SheetRun> runs(312);
  runs[5].outcome = runs[9].outcome = Outcome::kFailed;
  runs[7].outcome = Outcome::kCableMethod;
  EXPECT_EQ(ScheduleSummaryText(runs, 0), "312 runs: 309 sized, 2 failed, 1 cable method");
  EXPECT_EQ(ScheduleSummaryText({}, 0), "0 runs: 0 sized");
  EXPECT_EQ(ScheduleSummaryText(std::span(runs).first(1), 4),
            "1 run: 1 sized, and 4 lines unanswered");
}

TEST(SheetSchedule, ASheetOfASchedulePartlyReadIsMarkedUnreadable) {
  ScheduleSummary summary;
  SheetOf("mode,id\nA,cables,,1,1\n", summary);
  EXPECT_TRUE(summary.unreadable);
  EXPECT_NE(summary.problem.find("header line"), std::string::npos);
}

TEST(SheetRun, ASingleRunKeepsItsRowsAsTypedWithTheSeparatorInUse) {
  const char saved = sizing::DecimalSeparator();
  sizing::SetDecimalSeparator(',');
  const std::vector<sizing::RowTexts> rows = {{"2,5", "$4"}, {"1", ""}};
  RunResult result;
  EvaluateConductors(ConductorRowsOf(rows), true, result);
  const Sheet sheet =
      SingleRunSheet({}, SheetRunOf({}, ModeName(Mode::kConductors), "conduit", rows, result));
  sizing::SetDecimalSeparator(saved);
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
  const InsideCheck inside = InsideCheckOf(sizing::InsideSizeOf("50x50"));
  EvaluateCables(rows, 2, true, result, {.inside = &inside});
  SheetRun run = SheetRunOf({}, ModeName(Mode::kCables), "trunking", rows, result);
  AddInsideSize(run, "50x50");
  ASSERT_EQ(run.extra_inputs.size(), 1u);
  EXPECT_EQ(run.extra_inputs[0].caption, "inside size mm");
  EXPECT_EQ(run.extra_inputs[0].text, "50x50");
  AddInsideSize(run, "");
  EXPECT_EQ(run.extra_inputs.size(), 1u);
}

// Takes `room` bytes, then fails as a full disk does.
struct FillingOutput {
  std::size_t room;
  std::string taken;
  void operator()(std::string_view bytes) {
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
  FillingOutput whole{.room = std::size_t{1} << 30, .taken = {}};
  const std::size_t pages = WriteSheetPdf(sheet, std::ref(whole));
  EXPECT_GT(pages, 2u);
  EXPECT_TRUE(whole.taken.starts_with("%PDF-"));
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
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                  std::filesystem::directory_iterator()));
  }
  std::filesystem::path folder_;
};

TEST_F(Replacing, TheTargetChangesOnlyWhenTheWholeFileWasWritten) {
  const std::filesystem::path target = folder_ / "sheet.pdf";
  std::ofstream(target) << "the good sheet";
  {
    ReplacingFile file(target);
    file.Write(std::string(std::size_t{1} << 17, 'x'));  // more than one block
    EXPECT_EQ(Read(target), "the good sheet");
    EXPECT_EQ(FilesInFolder(), 2u);
  }  // not committed, as when the writing failed
  EXPECT_EQ(Read(target), "the good sheet");
  EXPECT_EQ(FilesInFolder(), 1u);
  {
    ReplacingFile file(target);
    file.Write("the new ");
    file.Write("sheet");
    file.Commit();
  }
  EXPECT_EQ(Read(target), "the new sheet");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(Replacing, WhatCannotBeReplacedIsToldWithTheSystemsReason) {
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
