// Evaluation of one run: which table rows the entries tick, the outcomes, and the
// running totals of an explanation, which come from the sums themselves.
#include "application/run.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "application/run_drawing.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/cable_pass.h"
#include "wiring_rules/error_text.h"
#include "wiring_rules/wireway_fit.h"

namespace {

using namespace calc;

// The set has one slot per table size (1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70), whatever order
// the entries come in. So "70" lands in slot 10, "1" in slot 0 and "2.5" in slot 2, and every
// other slot keeps an empty size.
TEST(ConductorRowsOf, TicksTheNamedRowsInTableOrder) {
  const std::vector<sizing::RowTexts> entries = {{"70", "1"}, {"1", ""}, {"2.5", "x"}};
  const ConductorRowSet rows = ConductorRowsOf(entries, kPoint);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool named = i == 0 || i == 2 || i == 10;
    EXPECT_EQ(rows[i].size, named ? sizing::kConductorSizes[i].caption : "") << i;
  }
  // The amount is carried as written and not checked here: an empty amount and "x" both pass
  // through, and only evaluation reads them as counts.
  EXPECT_EQ(rows[0].amount, "");
  EXPECT_EQ(rows[2].amount, "x");
  EXPECT_EQ(rows[10].amount, "1");
}

// Each list must be refused. 3 is not a table size, "2,5" uses a comma under the point format,
// 4.01 is near a size but is not one, "abc" and "" are no number, and the last two lists name size
// 4 twice.
TEST(ConductorRowsOf, RefusesSizesOutsideTheTableAndRepeats) {
  for (const std::vector<sizing::RowTexts>& entries :
       std::vector<std::vector<sizing::RowTexts>>{{{"3", "1"}},
                                                  {{"2,5", "1"}},
                                                  {{"4.01", "1"}},
                                                  {{"abc", "1"}},
                                                  {{"", "1"}},
                                                  {{"4", "1"}, {"4", ""}},
                                                  {{"4", "1"}, {" 4.0", ""}}}) {
    EXPECT_THROW(ConductorRowsOf(entries, kPoint), EntryError) << entries.front().size;
  }
}

// The comma format still takes "1.5", so either separator is read there. The size stored is the
// table's own caption, not the text entered.
TEST(ConductorRowsOf, TakesSizesWrittenWithTheDecimalSeparatorOfTheFormat) {
  const std::vector<sizing::RowTexts> entries = {{"2,5", "4"}, {"1.5", "1"}};
  const ConductorRowSet rows = ConductorRowsOf(entries, kComma);
  EXPECT_EQ(rows[1].size, "1.5");
  EXPECT_EQ(rows[2].size, "2.5");  // the table's caption, whichever way it was written
  EXPECT_EQ(rows[2].amount, "4");
  // "2,5" and "2.5" have the same value under the comma format, so together they count as a
  // repeat.
  EXPECT_THROW(ConductorRowsOf(std::vector<sizing::RowTexts>{{"2,5", "1"}, {"2.5", "1"}}, kComma),
               EntryError);
  // By its value: "25," is 25, not 2.5.
  EXPECT_EQ(ConductorRowsOf(std::vector<sizing::RowTexts>{{"25,", "1"}}, kComma)[7].size, "25");
  // Slot 7 holds 25 in the table, so reading "25," leaves slot 2, the 2.5 slot, empty.
  EXPECT_EQ(ConductorRowsOf(std::vector<sizing::RowTexts>{{"25,", "1"}}, kComma)[2].size, "");
}

// Names are matched whole and in any letter case. The index is the wireway's place: 0 for conduit,
// 1 for ducting, 2 for trunking, and -1 for anything else, including the prefix "trunk".
// WirewayName gives a name back in lower case.
TEST(WirewayKinds, AreNamedInAnyLetterCase) {
  EXPECT_EQ(WirewayKindOf("conduit"), 0);
  EXPECT_EQ(WirewayKindOf("Ducting"), 1);
  EXPECT_EQ(WirewayKindOf("TRUNKING"), 2);
  EXPECT_EQ(WirewayKindOf("trunk"), -1);
  EXPECT_EQ(WirewayKindOf(""), -1);
  EXPECT_EQ(WirewayName(1), "ducting");
}

