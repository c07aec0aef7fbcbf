// Conduit choice for single-core conductors: the conductor total, the diameter
// table at its bounds, the five areas, and which unreadable text an error names.
#include "wiring_rules/conduit.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "tests/support/worked_examples.h"
#include "wiring_rules/conductor_table.h"

using namespace sizing;

namespace {

// Ticked rows as a window holds them, with factor lines that may differ from the
// table's, as an edited layout would give.
class EditedRows final : public ConductorRows {
 public:
  struct Row {
    bool ticked = true;
    std::string count;
    std::string factor_line;
  };
  explicit EditedRows(std::vector<Row> rows) : rows(std::move(rows)) {}
  int Count() const override { return static_cast<int>(rows.size()); }
  bool Ticked(int row) const override { return At(row).ticked; }
  std::string CountText(int row) const override { return At(row).count; }
  std::string FactorLine(int row) const override { return At(row).factor_line; }

  std::vector<Row> rows;

 private:
  const Row& At(int row) const { return rows.at(static_cast<std::size_t>(row)); }
};

// Every worked example: its total, and the conduit it chooses with that conduit's
// area; the totals beyond the table choose none.
TEST(SumConductors, GivesTheTotalAndConduitOfEachWorkedExample) {
  for (const worked_examples::ConductorExample& example : worked_examples::kConductorExamples) {
    EXPECT_EQ(SumConductors(example.entries), example.total);
    if (!example.diameter.empty()) {
      const Integer diameter = ConduitDiameter(example.total);
      EXPECT_EQ(IntegerToText(diameter), example.diameter) << example.total;
      EXPECT_EQ(RealToText(ConduitArea(diameter), kPoint), example.area) << example.total;
    } else if (example.total != 0) {
      EXPECT_EQ(ConduitDiameter(example.total), 0) << example.total;
    }
  }
}

TEST(SumConductors, HugeCountsGiveExactTotals) {
  const auto sum = [](std::vector<RowTexts> rows) { return SumConductors(rows); };
  EXPECT_EQ(sum({{"1", "268435456"}}), 2147483648LL);
  EXPECT_EQ(sum({{"1", "536870912"}}), 4294967296LL);
  EXPECT_GT(sum({{"1", "536870912"}}), kLargestConduitTotal);
  EXPECT_EQ(sum({{"1", "-268435456"}}), -2147483648LL);
  EXPECT_EQ(ConduitDiameter(-2147483648LL * 1000), 20);

  EditedRows all(std::vector<EditedRows::Row>(11, {true, "2147483647", "152"}));
  EXPECT_EQ(SumConductors(all), 11LL * 2147483647 * 152);
  for (auto& row : all.rows) row.count = "-2147483648";
  EXPECT_EQ(SumConductors(all), -11LL * 2147483648 * 152);
}

TEST(SumConductors, ClampsTotalsOfEditedFactorsAtTheLimits) {
  const EditedRows up(std::vector<EditedRows::Row>(3, {true, "2147483647", "2147483647"}));
  EXPECT_EQ(SumConductors(up), std::numeric_limits<ConductorTotal>::max());
  const EditedRows down(std::vector<EditedRows::Row>(3, {true, "-2147483648", "2147483647"}));
  EXPECT_EQ(SumConductors(down), std::numeric_limits<ConductorTotal>::min());
  // $FFFFFFFF still reads as -1.
  EXPECT_EQ(SumConductors(std::vector<RowTexts>{{"1", "$FFFFFFFF"}}), -8);
}

std::string MessageOf(const ConductorRows& rows) {
  try {
    SumConductors(rows);
  } catch (const EConvertError& error) {
    return error.what();
  }
  return "no error";
}

TEST(SumConductors, NamesTheFirstUnreadableTextInRowOrder) {
  const auto message_of = [](std::vector<RowTexts> rows) { return MessageOf(PlainRows(rows)); };
  EXPECT_EQ(message_of({{"4", "abc"}, {"10", "xyz"}}), "'abc' is not a valid integer value");
  EXPECT_EQ(message_of({{"10", "xyz"}, {"4", "abc"}}), "'xyz' is not a valid integer value");
  EXPECT_EQ(message_of({{"", "bad"}, {"1", "12a"}}), "'12a' is not a valid integer value");
  EXPECT_EQ(message_of({{"1", " "}}), "' ' is not a valid integer value");
}

TEST(SumConductors, ReadsTheCountBeforeTheFactorLineAndOnlyTickedRows) {
  EditedRows rows({{true, "bad count", "bad factor"}});
  EXPECT_THROW(SumConductors(rows), EConvertError);
  EXPECT_EQ(MessageOf(rows), "'bad count' is not a valid integer value");

  rows.rows[0].count = "";  // an empty count still has its factor line read
  EXPECT_EQ(MessageOf(rows), "'bad factor' is not a valid integer value");

  rows.rows[0].ticked = false;  // an unticked row is never read
  rows.rows.push_back({false, "junk", "junk"});
  EXPECT_EQ(SumConductors(rows), 0);
}

// The place a failure of the sum carries: the row and which of its texts.
TEST(SumConductors, NamesTheRowAndFieldOfItsFailure) {
  const auto at_fault = [](const ConductorRows& rows) {
    try {
      SumConductors(rows);
    } catch (const EConvertError& failure) {
      return failure.AtFault();
    }
    return FieldAtFault{};
  };
  EXPECT_EQ(at_fault(EditedRows({{true, "1", "8"}, {false, "x", "x"}, {true, "bad", "8"}})),
            (FieldAtFault{2, RowField::kAmount}));
  EXPECT_EQ(at_fault(EditedRows({{true, "1", "8"}, {true, "", "bad"}})),
            (FieldAtFault{1, RowField::kFactorLine}));
  EXPECT_EQ(at_fault(EditedRows({{true, "bad", "bad"}})), (FieldAtFault{0, RowField::kAmount}));
  const std::vector<RowTexts> table_rows = {{"", "junk"}, {"1.5", "2"}, {"2.5", "x"}};
  EXPECT_EQ(at_fault(PlainRows(table_rows)), (FieldAtFault{2, RowField::kAmount}));
}

// A row source that records what the sum reads, as a window reading its controls would.
class RecordingRows final : public ConductorRows {
 public:
  mutable std::vector<std::string> reads;
  int Count() const override { return 3; }
  bool Ticked(int row) const override {
    reads.push_back("tick " + std::to_string(row));
    return row != 1;
  }
  std::string CountText(int row) const override {
    reads.push_back("count " + std::to_string(row));
    return "2";
  }
  std::string FactorLine(int row) const override {
    reads.push_back("factor " + std::to_string(row));
    return "5";
  }
};

TEST(SumConductors, ReadsEachRowWhenItReachesIt) {
  RecordingRows rows;
  EXPECT_EQ(SumConductors(rows), 20);
  EXPECT_EQ(rows.reads, (std::vector<std::string>{"tick 0", "count 0", "factor 0", "tick 1",
                                                  "tick 2", "count 2", "factor 2"}));
}

TEST(ConduitArea, FiveDiametersFiveTexts) {
  for (const auto& [diameter, area] : worked_examples::kConduitAreas) {
    EXPECT_EQ(IntegerToText(diameter), std::to_string(diameter));
    EXPECT_EQ(RealToText(ConduitArea(diameter), kPoint), area) << diameter;
  }
  EXPECT_EQ(RealToText(ConduitArea(20), kComma), "314,15");
}

TEST(ConduitArea, IsTheTruncatedRealNotADouble) {
  // 31415 / 100 as a Real; as a double it would be a different value.
  EXPECT_EQ(ConduitArea(20), Real(31415) / 100);
  EXPECT_NE(ConduitArea(20), static_cast<Real>(314.15));
}

TEST(ConduitArea, LeavesTheCallersEnvironmentAsItWas) {
#ifdef FE_DOWNWARD
  std::fesetround(FE_DOWNWARD);
#endif
  // WebAssembly rounds to nearest only, whatever mode is asked for.
  const int caller_rounding = std::fegetround();
  std::feclearexcept(FE_ALL_EXCEPT);
  const Real area = ConduitArea(25);
  const int round = std::fegetround();
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(round, caller_rounding);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(area, Real(49087) / 100);
}

TEST(ConductorTable, HoldsTheElevenSizesInOrder) {
  std::vector<std::string> captions;
  std::vector<Integer> factors;
  for (const auto& size : kConductorSizes) {
    captions.emplace_back(size.caption);
    factors.push_back(TextToInteger(size.factor_line));
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"1", "1.5", "2.5", "4", "6", "10", "16", "25", "35",
                                                "50", "70"}));
  EXPECT_EQ(factors, (std::vector<Integer>{8, 10, 14, 17, 22, 30, 42, 65, 84, 118, 152}));
}

}  // namespace
