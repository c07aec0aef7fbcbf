// The words the web app shows about a schedule it sizes: counts with their plurals, the
// byte amounts rounded to whole kB or MB, the summary with its lines unanswered only
// when there are some, and the name its results are saved under.
#include "application/schedule_page_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace calc {
namespace {

TEST(SchedulePageTexts, ProgressCountsRunsAndRoundsBytesToKilobytesOrMegabytes) {
  struct Case {
    std::size_t runs;
    std::uint64_t read;
    std::uint64_t size;
    std::string text;
  };
  // Traced: 499 bytes is 0.499 kB and shows 0, while 500 is exactly 0.5 kB and shows 1, so halves
  // round up. 9,999,999 bytes is still under 10,000,000, so it stays in kB and rounds to 10000 kB.
  // 10,000,000 switches to MB, and 10,499,999 rounds down to 10 MB while 10,500,000 rounds up to
  // 11 MB. Each amount picks its unit from its own byte count.
  const Case cases[] = {
      {0, 0, 0, "0 runs sized, 0 kB of 0 kB read"},
      {1, 499, 500, "1 run sized, 0 kB of 1 kB read"},
      {2, 1'499, 9'999'999, "2 runs sized, 1 kB of 10000 kB read"},
      {312, 10'000'000, 2'500'000'000, "312 runs sized, 10 MB of 2500 MB read"},
      {7, 10'499'999, 10'500'000, "7 runs sized, 10 MB of 11 MB read"},
  };
  for (const Case& c : cases) {
    // Amounts are decimal: 1 kB is 1000 bytes and 1 MB is 1,000,000. The failing pair is streamed
    // after the check so the case can be told apart.
    EXPECT_EQ(SizingProgressText(c.runs, c.read, c.size), c.text) << c.read << " of " << c.size;
  }
}

TEST(SchedulePageTexts, SummaryNamesTheFileCountsAndSeparator) {
  struct Case {
    std::size_t runs;
    std::size_t failed_runs;
    std::size_t unanswered_lines;
    char separator;
    std::string hint;
    std::string text;
  };
  // The unanswered clause is left out when its count is 0 and otherwise follows the failed count
  // after a comma. A non-empty hint is appended after a period. A count of 1 takes the singular
  // "run" or "line".
  const Case cases[] = {
      {3, 1, 0, ',', "",
       R"(de.csv: 3 runs, 1 failed; numbers read with "," as the decimal symbol)"},
      {1, 1, 2, '.', "",
       R"(de.csv: 1 run, 1 failed, 2 lines unanswered; numbers read with "." as the decimal symbol)"},
      {2, 2, 0, ',', "2 runs failed on numbers written with '.'",
       R"(de.csv: 2 runs, 2 failed; numbers read with "," as the decimal symbol. 2 runs failed on numbers written with '.')"},
      {0, 0, 1, '.', "",
       R"(de.csv: 0 runs, 0 failed, 1 line unanswered; numbers read with "." as the decimal symbol)"},
  };
  for (const Case& c : cases) {
    ScheduleSummary summary;
    summary.runs = c.runs;
    summary.failed_runs = c.failed_runs;
    summary.unanswered_lines = c.unanswered_lines;
    // Only the three counts are set and the file name is fixed, so each case varies just the
    // counts, the separator and the hint.
    EXPECT_EQ(SizedScheduleText("de.csv", summary, c.separator, c.hint), c.text);
  }
}

TEST(SchedulePageTexts, ResultsAreNamedAfterTheScheduleWithoutItsCsvExtension) {
  struct Case {
    std::string schedule;
    std::string results;
  };
  // Only a final ".csv" in any letter case is dropped. One followed by more text, or "csv" without
  // its dot, stays in the stem, and an empty stem still yields "-results.csv".
  const Case cases[] = {
      {"board-1.csv", "board-1-results.csv"},
      {"BOARD.CSV", "BOARD-results.csv"},
      {"board.Csv", "board-results.csv"},
      {"board", "board-results.csv"},
      {"board.csv.txt", "board.csv.txt-results.csv"},
      {"board.csvx", "board.csvx-results.csv"},
      {"boardcsv", "boardcsv-results.csv"},
      {".csv", "-results.csv"},
      {"csv", "csv-results.csv"},
      {"", "-results.csv"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultsFileName(c.schedule), c.results) << c.schedule;
    // A workbook of the results is named alike.
    const std::string workbook = c.results.substr(0, c.results.size() - 4) + ".xlsx";
    // The expected workbook name drops the four characters ".csv" from the expected results name
    // and adds ".xlsx", so "board-1.csv" gives "board-1-results.xlsx".
    EXPECT_EQ(ResultsWorkbookFileName(c.schedule), workbook) << c.schedule;
  }
}

}  // namespace
}  // namespace calc