// One RunResult goes through three runs in turn. Each run must overwrite or clear every field the
// one before it set.
TEST(Evaluate, ReusesAResultWithoutLeftovers) {
  RunResult result;
  const std::vector<sizing::RowTexts> entries = {{"2.5", "4"}, {"4", "2"}};
  EvaluateConductors(ConductorRowsOf(entries, kPoint), true, kPoint, result);
  EXPECT_EQ(result.outcome, Outcome::kSized);
  EXPECT_EQ(result.diameter, "20");
  EXPECT_FALSE(result.explanation.empty());

  // The second row's size "x" cannot be read, so the cable run fails as a whole.
  const std::vector<sizing::RowTexts> unreadable = {{"1", "2"}, {"x", "1"}};
  EvaluateCables(unreadable, 2, true, kPoint, result);
  // The request's mode and wireway kind are recorded even on failure. Meanwhile the total,
  // diameter, area and explanation left by the earlier conductor run are all cleared.
  EXPECT_EQ(result.mode, Mode::kCables);
  EXPECT_EQ(result.wireway_kind, 2);
  EXPECT_EQ(result.outcome, Outcome::kFailed);
  EXPECT_EQ(result.message, "'x' is not a valid floating point value.");
  EXPECT_EQ(result.total, "");
  EXPECT_EQ(result.diameter, "");
  EXPECT_EQ(result.area, "");
  EXPECT_TRUE(result.explanation.empty());

  // 0.001 against conduit's 40 percent is 0.0025. Truncated to two decimals that is 0, so there is
  // nothing to size and the area shows "0".
  const std::vector<sizing::RowTexts> tiny = {{"0.001", "1"}};
  EvaluateCables(tiny, 0, false, kPoint, result);
  EXPECT_EQ(result.outcome, Outcome::kNothingToSize);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(result.area, "0");
}

TEST(Explain, RunningTotalsComeFromTheSumItself) {
  // The running cable total is rounded to double after every row: 1E308 read as a
  // Real and as the double total differ by about 1.1E291, which is what is left when
  // the next row takes the Real back off. 0.1 + 0.2 is the total 0.3 of three cables
  // of 0.1, with its area 0.75.
  RunResult result;
  const std::vector<sizing::RowTexts> rounded = {{"1E308", "1"}, {"-1E308", "1"}};
  EvaluateCables(rounded, 0, true, kPoint, result);
  ASSERT_EQ(result.outcome, Outcome::kSized);
  // Two rows give two lines, plus the closing line for the division.
  ASSERT_EQ(result.explanation.size(), 3u);
  EXPECT_EQ(result.explanation[0], "row 1: size 1E308 x number 1, running total 1E308");
  EXPECT_EQ(result.explanation[1],
            "row 2: size -1E308 x number 1, running total 1.1012204832882E291");

  const std::vector<sizing::RowTexts> tenths = {{"0.1", "1"}, {"0.2", "1"}};
  EvaluateCables(tenths, 0, true, kPoint, result);
  EXPECT_EQ(result.explanation[1], "row 2: size 0.2 x number 1, running total 0.3");
  EXPECT_EQ(result.area, "0.75");

  // A product beyond the double range is fine while the running total stays within it.
  const std::vector<sizing::RowTexts> large = {{"-1.7E308", "1"}, {"2.4E308", "1"}};
  // -1.7E308 plus 2.4E308 leaves 7E307, which is within range, so the run sizes.
  EvaluateCables(large, 0, true, kPoint, result);
  ASSERT_EQ(result.outcome, Outcome::kSized) << result.message;
  EXPECT_EQ(result.explanation[1], "row 2: size 2.4E308 x number 1, running total 7E307");

  // A row the sum skips keeps the total it had.
  const std::vector<sizing::RowTexts> skipped = {{"", "5"}, {"0.1", "3"}, {"9", ""}};
  // The row with an empty size and the row with an empty number are both skipped. The total is 0
  // before row 2, and 0.1 × 3 = 0.3 then holds through row 3.
  EvaluateCables(skipped, 0, true, kPoint, result);
  ASSERT_EQ(result.explanation.size(), 4u);
  EXPECT_EQ(result.explanation[0], "row 1: size (empty) x number 5, running total 0");
  EXPECT_EQ(result.explanation[2], "row 3: size 9 x number (empty), running total 0.3");

  // Listing only the rows counted leaves out the skipped ones and keeps the numbers of
  // the others; an explanation of no row counted is the division alone.
  EvaluateCables(skipped, 0, true, kPoint, result, {.explained_rows = ExplainedRows::kCountedRows});
  EXPECT_EQ(result.explanation,
            (std::vector<std::string>{"row 2: size 0.1 x number 3, running total 0.3",
                                      "cable total 0.3 / 40 (fill percentage of conduit) x 100, "
                                      "truncated to two decimals: 0.75"}));
  // No row has both a size and a number, so the cable total is 0.
  const std::vector<sizing::RowTexts> empty = {{"", ""}, {"", "1"}};
  EvaluateCables(empty, 0, true, kPoint, result, {.explained_rows = ExplainedRows::kCountedRows});
  EXPECT_EQ(result.outcome, Outcome::kNothingToSize);
  ASSERT_EQ(result.explanation.size(), 1u);
  // rfind with position 0 checks only that the line starts with this text.
  EXPECT_EQ(result.explanation[0].rfind("cable total 0 / 40", 0), 0u) << result.explanation[0];

  // Conductor totals are exact in 64 bits.
  const std::vector<sizing::RowTexts> entries = {{"1", "2147483647"}, {"70", "-2147483648"}};
  // 2147483647 × 8 = 17179869176 is already past 32 bits. The size-70 row of -2147483648 brings
  // the total to -309237645320, which works out to a factor of 152 for size 70. The last line
  // still names the 20 mm conduit for this negative total.
  EvaluateConductors(ConductorRowsOf(entries, kPoint), true, kPoint, result);
  EXPECT_EQ(result.total, "-309237645320");
  EXPECT_EQ(result.explanation[0],
            "size 1: count 2147483647 x factor 8, running total 17179869176");
  EXPECT_EQ(result.explanation[2],
            "conductor total -309237645320: a conduit of 20 mm takes totals up to 90");
}

