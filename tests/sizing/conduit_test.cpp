// Conduit choice for single-core conductors: the conductor total, the diameter
// table at its bounds, the five areas, and which unreadable text an error names.
#include "sizing/conduit.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "separator_fixture.h"
#include "sizing/conductor_table.h"
#include "sizing/errors.h"
#include "sizing/number_text.h"
#include "tests/support/worked_examples.h"

using namespace sizing;

namespace {

// The eleven rows of the standard table with some of them ticked and counted,
// keyed by size caption. The rows view the counts held here, so a copy points
// its rows at its own counts.
class Conductors {
 public:
  Conductors(std::initializer_list<std::pair<const std::string, std::string>> counts)
      : counts_(counts) {
    ViewCounts();
  }
  explicit Conductors(const std::vector<worked_examples::ConductorEntry>& entries) {
    for (const auto& [size, count] : entries) counts_.emplace(size, count);
    ViewCounts();
  }
  Conductors(const Conductors& other) : counts_(other.counts_) { ViewCounts(); }
  Conductors& operator=(const Conductors&) = delete;
  ConductorTotal Sum() const { return SumConductors(rows_); }
  std::array<ConductorRow, 11>& Rows() { return rows_; }

 private:
  void ViewCounts() {
    for (std::size_t i = 0; i < kConductorSizes.size(); ++i) {
      const auto found = counts_.find(std::string(kConductorSizes[i].caption));
      rows_[i] = {found != counts_.end(),
                  found != counts_.end() ? std::string_view(found->second) : std::string_view(),
                  kConductorSizes[i].factor_line};
    }
  }

  std::map<std::string, std::string> counts_;
  std::array<ConductorRow, 11> rows_;
};

// Every worked example: its total, and the conduit it chooses with that conduit's
// area; the totals beyond the table choose none.
TEST(SumConductors, GivesTheTotalAndConduitOfEachWorkedExample) {
  WithSeparator point('.');
  for (const worked_examples::ConductorExample& example : worked_examples::kConductorExamples) {
    EXPECT_EQ(Conductors(example.entries).Sum(), example.total);
    if (!example.diameter.empty()) {
      const Integer diameter = ConduitDiameter(example.total);
      EXPECT_EQ(IntegerToText(diameter), example.diameter) << example.total;
      EXPECT_EQ(RealToText(ConduitArea(diameter)), example.area) << example.total;
    } else if (example.total != 0) {
      EXPECT_EQ(ConduitDiameter(example.total), 0) << example.total;
    }
  }
}

TEST(SumConductors, HugeCountsGiveExactTotals) {
  EXPECT_EQ(Conductors({{"1", "268435456"}}).Sum(), 2147483648LL);
  EXPECT_EQ(Conductors({{"1", "536870912"}}).Sum(), 4294967296LL);
  EXPECT_GT(Conductors({{"1", "536870912"}}).Sum(), kLargestConduitTotal);
  EXPECT_EQ(Conductors({{"1", "-268435456"}}).Sum(), -2147483648LL);
  EXPECT_EQ(ConduitDiameter(-2147483648LL * 1000), 20);

  std::array<ConductorRow, 11> all{};
  for (auto& row : all) row = {true, "2147483647", "152"};
  EXPECT_EQ(SumConductors(all), 11LL * 2147483647 * 152);
  for (auto& row : all) row = {true, "-2147483648", "152"};
  EXPECT_EQ(SumConductors(all), -11LL * 2147483648 * 152);
}

TEST(SumConductors, ClampsTotalsOfEditedFactorsAtTheLimits) {
  const std::array<ConductorRow, 3> up = {{{true, "2147483647", "2147483647"},
                                           {true, "2147483647", "2147483647"},
                                           {true, "2147483647", "2147483647"}}};
  EXPECT_EQ(SumConductors(up), std::numeric_limits<ConductorTotal>::max());
  const std::array<ConductorRow, 3> down = {{{true, "-2147483648", "2147483647"},
                                             {true, "-2147483648", "2147483647"},
                                             {true, "-2147483648", "2147483647"}}};
  EXPECT_EQ(SumConductors(down), std::numeric_limits<ConductorTotal>::min());
  // $FFFFFFFF still reads as -1.
  const std::array<ConductorRow, 1> pattern = {{{true, "$FFFFFFFF", "8"}}};
  EXPECT_EQ(SumConductors(pattern), -8);
}

std::string MessageOf(const Conductors& rows) {
  try {
    rows.Sum();
  } catch (const EConvertError& error) {
    return error.what();
  }
  return "no error";
}

TEST(SumConductors, NamesTheFirstUnreadableTextInRowOrder) {
  EXPECT_EQ(MessageOf({{"4", "abc"}, {"10", "xyz"}}), "'abc' is not a valid integer value");
  EXPECT_EQ(MessageOf({{"10", "xyz"}, {"4", "abc"}}), "'abc' is not a valid integer value");
  EXPECT_EQ(MessageOf({{"1", "12a"}}), "'12a' is not a valid integer value");
  EXPECT_EQ(MessageOf({{"1", " "}}), "' ' is not a valid integer value");
}

TEST(SumConductors, ReadsTheCountBeforeTheFactorLineAndOnlyTickedRows) {
  Conductors rows({{"1", "bad count"}});
  rows.Rows()[0].factor_line = "bad factor";
  EXPECT_THROW(rows.Sum(), EConvertError);
  EXPECT_EQ(MessageOf(rows), "'bad count' is not a valid integer value");

  rows.Rows()[0].count_text = "";  // an empty count still has its factor line read
  EXPECT_EQ(MessageOf(rows), "'bad factor' is not a valid integer value");

  rows.Rows()[0].ticked = false;  // an unticked row is never read
  rows.Rows()[1] = {false, "junk", "junk"};
  EXPECT_EQ(rows.Sum(), 0);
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
  WithSeparator point('.');
  for (const auto& [diameter, area] : worked_examples::kConduitAreas) {
    EXPECT_EQ(IntegerToText(diameter), std::to_string(diameter));
    EXPECT_EQ(RealToText(ConduitArea(diameter)), area) << diameter;
  }
  WithSeparator comma(',');
  EXPECT_EQ(RealToText(ConduitArea(20)), "314,15");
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
