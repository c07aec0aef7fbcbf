// Every worked example of the conduit choice and the wireway area, given to
// tubora-calc as arguments: the texts it writes and its exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "call_tubora_calc.h"

namespace {

std::vector<std::string> With(std::vector<std::string> front,
                              const std::vector<std::string>& rows) {
  front.insert(front.end(), rows.begin(), rows.end());
  return front;
}

std::string ConduitAnswer(const std::string& diameter, const std::string& area) {
  return "Conduit diameter in mm: " + diameter + "\nConduit cross area mm square: " + area + "\n";
}

struct ConductorCase {
  std::vector<std::string> rows;
  std::string diameter;
  std::string area;
};

TEST(ConductorExamples, ChooseTheConduitAtEachBoundOfTheTable) {
  const std::vector<ConductorCase> cases = {
      {{"2.5=4", "4=2"}, "20", "314.15"},  // the typical request: 4 × 14 + 2 × 17 = 90
      {{"4=2", "2.5=4"}, "20", "314.15"},  // arguments in any order
      {{"10=3"}, "20", "314.15"},
      {{"1.5=4", "4=3"}, "25", "490.87"},
      {{"2.5=1", "25=2"}, "25", "490.87"},
      {{"4=5", "10=2"}, "32", "804.24"},
      {{"6=4", "70=1"}, "32", "804.24"},
      {{"6=8", "25=1"}, "40", "1256.63"},
      {{"6=2", "50=3"}, "40", "1256.63"},
      {{"4=12", "25=3"}, "50", "1963.49"},
      {{"35=2", "50=4"}, "50", "1963.49"},
      {{"2.5=-3"}, "20", "314.15"},           // a negative total chooses the smallest conduit
      {{"1=$A", "1.5=0x1"}, "20", "314.15"},  // counts are read like the window's fields
  };
  for (const ConductorCase& example : cases) {
    const CalcAnswer answer = CallTuboraCalc(With({"conductors"}, example.rows));
    EXPECT_EQ(answer.status, 0) << example.rows.front();
    EXPECT_EQ(answer.out, ConduitAnswer(example.diameter, example.area)) << example.rows.front();
    EXPECT_EQ(answer.err, "");
  }
}

TEST(ConductorExamples, ATotalOfZeroCountsNoConductor) {
  for (const std::vector<std::string>& rows :
       std::vector<std::vector<std::string>>{{}, {"2.5="}, {"2.5=17", "4=-14"}, {"1=0", "70=0"}}) {
    const CalcAnswer answer = CallTuboraCalc(With({"conductors"}, rows));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out, "Conductor total 0: no conductor counted, nothing to size.\n");
  }
}

TEST(ConductorExamples, BeyondTheTableTheCableMethodApplies) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"4=3", "50=5"}, "641"},
      // Exact totals: these counts would wrap to -2147483648 and to 0 in 32 bits.
      {{"1=268435456"}, "2147483648"},
      {{"1=536870912"}, "4294967296"},
  };
  for (const auto& [rows, total] : cases) {
    const CalcAnswer answer = CallTuboraCalc(With({"conductors"}, rows));
    EXPECT_EQ(answer.status, 3) << total;
    EXPECT_EQ(answer.out, "Conductor total " + total +
                              ": no conduit of the table takes more than 640, the cable "
                              "method applies.\n");
  }
}

TEST(ConductorExamples, AnErrorNamesTheFirstUnreadableCountInRowOrder) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"4=abc", "2.5=xyz"}, "'xyz' is not a valid integer value.\n"},
      {{"10=ten", "4=four"}, "'four' is not a valid integer value.\n"},
      {{"2.5= "}, "' ' is not a valid integer value.\n"},
      {{"2.5=4 "}, "'4 ' is not a valid integer value.\n"},
      {{"1=2147483648"}, "'2147483648' is not a valid integer value.\n"},
  };
  for (const auto& [rows, message] : cases) {
    const CalcAnswer answer = CallTuboraCalc(With({"conductors"}, rows));
    EXPECT_EQ(answer.status, 1) << message;
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, message);
  }
}

struct CableCase {
  std::vector<std::string> rows;
  std::string conduit;  // "" when the area is zero and nothing is shown
  std::string ducting;
  std::string trunking;
};

std::string CableAnswer(const std::string& wireway, const std::string& area) {
  std::string caption = wireway + " size in mm square";
  caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
  if (area.empty()) return "Nothing to size: " + caption + " comes out as 0.\n";
  return caption + ": " + area + "\n";
}