TEST(Explain, WritesEveryNumberWithTheSeparatorOfTheFormat) {
  RunResult result;
  const std::vector<sizing::RowTexts> entries = {{"2,5", "4"}, {"1.5", "1"}};
  EvaluateConductors(ConductorRowsOf(entries, kComma), true, kComma, result);
  // Rows come out in table order, 1.5 before 2.5: 1 × 10 = 10, then 4 × 14 = 56 added makes 66.
  EXPECT_EQ(result.explanation[0], "size 1,5: count 1 x factor 10, running total 10");
  EXPECT_EQ(result.explanation[1], "size 2,5: count 4 x factor 14, running total 66");
  const std::vector<sizing::RowTexts> rows = {{"0,1", "3"}};
  // Ducting, kind 1, fills to 35 percent. 0.3 / 35 × 100 is 0.857…, which truncation to two
  // decimals makes 0,85 rather than a rounded 0,86.
  EvaluateCables(rows, 1, true, kComma, result);
  EXPECT_EQ(result.explanation[0], "row 1: size 0,1 x number 3, running total 0,3");
  EXPECT_EQ(result.explanation[1],
            "cable total 0,3 / 35 (fill percentage of ducting) x 100, truncated to two "
            "decimals: 0,85");
}

// Rows that count how often they are read.
class CountedCableRows final : public sizing::CableRows {
 public:
  // The row count is fixed at construction, and every row's number is "3".
  explicit CountedCableRows(int count) : count_(count) {}
  int Count() const override { return count_; }
  // Every third row (indexes 2, 5, …) has an empty size, so the sum skips it. The counter is
  // mutable because the count is taken inside a const method.
  std::string SizeText(int row) const override {
    ++size_reads_;
    return row % 3 == 2 ? "" : "0.1";
  }
  std::string NumberText(int) const override { return "3"; }
  long SizeReads() const { return size_reads_; }

 private:
  int count_;
  // Counts SizeText calls over the object's whole life, across every run it is passed to.
  mutable long size_reads_ = 0;
};

TEST(Explain, ComesFromTheOneSumReadingEachRowOnceMore) {
  // Summing the rows up to each row again would read a row of 3000 some 4.5 million
  // times; the sum reads it once and the explanation once more to show its texts.
  const CountedCableRows rows(3000);
  RunResult result;
  EvaluateCables(rows, 1, true, kPoint, result);
  ASSERT_EQ(result.outcome, Outcome::kSized) << result.message;
  // Exactly two reads per row: one for the sum and one for the explanation.
  EXPECT_EQ(rows.SizeReads(), 2 * 3000);
  // 3000 row lines plus the closing division line.
  ASSERT_EQ(result.explanation.size(), 3001u);
  EXPECT_EQ(result.explanation[0], "row 1: size 0.1 x number 3, running total 0.3");
  // Index 2 is row 3, whose size is empty, so the total stays at 2 × 0.3.
  EXPECT_EQ(result.explanation[2], "row 3: size (empty) x number 3, running total 0.6");
  // Row 3000 is index 2999, and 2999 % 3 == 2, so that row is skipped and its running total is the
  // final total.
  EXPECT_EQ(result.explanation[2999],
            "row 3000: size (empty) x number 3, running total " + result.total);

  RunResult without;
  // A run without an explanation must reach the same total and area, so the sum does not depend on
  // whether the explanation is built.
  EvaluateCables(CountedCableRows(3000), 1, false, kPoint, without);
  EXPECT_EQ(without.total, result.total);
  EXPECT_EQ(without.area, result.area);
}

