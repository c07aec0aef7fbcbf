// Which row and field a failed run names, for every front to mark: the rows of a run
// against the place its failure carries, as the sums raised it and as the run refines
// an overflow.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "application/run.h"
#include "tests/support/number_formats.h"

namespace {

using calc::Outcome;
using calc::RunResult;
using sizing::FieldAtFault;
using sizing::RowField;
using sizing::RowTexts;

constexpr FieldAtFault kNoRow{};

struct CableCase {
  std::string_view name;
  std::vector<RowTexts> rows;
  int wireway_kind;
  FieldAtFault expected;
  std::string_view message;  // empty: the run does not fail
};

const std::vector<CableCase> kCableCases = {
    {"size unreadable",
     {{"4", "1"}, {"abc", "2"}},
     0,
     {1, RowField::kSize},
     "'abc' is not a valid floating point value."},
    {"number unreadable",
     {{"4", "1"}, {"2.5", "xyz"}},
     0,
     {1, RowField::kAmount},
     "'xyz' is not a valid floating point value."},
    {"both unreadable: the size, read first",
     {{"abc", "xyz"}},
     0,
     {0, RowField::kSize},
     "'abc' is not a valid floating point value."},
    {"after a skipped row",
     {{"", "skipped"}, {"2.5", "1,5"}},
     1,
     {1, RowField::kAmount},
     "'1,5' is not a valid floating point value."},
    {"product beyond the Real range",
     {{"1", "1"}, {"1E4000", "1E4000"}},
     0,
     {1, RowField::kSize},
     "Floating point overflow."},
    {"product beyond the double range",
     {{"1", "1"}, {"1E200", "1E200"}},
     2,
     {1, RowField::kSize},
     "Floating point overflow."},
    // The first row's total 5E307 still has an area (1.25E308 in conduit); the second
    // row takes the running total beyond the double range.
    {"running total beyond the double range",
     {{"5E307", "1"}, {"1.7E308", "1"}, {"1", "1"}},
     0,
     {1, RowField::kSize},
     "Floating point overflow."},
    // 1E308 alone has no conduit area: the run is out of range from the first row on,
    // although the total overflows only at the second.
    {"running total after a row without an area",
     {{"1E308", "1"}, {"1E308", "1"}},
     0,
     {0, RowField::kSize},
     "Floating point overflow."},
    // The total itself is fine; the row that made it too large for an area is named.
    {"area beyond the double range",
     {{"1", "1"}, {"1E308", "1"}, {"", ""}},
     1,
     {1, RowField::kSize},
     "Floating point overflow."},
    {"area beyond the double range, a later row smaller",
     {{"1E308", "1"}, {"1", "1"}},
     2,
     {0, RowField::kSize},
     "Floating point overflow."},
    // A running total may leave the range of the area if a later row brings it back.
    {"area of a running total only", {{"-1.7E308", "1"}, {"2.4E308", "1"}}, 0, kNoRow, ""},
    {"sized", {{"2.5", "3"}}, 0, kNoRow, ""},
};

TEST(FieldAtFault, OfCableRuns) {
  RunResult result;
  for (const CableCase& example : kCableCases) {
    for (const bool explain : {false, true}) {
      calc::EvaluateCables(example.rows, example.wireway_kind, explain, kPoint, result);
      EXPECT_EQ(result.fault, example.expected) << example.name << ": row " << result.fault.row;
      EXPECT_EQ(result.message, example.message) << example.name;
      EXPECT_EQ(result.outcome == Outcome::kFailed, !example.message.empty()) << example.name;
    }
  }
}

struct ConductorCase {
  std::vector<RowTexts> entries;
  FieldAtFault expected;  // its row is the row of the conductor table
  std::string_view message;
};

TEST(FieldAtFault, OfConductorRunsIsTheCountInTheTableRow) {
  const std::vector<ConductorCase> cases = {
      {{{"1", "3"}, {"2.5", "abc"}, {"4", "xyz"}},
       {2, RowField::kAmount},
       "'abc' is not a valid integer value."},
      {{{"10", "99999999999"}},
       {5, RowField::kAmount},
       "'99999999999' is not a valid integer value."},
      // Read in table order, whatever order the entries come in.
      {{{"70", "x"}, {"1", "y"}}, {0, RowField::kAmount}, "'y' is not a valid integer value."},
      {{{"70", "x"}}, {10, RowField::kAmount}, "'x' is not a valid integer value."},
      {{{"2.5", "4"}, {"4", "2"}}, kNoRow, ""},
  };
  RunResult result;
  for (const ConductorCase& example : cases) {
    calc::EvaluateConductors(calc::ConductorRowsOf(example.entries, kPoint), false, kPoint, result);
    EXPECT_EQ(result.fault, example.expected) << example.message << ": row " << result.fault.row;
    EXPECT_EQ(result.message, example.message);
  }
}

TEST(FieldAtFault, IsClearedForTheNextRunAndByAFailureOfNoRow) {
  RunResult result;
  calc::EvaluateCables(std::vector<RowTexts>{{"abc", "1"}}, 0, false, kPoint, result);
  ASSERT_TRUE(result.fault.InRow());
  calc::EvaluateCables(std::vector<RowTexts>{{"1", "1"}}, 0, false, kPoint, result);
  EXPECT_EQ(result.fault, kNoRow);
  calc::EvaluateCables(std::vector<RowTexts>{{"abc", "1"}}, 0, false, kPoint, result);
  calc::FailRun(result, "Line 2: Unknown mode 'cable': conductors or cables");
  EXPECT_EQ(result.fault, kNoRow);
}

}  // namespace