TEST(CableExamples, GiveTheAreaOfEachWirewayDigitForDigit) {
  const std::vector<CableCase> cases = {
      {{"2.5:3"}, "18.75", "21.42", "16.66"},
      {{"4.938:1"}, "12.34", "14.1", "10.97"},
      {{"0.1:3"}, "0.75", "0.85", "0.66"},
      {{"0.7:1"}, "1.75", "1.99", "1.55"},
      {{"33.3:1"}, "83.25", "95.14", "74"},
      {{"12.6:1"}, "31.5", "36", "28"},
      {{"4.1:3", "6.6:1"}, "47.25", "54", "42"},
      {{"2.5:0.5"}, "3.12", "3.57", "2.77"},
      {{"0.004:1"}, "0.01", "0.01", ""},
      {{"0.001:1"}, "", "", ""},
      {{"-2.5:3"}, "-18.75", "-21.42", "-16.66"},  // a row, not an option
      {{"-.5:2", "-2.5:3"}, "-21.25", "-24.28", "-18.88"},
      {{"1000000:40000000"}, "100000000000000", "114285714285714", "88888888888888.9"},
      {{"10:2"}, "50", "57.14", "44.44"},
      {{"10:2", "4.5:3"}, "83.75", "95.71", "74.44"},
      {{"1:1", "1:1", "1:1", "1:1", "1:1", "1:1"}, "15", "17.14", "13.33"},  // more than five rows
      {{":3", "abc:", ":"}, "", "", ""},  // rows with an empty text are left out unread
      {{}, "", "", ""},
      {{"1E-400:1"}, "", "", ""},
      {{"1E-320:1"}, "", "", ""},
  };
  for (const CableCase& example : cases) {
    const std::string first = example.rows.empty() ? "(no row)" : example.rows.front();
    for (const auto& [wireway, area] :
         {std::pair{"conduit", example.conduit}, std::pair{"ducting", example.ducting},
          std::pair{"trunking", example.trunking}}) {
      const CalcAnswer answer =
          CallTuboraCalc(With({"cables", "--wireway", wireway}, example.rows));
      EXPECT_EQ(answer.status, 0) << first << " " << wireway;
      EXPECT_EQ(answer.out, CableAnswer(wireway, area)) << first << " " << wireway;
      EXPECT_EQ(answer.err, "");
    }
  }
}

TEST(CableExamples, ConduitIsTheDefaultWirewayAndNamesTakeAnyLetterCase) {
  EXPECT_EQ(CallTuboraCalc({"cables", "2.5:3"}).out, "Conduit size in mm square: 18.75\n");
  EXPECT_EQ(CallTuboraCalc({"cables", "--wireway", "TRUNKING", "2.5:3"}).out,
            "Trunking size in mm square: 16.66\n");
}

TEST(CableExamples, AnErrorNamesTheFirstUnreadableTextOrTheOverflow) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"1:1", "bad1:1", "2:1", "bad3:1"}, "'bad1' is not a valid floating point value.\n"},
      {{"size:number"}, "'size' is not a valid floating point value.\n"},
      {{"2:three"}, "'three' is not a valid floating point value.\n"},
      {{" :1"}, "' ' is not a valid floating point value.\n"},
      {{"2,5:3"}, "'2,5' is not a valid floating point value.\n"},
      {{"1:2:3"}, "'2:3' is not a valid floating point value.\n"},
      {{"1E200:1E200"}, "Floating point overflow.\n"},
  };
  for (const auto& [rows, message] : cases) {
    const CalcAnswer answer = CallTuboraCalc(With({"cables"}, rows));
    EXPECT_EQ(answer.status, 1) << message;
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, message);
  }
  for (const char* wireway : {"conduit", "ducting", "trunking"}) {
    const CalcAnswer answer = CallTuboraCalc({"cables", "--wireway", wireway, "1E308:1"});
    EXPECT_EQ(answer.status, 1) << wireway;
    EXPECT_EQ(answer.err, "Floating point overflow.\n") << wireway;
  }
}

TEST(DecimalSeparator, ComesFromTheSystemSymbolUnlessTheCommandLineNamesOne) {
  EXPECT_EQ(CallTuboraCalc({"cables", "2,5:3"}, {}, ",").out, "Conduit size in mm square: 18,75\n");
  EXPECT_EQ(CallTuboraCalc({"cables", "2.5:3"}, {}, ",").err,
            "'2.5' is not a valid floating point value.\n");
  // A symbol of more than one character falls back to the full stop.
  EXPECT_EQ(CallTuboraCalc({"cables", "2.5:3"}, {}, "::").out,
            "Conduit size in mm square: 18.75\n");
  EXPECT_EQ(CallTuboraCalc({"cables", "--decimal-separator", ".", "2.5:3"}, {}, ",").out,
            "Conduit size in mm square: 18.75\n");
  EXPECT_EQ(CallTuboraCalc({"--decimal-separator", ",", "cables", "2,5:3"}).out,
            "Conduit size in mm square: 18,75\n");
  EXPECT_EQ(CallTuboraCalc({"conductors", "--decimal-separator", ",", "2.5=4", "4=2"}).out,
            ConduitAnswer("20", "314,15"));
}

}  // namespace