// The message InsideCheckOf refuses a size with.
std::string RefusalOf(const InsideSizeGiven& size) {
  // An empty message means InsideCheckOf accepted the size; the test treats that as a broken case
  // of its own.
  try {
    InsideCheckOf(size, kPoint);
  } catch (const sizing::Exception& refused) {
    return refused.Message();
  }
  return {};
}

// Each case pairs an inside size that cannot be used with the dimension blamed for it. They cover
// an unreadable diameter, a zero width and an unreadable height. Two products underflow to area 0
// or overflow, and those are blamed on the whole size. The field cases show that a round shape
// reads only its diameter field, so "50x50" there is refused.
TEST(RunRequest, AnInsideSizeThatCannotBeUsedFailsTheRunBeforeAnyRowIsRead) {
  using sizing::InsideDimension;
  using sizing::InsideShape;
  struct Case {
    InsideSizeGiven inside;
    InsideDimension at_fault;
  };
  const std::vector<Case> cases = {
      {InsideSizeGiven::OfText("abc"), InsideDimension::kDiameter},
      {InsideSizeGiven::OfText("0x5"), InsideDimension::kWidth},
      {InsideSizeGiven::OfText("5xabc"), InsideDimension::kHeight},
      {InsideSizeGiven::OfText("1e-3000x1e-3000"), InsideDimension::kWhole},  // area 0
      {InsideSizeGiven::OfText("1e4000x1e4000"), InsideDimension::kWhole},    // overflow
      {InsideSizeGiven::OfFields(InsideShape::kRound, "50x50", "", ""), InsideDimension::kDiameter},
      {InsideSizeGiven::OfFields(InsideShape::kRectangular, "", "0", "5"), InsideDimension::kWidth},
      {InsideSizeGiven::OfFields(InsideShape::kRectangular, "", "5", ""), InsideDimension::kHeight},
  };
  // The first row would fail if it were read.
  const std::vector<sizing::RowTexts> rows = {{"abc", "1"}, {"10", "2"}};
  for (const Case& c : cases) {
    const std::string shown = c.inside.Shown();
    RunResult result;
    // Had the rows been read first, "abc" in row 1 would have failed the run with the rows at
    // fault instead.
    Evaluate({.mode = Mode::kCables,
              .wireway_kind = 2,
              .inside = c.inside,
              .rows = rows,
              .number_format = kPoint},
             result);
    EXPECT_EQ(result.outcome, Outcome::kFailed) << shown;
    EXPECT_EQ(result.mode, Mode::kCables) << shown;
    EXPECT_EQ(result.wireway_kind, 2) << shown;
    EXPECT_EQ(result.entry_at_fault, EntryAtFault::kInsideSize) << shown;
    EXPECT_EQ(result.inside_at_fault, c.at_fault) << shown;
    // The inside size is no row field, so the fault names no row.
    EXPECT_FALSE(result.fault.InRow()) << shown;
    const std::string refusal = RefusalOf(c.inside);
    ASSERT_FALSE(refusal.empty()) << shown;
    // The run's message is the refusal InsideCheckOf throws, passed through FailureMessageText.
    EXPECT_EQ(result.message, sizing::FailureMessageText(refusal)) << shown;
  }
}

TEST(RunRequest, ConductorEntriesWrittenWronglyPutTheRowsAtFault) {
  RunResult result;
  const std::vector<sizing::RowTexts> unknown = {{"2.5", "4"}, {"7", "1"}};
  Evaluate({.mode = Mode::kConductors, .rows = unknown, .number_format = kPoint, .explain = true},
           result);
  // Size 7 is refused while rows are being ticked, so the rows are at fault, the message lists the
  // table, and no explanation is left.
  EXPECT_EQ(result.outcome, Outcome::kFailed);
  EXPECT_EQ(result.entry_at_fault, EntryAtFault::kRows);
  EXPECT_EQ(result.message,
            "Unknown conductor size '7': the sizes are 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50 "
            "or 70.");
  EXPECT_TRUE(result.explanation.empty());

  // A run of the rules' own failure is no fault of how it is written, and a result
  // reused leaves none behind.
  const std::vector<sizing::RowTexts> uncountable = {{"2.5", "x"}};
  // "x" as an amount gets through ticking and fails only when the rules count it, so no entry is
  // blamed.
  Evaluate({.mode = Mode::kConductors, .rows = uncountable, .number_format = kPoint}, result);
  EXPECT_EQ(result.outcome, Outcome::kFailed);
  EXPECT_EQ(result.entry_at_fault, EntryAtFault::kNone);
  // The fault names slot 2, the place of 2.5 in the table, not the entry's first position, with
  // its amount field.
  EXPECT_EQ(result.fault, (sizing::FieldAtFault{2, sizing::RowField::kAmount}));
}

