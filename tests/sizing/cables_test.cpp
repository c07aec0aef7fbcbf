// Wireway area for cables: the result table for all three wireway kinds, including
// the rows whose texts prove where values are rounded, the overflow points and the
// order in which unreadable texts are reported.
#include "wiring_rules/cables.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "tests/support/worked_examples.h"

using namespace sizing;

namespace {

std::string ShownText(double area) {
  return WirewayAreaShown(area) ? RealToText(area, kPoint) : "";
}

class CableAreas : public testing::TestWithParam<worked_examples::CableExample> {};

TEST_P(CableAreas, MatchTheTableForEveryKind) {
  const worked_examples::CableExample& example = GetParam();
  std::vector<RowTexts> rows;
  for (const auto& [size, number] : example.rows) rows.push_back({size, number});
  const double total = SumCables(rows, kPoint);
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(ShownText(WirewayArea(total, kind)), example.areas[static_cast<std::size_t>(kind)])
        << kWirewayKinds[static_cast<std::size_t>(kind)].item;
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CableAreas,
                         testing::ValuesIn(worked_examples::kCableExamples));

// The texts that other orders of rounding would give, for the rows where they differ.
TEST(CableAreas, OtherRoundingOrdersWouldGiveOtherTexts) {
  const auto all_double = [](double total, double fill) {
    return RealToText(std::trunc(total / fill * 100 * 100) / 100, kPoint);
  };
  const auto no_step_three = [](double total, Real fill) {
    return RealToText(static_cast<double>(WholePart(total / fill * 100 * 100) / 100), kPoint);
  };
  EXPECT_EQ(all_double(0.7, 40), "1.74");
  EXPECT_EQ(all_double(0.7, 35), "2");
  EXPECT_EQ(no_step_three(0.3, 40), "0.74");
  EXPECT_EQ(no_step_three(12.6, 45), "27.99");
  const Real real_total = Real::FromBits(0x3FFE, 0xB333333333333333) /* 0.7 */ * 1;
  EXPECT_EQ(
      RealToText(WholePart(static_cast<double>(real_total / 35 * 100) * Real(100)) / 100, kPoint),
      "2");
  // The same rows by the rules.
  EXPECT_EQ(
      RealToText(WirewayArea(SumCables(std::vector<RowTexts>{{"0.7", "1"}}, kPoint), 1), kPoint),
      "1.99");
  EXPECT_EQ(
      RealToText(WirewayArea(SumCables(std::vector<RowTexts>{{"0.1", "3"}}, kPoint), 0), kPoint),
      "0.75");
}

TEST(SumCables, ReadsTheSeparatorOfTheFormat) {
  EXPECT_EQ(
      RealToText(WirewayArea(SumCables(std::vector<RowTexts>{{"2,5", "3"}}, kComma), 0), kComma),
      "18,75");
  EXPECT_THROW(SumCables(std::vector<RowTexts>{{"2.5", "3"}}, kComma), EConvertError);
}

std::string MessageOf(const std::vector<RowTexts>& rows) {
  try {
    SumCables(rows, kPoint);
  } catch (const Exception& error) {
    return error.what();
  }
  return "no error";
}

TEST(SumCables, NamesTheFirstUnreadableTextSizeBeforeNumber) {
  EXPECT_EQ(MessageOf({{"abc", "2"}}), "'abc' is not a valid floating point value");
  EXPECT_EQ(MessageOf({{"abc", "xyz"}}), "'abc' is not a valid floating point value");
  EXPECT_EQ(MessageOf({{"2", "xyz"}}), "'xyz' is not a valid floating point value");
  EXPECT_EQ(MessageOf({{"1", "1"}, {"bad1", "1"}, {"1", "1"}, {"bad3", "1"}}),
            "'bad1' is not a valid floating point value");
  EXPECT_EQ(MessageOf({{" ", "1"}}), "' ' is not a valid floating point value");
  EXPECT_EQ(MessageOf({{"1", " "}}), "' ' is not a valid floating point value");
}

// The place a failure of the sum carries: the row it was adding and the field. An
// overflow is placed at the size of the row whose product or total overflowed; the
// area's overflow comes from no row.
TEST(SumCables, NamesTheRowAndFieldOfItsFailure) {
  const struct {
    std::vector<RowTexts> rows;
    FieldAtFault expected;
  } cases[] = {
      {{{"1", "1"}, {"abc", "2"}}, {1, RowField::kSize}},
      {{{"1", "1"}, {"", "x"}, {"2", "xyz"}}, {2, RowField::kAmount}},
      {{{"abc", "xyz"}}, {0, RowField::kSize}},
      {{{"1", "1"}, {"1E4000", "1E4000"}}, {1, RowField::kSize}},
      {{{"1E308", "1"}, {"1E308", "1"}}, {1, RowField::kSize}},
  };
  for (const auto& [rows, expected] : cases) {
    try {
      SumCables(rows, kPoint);
      ADD_FAILURE() << "no failure, row " << expected.row;
    } catch (const Exception& failure) {
      EXPECT_EQ(failure.AtFault(), expected) << failure.Message() << ", row " << expected.row;
    }
  }
  try {
    WirewayArea(1E308, 0);
    ADD_FAILURE() << "no overflow";
  } catch (const EOverflow& failure) {
    EXPECT_FALSE(failure.AtFault().InRow());
  }
}

TEST(SumCables, ReadsOnlyRowsWithBothTexts) {
  // The number text of a row with an empty size is never looked at.
  class Rows final : public CableRows {
   public:
    mutable std::vector<std::string> reads;
    int Count() const override { return 2; }
    std::string SizeText(int row) const override {
      reads.push_back("size " + std::to_string(row));
      return row == 0 ? "" : "2";
    }
    std::string NumberText(int row) const override {
      reads.push_back("number " + std::to_string(row));
      return "3";
    }
  } rows;
  EXPECT_EQ(SumCables(rows, kPoint), 6.0);
  EXPECT_EQ(rows.reads, (std::vector<std::string>{"size 0", "size 1", "number 1"}));
}

TEST(CableOverflow, FailsWhereTheValueLeavesItsRange) {
  // Product beyond the Real range.
  EXPECT_EQ(MessageOf({{"1E4000", "1E4000"}}), "Floating point overflow");
  // Total beyond the double range when rounded to double.
  EXPECT_EQ(MessageOf({{"1E200", "1E200"}}), "Floating point overflow");
  EXPECT_EQ(MessageOf({{"1E308", "1"}, {"1E308", "1"}}), "Floating point overflow");
  EXPECT_EQ(MessageOf({{"-1E308", "1"}, {"-1E308", "1"}}), "Floating point overflow");
  // A valid total whose scaled value leaves the double range, for every kind.
  const double total = SumCables(std::vector<RowTexts>{{"1E308", "1"}}, kPoint);
  for (int kind = 0; kind < 3; ++kind) EXPECT_THROW(WirewayArea(total, kind), EOverflow) << kind;
  // Just below the limits: 0.4, 0.35 and 0.45 times the largest double.
  const double largest = std::numeric_limits<double>::max();
  EXPECT_NO_THROW(WirewayArea(largest * 0.39, 0));
  EXPECT_THROW(WirewayArea(largest * 0.41, 0), EOverflow);
  EXPECT_NO_THROW(WirewayArea(largest * 0.34, 1));
  EXPECT_THROW(WirewayArea(largest * 0.36, 1), EOverflow);
  EXPECT_NO_THROW(WirewayArea(largest * 0.44, 2));
  EXPECT_THROW(WirewayArea(largest * 0.46, 2), EOverflow);
}

TEST(CableOverflow, LeavesTheEnvironmentForTheNextCalculation) {
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(SumCables(std::vector<RowTexts>{{"1E200", "1E200"}}, kPoint), EOverflow);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(
      RealToText(WirewayArea(SumCables(std::vector<RowTexts>{{"2.5", "3"}}, kPoint), 0), kPoint),
      "18.75");
}

TEST(SumCables, UnderflowIsSilent) {
  EXPECT_EQ(SumCables(std::vector<RowTexts>{{"1E-400", "1"}}, kPoint), 0.0);
  const double subnormal = SumCables(std::vector<RowTexts>{{"1E-320", "1"}}, kPoint);
  EXPECT_EQ(std::fpclassify(subnormal), FP_SUBNORMAL);
  EXPECT_EQ(WirewayArea(subnormal, 0), 0.0);
}

TEST(WirewayArea, RejectsAnUnknownKind) {
  EXPECT_THROW(WirewayArea(1.0, 3), std::out_of_range);
  EXPECT_THROW(WirewayArea(1.0, -1), std::out_of_range);
}

TEST(WirewayAreaShown, OnlyZeroAndNaNAreHidden) {
  EXPECT_FALSE(WirewayAreaShown(0.0));
  EXPECT_FALSE(WirewayAreaShown(-0.0));
  EXPECT_FALSE(WirewayAreaShown(std::nan("")));
  EXPECT_TRUE(WirewayAreaShown(-0.01));
  EXPECT_TRUE(WirewayAreaShown(std::numeric_limits<double>::denorm_min()));
}

}  // namespace