TEST(RunRequest, GivesWhatTheStepsGive) {
  // Conductors in any order: the rows of the table.
  const std::vector<sizing::RowTexts> entries = {{"4", "2"}, {"2.5", "4"}};
  RunResult asked;
  // The sizes are given as 4 then 2.5, yet the result must match the stepped run, with diameter
  // 20.
  Evaluate({.mode = Mode::kConductors, .rows = entries, .number_format = kPoint, .explain = true},
           asked);
  RunResult stepped;
  EvaluateConductors(ConductorRowsOf(entries, kPoint), true, kPoint, stepped);
  EXPECT_EQ(asked.diameter, "20");
  EXPECT_EQ(asked.area, stepped.area);
  EXPECT_EQ(asked.explanation, stepped.explanation);

  // Cables by diameter, checked against an inside size given as text or as fields.
  const std::vector<sizing::RowTexts> rows = {{"d17.02", "3"}, {"", "1"}, {"10", "2"}};
  // Default size forms let "d17.02" be read as a diameter. The empty second row is skipped.
  const sizing::CableSizeForms forms{};
  // A check made ahead of time from "50x50" gives EvaluateCables the same inside that Evaluate
  // builds from the text or from the rectangular fields.
  const InsideCheck check = InsideCheckOf(sizing::InsideSizeOf("50x50", kPoint), kPoint);
  EvaluateCables(
      rows, 2, true, kPoint, stepped,
      {.size_forms = &forms, .inside = &check, .explained_rows = ExplainedRows::kCountedRows});
  ASSERT_EQ(stepped.outcome, Outcome::kSized) << stepped.message;
  for (const InsideSizeGiven& inside :
       {InsideSizeGiven::OfText("50x50"),
        InsideSizeGiven::OfFields(sizing::InsideShape::kRectangular, "", "50", "50")}) {
    Evaluate({.mode = Mode::kCables,
              .wireway_kind = 2,
              .inside = inside,
              .rows = rows,
              .size_forms = &forms,
              .number_format = kPoint,
              .explain = true,
              .explained_rows = ExplainedRows::kCountedRows},
             asked);
    EXPECT_EQ(asked.outcome, Outcome::kSized) << asked.message;
    EXPECT_EQ(asked.total, stepped.total);
    EXPECT_EQ(asked.area, stepped.area);
    // 50 × 50 = 2500.
    EXPECT_EQ(asked.fit.inside, "2500");
    EXPECT_EQ(asked.fit.fill, stepped.fit.fill);
    EXPECT_EQ(asked.fit.room, stepped.fit.room);
    EXPECT_EQ(asked.explanation, stepped.explanation);
  }
}

TEST(RunRequest, ACheckMadeReadyStandsInForTheSizeGiven) {
  const std::vector<sizing::RowTexts> rows = {{"10", "2"}};
  const InsideCheck ready = InsideCheckOf(sizing::InsideSizeOf("17", kPoint), kPoint);
  RunResult result;
  // inside_ready is used in place of the inside text, so the unreadable "abc" plays no part. A
  // round 17 gives π × 17² / 4 = 226.98.
  Evaluate({.mode = Mode::kCables,
            .inside = InsideSizeGiven::OfText("abc"),
            .inside_ready = &ready,
            .rows = rows,
            .number_format = kPoint},
           result);
  EXPECT_EQ(result.outcome, Outcome::kSized) << result.message;
  EXPECT_EQ(result.fit.inside, "226.98");
  // No size given and none made ready: no check.
  Evaluate({.mode = Mode::kCables, .rows = rows, .number_format = kPoint}, result);
  // With no inside there is no fit verdict, only an empty fits text.
  EXPECT_TRUE(result.fit.fits.empty());
}

// A cable run checked against an inside size given as text, its sizes in any form.
RunResult CableRunIn(const char* inside, std::span<const sizing::RowTexts> rows,
                     sizing::NumberFormat format = kPoint, int wireway_kind = 2) {
  // One default set of size forms is shared by every call, and its address goes into the request.
  static const sizing::CableSizeForms forms{};
  RunResult result;
  Evaluate({.mode = Mode::kCables,
            .wireway_kind = wireway_kind,
            .inside = InsideSizeGiven::OfText(inside),
            .rows = rows,
            .size_forms = &forms,
            .number_format = format},
           result);
  return result;
}

// A cable passes an inside when it is no wider than its narrowest dimension, or, given
// as an area, no larger than the circle of that diameter (7.5: 44.1786…, 20: 314.159…).
// A run with one that does not pass does not fit, whatever the areas say.
TEST(PassRule, ACableThatCannotPassMakesTheRunUnfitAndIsNamed) {
  struct Case {
    const char* inside;
    sizing::NumberFormat format;
    std::vector<sizing::RowTexts> rows;
    const char* note;  // empty: every cable passes
  };
  // "314.15" is just under the circle of 20 (314.159…) and passes, while "314.16" is just over.
  // For 100x10 the narrow side is the 10 mm height, and only the first row that fails is named:
  // d12, not d13. 44,17 and 44,18 fall either side of the 44.1786 circle of 7,5. In the last case
  // 78.53 is just under the 78.5398 circle of 10.
  const std::vector<Case> cases = {
      {"20", kPoint, {{"d20", "1"}}, ""},
      {"20",
       kPoint,
       {{"d20.01", "1"}},
       "row 1: a cable 20.01 mm across does not pass an inside "
       "diameter of 20 mm"},
      {"20", kPoint, {{"314.15", "1"}}, ""},
      {"20",
       kPoint,
       {{"314.16", "1"}},
       "row 1: a cable 20.0000233843363 mm across does not pass "
       "an inside diameter of 20 mm"},
      {"100x10", kPoint, {{"d10", "1"}}, ""},
      {"100x10",
       kPoint,
       {{"10", "1"}, {"d12", "1"}, {"d13", "1"}},
       "row 2: a cable 12 mm across does not pass an inside 10 mm high"},
      {"10x100",
       kPoint,
       {{"d10.01", "2"}},
       "row 1: a cable 10.01 mm across does not pass an "
       "inside 10 mm wide"},
      {"7,5x60", kComma, {{"d7,5", "1"}, {"44,17", "1"}}, ""},
      {"7,5x60",
       kComma,
       {{"d7,51", "1"}},
       "row 1: a cable 7,51 mm across does not pass an inside "
       "7,5 mm wide"},
      {"7,5x60",
       kComma,
       {{"1", "1"}, {"44,18", "1"}},
       "row 2: a cable 7,50011487154693 mm across "
       "does not pass an inside 7,5 mm wide"},
      // Rows that hold no cable have nothing to pass.
      {"100x10", kPoint, {{"d12", "0"}, {"d12", "-1"}, {"-200", "1"}, {"78.53", "3"}}, ""},
  };
  for (const Case& c : cases) {
    const RunResult result = CableRunIn(c.inside, c.rows, c.format);
    const std::string shown = std::string(c.inside) + " " + std::string(c.rows.back().size);
    ASSERT_EQ(result.outcome, Outcome::kSized) << shown << result.message;
    EXPECT_EQ(result.fit.note, c.note) << shown;
    // An empty note means no cable was refused.
    const bool refused = *c.note != '\0';
    EXPECT_EQ(result.fit.cable_refused, refused) << shown;
    if (refused) {
      // A refused cable forces the verdict to "no", whatever the room.
      EXPECT_EQ(result.fit.fits, "no") << shown;
      EXPECT_TRUE(result.fit.DoesNotFit()) << shown;
    }
    // The area rule's own answer stands beside it.
    EXPECT_EQ(result.fit.short_by.empty(), result.fit.room[0] != '-') << shown;
  }
}

TEST(PassRule, KeepsTheRoomTheAreaRuleGives) {
  // d12: 113.09 mm², trunking 251.31 mm²; (1000 - 251.31) × 45 % = 336.9105.
  const std::vector<sizing::RowTexts> rows = {{"d12", "1"}};
  const RunResult result = CableRunIn("100x10", rows);
  EXPECT_EQ(result.fit.fits, "no");
  // The area rule still finds 336.91 of room, so short_by stays empty even though the pass rule
  // says "no". Fill is 113.09 of 1000, or 11.3 percent.
  EXPECT_EQ(result.fit.room, "336.91");
  EXPECT_EQ(result.fit.short_by, "");
  EXPECT_EQ(result.fit.fill, "11.3");
}

// Pulling advice for three cables of one size in a round inside, D / d from 2.8 to 3.2.
TEST(PassRule, ThreeCablesThatCanWedgeGetANoteAndNoVerdict) {
  struct Case {
    const char* inside;
    std::vector<sizing::RowTexts> rows;
    bool advised;
  };
  const std::vector<Case> cases = {
      {"28", {{"d10", "3"}}, true},                // 2.8
      {"32", {{"d10", "3"}}, true},                // 3.2
      {"27.99", {{"d10", "3"}}, false},            // 2.799
      {"32.01", {{"d10", "3"}}, false},            // 3.201
      {"30", {{"d10", "1"}, {"d10", "2"}}, true},  // three cables over two rows
      {"30", {{"d10", "2"}}, false},
      {"30", {{"d10", "4"}}, false},
      {"30", {{"d10", "2"}, {"d10.1", "1"}}, false},
      {"30x30", {{"d10", "3"}}, false},
  };
  for (const Case& c : cases) {
    // Kind 0 is conduit.
    const RunResult result = CableRunIn(c.inside, c.rows, kPoint, 0);
    const std::string shown = std::string(c.inside) + " " + std::string(c.rows.back().amount);
    ASSERT_EQ(result.outcome, Outcome::kSized) << shown << result.message;
    // A note appears exactly in the advised cases. Two rows of one size add up to three cables,
    // while mixed sizes, a count other than three, or a rectangular inside give none.
    EXPECT_EQ(!result.fit.note.empty(), c.advised) << shown << result.fit.note;
    // Wedging advice is only a note and never a refusal.
    EXPECT_FALSE(result.fit.cable_refused) << shown;
    if (c.advised) {
      EXPECT_EQ(result.fit.note.rfind("three cables of ", 0), 0u) << result.fit.note;
    }
  }
}

// The cables as "diameter text/row", for comparing them in one go.
std::vector<std::string> CablesShown(const RunResult& result) {
  std::vector<std::string> shown;
  for (const sizing::CableToPlace& cable : result.cables_inside.cables) {
    // Rows are numbered from 1, so the cables show where each came from.
    shown.push_back(sizing::RealToText(cable.diameter, kPoint) + "/" + std::to_string(cable.row));
  }
  return shown;
}

TEST(RunDrawing, ACableRunCheckedAgainstAnInsideKeepsEachOfItsCables) {
  // d12 gives 12; an area its round cable's diameter; a number with a fraction one
  // cable more than its whole part; rows skipped, of no cable, or a negative size none.
  const std::vector<sizing::RowTexts> rows = {{"d12", "2"}, {"", "3"},   {"113.1", "1.5"},
                                              {"10", "0"},  {"-5", "1"}, {"d6", "-1"},
                                              {"5", "0.25"}};
  // Five cables are expected. Row 1 gives two d12. Row 3's 1.5 gives two: the whole part plus one.
  // Row 7's 0.25 gives one. The empty, zero-count, negative-size and negative-count rows give
  // none.
  const RunResult result = CableRunIn("100x40", rows);
  ASSERT_EQ(result.outcome, Outcome::kSized) << result.message;
  // The area row's diameter is worked out with the same CableDiameter the run uses, so the
  // comparison below matches exactly.
  const std::string area_diameter = sizing::RealToText(
      sizing::CableDiameter({sizing::CableGivenBy::kArea, sizing::Real(113.1)}), kPoint);
  EXPECT_EQ(area_diameter.substr(0, 5), "12.00");  // 113.1 mm² is a cable about 12 mm across
  const std::string small_diameter = sizing::RealToText(
      sizing::CableDiameter({sizing::CableGivenBy::kArea, sizing::Real(5.0)}), kPoint);
  EXPECT_EQ(CablesShown(result),
            (std::vector<std::string>{"12/1", "12/1", area_diameter + "/3", area_diameter + "/3",
                                      small_diameter + "/7"}));
  // The inside is kept as 100 wide and 40 high, in the order written.
  EXPECT_TRUE(result.cables_inside.inside.width == 100.0);
  EXPECT_TRUE(result.cables_inside.inside.height == 40.0);

  // The drawing places them all in the inside kept.
  const std::optional<RunDrawing> drawing = DrawingOf(result);
  ASSERT_TRUE(drawing.has_value());
  EXPECT_EQ(drawing->placement.placed.size(), 5u);
  EXPECT_TRUE(drawing->placement.not_placed.empty());
  // Checks that the placed cables lie validly within the inside.
  EXPECT_TRUE(sizing::PlacementHolds(drawing->inside, drawing->placement.placed));
}

TEST(RunDrawing, IsNoneForEveryOtherRunAndAReusedResultKeepsNoCables) {
  const std::vector<sizing::RowTexts> cables = {{"10", "2"}};
  const std::vector<sizing::RowTexts> conductors = {{"2.5", "4"}};
  const std::vector<sizing::RowTexts> unreadable = {{"10", "2"}, {"x", "1"}};
  const std::vector<sizing::RowTexts> nothing = {{"10", "0"}};
  const std::vector<sizing::RowTexts> cancelling = {{"10", "1"}, {"-10", "1"}};
  RunResult result;
  // The same result is reused for every request, to show that each run clears the cables left by
  // the one before.
  const auto drawn = [&result](const RunRequest& request) {
    Evaluate(request, result);
    return DrawingOf(result).has_value();
  };
  const InsideSizeGiven inside = InsideSizeGiven::OfText("20");
  ASSERT_TRUE(drawn({.mode = Mode::kCables, .inside = inside, .rows = cables}));
  // With no inside there is no check, so there is no drawing and no cables, even right after a
  // drawn run.
  EXPECT_FALSE(drawn({.mode = Mode::kCables, .rows = cables}));
  EXPECT_TRUE(result.cables_inside.cables.empty());
  ASSERT_TRUE(drawn({.mode = Mode::kCables, .inside = inside, .rows = cables}));
  EXPECT_FALSE(drawn({.mode = Mode::kConductors, .rows = conductors}));
  EXPECT_TRUE(result.cables_inside.cables.empty());
  EXPECT_FALSE(drawn({.mode = Mode::kCables, .inside = inside, .rows = unreadable}));
  EXPECT_TRUE(result.cables_inside.cables.empty());
  EXPECT_FALSE(drawn({.mode = Mode::kCables, .inside = inside, .rows = nothing}));
  // A zero count and sizes that cancel to a total of 0 each leave nothing to draw.
  EXPECT_FALSE(drawn({.mode = Mode::kCables, .inside = inside, .rows = cancelling}));
  EXPECT_TRUE(result.cables_inside.cables.empty());
}

TEST(RunDrawing, TakesNoMoreCablesThanADrawingTakes) {
  const std::string most = std::to_string(kMostCablesDrawn);
  const std::string one_more = std::to_string(kMostCablesDrawn + 1);
  struct Case {
    std::vector<sizing::RowTexts> rows;
    bool drawn;
  };
  // Exactly the limit is drawn. One more, the limit plus a cable from another row, or a fraction
  // that adds one more cable each go past it. 1E300 is far beyond.
  const std::vector<Case> cases = {
      {{{"0.1", most}}, true},
      {{{"0.1", one_more}}, false},
      {{{"0.1", "1"}, {"0.1", most}}, false},
      {{{"0.1", most + ".5"}}, false},
      {{{"0.1", "1E300"}}, false},
  };
  for (const Case& c : cases) {
    RunResult result;
    Evaluate({.mode = Mode::kCables, .inside = InsideSizeGiven::OfText("1000"), .rows = c.rows},
             result);
    ASSERT_EQ(result.outcome, Outcome::kSized) << result.message;
    EXPECT_EQ(result.cables_inside.too_many, !c.drawn) << c.rows.back().amount;
    // Past the limit no cables are kept at all, not even the first kMostCablesDrawn.
    EXPECT_EQ(result.cables_inside.cables.size(), c.drawn ? kMostCablesDrawn : 0u);
    EXPECT_EQ(DrawingOf(result).has_value(), c.drawn) << c.rows.back().amount;
    EXPECT_EQ(TooManyCablesToDraw(result), !c.drawn) << c.rows.back().amount;
  }
  // Unchecked, the same rows are not a run whose drawing is missing.
  RunResult unchecked;
  const std::vector<sizing::RowTexts> rows = {{"0.1", one_more}};
  // With no inside, the run is not checked, so too_many is never set.
  Evaluate({.mode = Mode::kCables, .rows = rows}, unchecked);
  EXPECT_FALSE(TooManyCablesToDraw(unchecked));
}

TEST(InsideSizeGiven, IsNoneWhenEmptyAndShownAsTheFitOptionWritesIt) {
  using sizing::InsideShape;
  // A size counts as given only when the fields its shape reads are filled in. A round shape reads
  // only the diameter; a rectangular one reads only width and height, so a diameter of 17 does not
  // count.
  EXPECT_FALSE(InsideSizeGiven::OfText("").Given());
  EXPECT_FALSE(InsideSizeGiven::OfFields(InsideShape::kRound, "", "50", "50").Given());
  EXPECT_FALSE(InsideSizeGiven::OfFields(InsideShape::kRectangular, "17", "", "").Given());
  EXPECT_EQ(InsideSizeGiven{}.Shown(), "");
  // Text is shown exactly as written, including the × sign.
  EXPECT_EQ(InsideSizeGiven::OfText("37.5×25.4").Shown(), "37.5×25.4");
  EXPECT_EQ(InsideSizeGiven::OfFields(InsideShape::kRound, "17", "50", "").Shown(), "17");
  // A rectangular size joins width and height with "x", even when the height is empty, and ignores
  // the diameter.
  EXPECT_EQ(InsideSizeGiven::OfFields(InsideShape::kRectangular, "17", "50", "").Shown(), "50x");
  EXPECT_EQ(InsideSizeGiven::OfFields(InsideShape::kRectangular, "", "50", "40").Shown(), "50x40");
}

}  // namespace
