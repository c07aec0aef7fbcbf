// Every worked example of the conduit choice and the wireway area, given to
// tubora-calc as arguments: the texts it writes and its exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "call_tubora_calc.h"
#include "tests/support/worked_examples.h"

namespace {

// Takes front by value so a braced list can be passed and extended; the rows follow it in their
// given order, as they would after the mode word and its options on the command line.
std::vector<std::string> With(std::vector<std::string> front,
                              const std::vector<std::string>& rows) {
  front.insert(front.end(), rows.begin(), rows.end());
  return front;
}

// Both values go in as text, so the expected digits and separator match exactly; for example,
// ConduitAnswer("20", "314,15") is the answer when the separator is a comma.
std::string ConduitAnswer(const std::string& diameter, const std::string& area) {
  return "Conduit diameter in mm: " + diameter + "\nConduit cross area mm square: " + area + "\n";
}

// Gives the mode word followed by one size=count argument per entry, in the example's entry order;
// for example, size 2.5 with count 4 becomes "2.5=4".
std::vector<std::string> ConductorArguments(const worked_examples::ConductorExample& example) {
  std::vector<std::string> arguments = {"conductors"};
  for (const auto& [size, count] : example.entries) {
    arguments.push_back(std::string(size) + "=" + std::string(count));
  }
  return arguments;
}

// Every worked example: the conduit with its area, nothing for a total of 0, and
// beyond the table the cable method, with the exact total.
TEST(ConductorExamples, GiveTheConduitOrSayWhyThereIsNone) {
  for (const worked_examples::ConductorExample& example : worked_examples::kConductorExamples) {
    const CalcAnswer answer = CallTuboraCalc(ConductorArguments(example));
    const std::string total = std::to_string(example.total);
    // An example with a diameter must succeed; one without is told apart by its total, 0 being the
    // empty run and any other total lying beyond the table.
    if (!example.diameter.empty()) {
      EXPECT_EQ(answer.status, 0) << total;
      EXPECT_EQ(answer.out, ConduitAnswer(std::string(example.diameter), std::string(example.area)))
          << total;
    } else if (example.total == 0) {
      EXPECT_EQ(answer.status, 0);
      EXPECT_EQ(answer.out, "Conductor total 0: no conductor counted, nothing to size.\n");
    } else {
      // Status 3 marks a total beyond the table, and the message quotes that total exactly.
      EXPECT_EQ(answer.status, 3) << total;
      EXPECT_EQ(answer.out, "Conductor total " + total +
                                ": no conduit of the table takes more than 640, the cable "
                                "method applies.\n");
    }
    // No branch writes anything to standard error.
    EXPECT_EQ(answer.err, "") << total;
  }
}

TEST(ConductorExamples, AnErrorNamesTheFirstUnreadableCountInRowOrder) {
  // Row order is the order of the conductor table, not of the arguments: 2.5 comes before 4, and 4
  // before 10, so 'xyz' and 'four' are named although each comes second. A lone space, a trailing
  // space and 2147483648 (one past the largest 32-bit int) are all refused.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"4=abc", "2.5=xyz"}, "'xyz' is not a valid integer value.\n"},
      {{"10=ten", "4=four"}, "'four' is not a valid integer value.\n"},
      {{"2.5= "}, "' ' is not a valid integer value.\n"},
      {{"2.5=4 "}, "'4 ' is not a valid integer value.\n"},
      {{"1=2147483648"}, "'2147483648' is not a valid integer value.\n"},
  };
  for (const auto& [rows, message] : cases) {
    const CalcAnswer answer = CallTuboraCalc(With({"conductors"}, rows));
    // A failure gives status 1, nothing on standard output, and only the message on standard
    // error.
    EXPECT_EQ(answer.status, 1) << message;
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, message);
  }
}

// The wireway kinds as the command line names them, in the order of the example areas.
const char* const kWireways[] = {"conduit", "ducting", "trunking"};

// Capitalises by shifting the first byte out of the lower-case range, which holds only for names
// starting with a lower-case ASCII letter, as every name in kWireways does. An empty area stands
// for a total of 0, which has its own message.
std::string CableAnswer(const std::string& wireway, const std::string& area) {
  std::string caption = wireway + " size in mm square";
  caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
  if (area.empty()) return "Nothing to size: " + caption + " comes out as 0.\n";
  return caption + ": " + area + "\n";
}

TEST(CableExamples, GiveTheAreaOfEachWirewayDigitForDigit) {
  for (const worked_examples::CableExample& example : worked_examples::kCableExamples) {
    std::vector<std::string> rows;
    for (const auto& [size, number] : example.rows) {
      rows.push_back(std::string(size) + ":" + std::string(number));
    }
    // Only labels failing expectations; an example with no rows is still run, with the mode and
    // wireway alone.
    const std::string first = rows.empty() ? "(no row)" : rows.front();
    // Each example's areas are indexed by wireway kind in the order of kWireways, so area 0 is
    // conduit, 1 ducting and 2 trunking.
    for (std::size_t kind = 0; kind < example.areas.size(); ++kind) {
      const std::string wireway = kWireways[kind];
      const std::string area(example.areas[kind]);
      const CalcAnswer answer = CallTuboraCalc(With({"cables", "--wireway", wireway}, rows));
      EXPECT_EQ(answer.status, 0) << first << " " << wireway;
      EXPECT_EQ(answer.out, CableAnswer(wireway, area)) << first << " " << wireway;
      EXPECT_EQ(answer.err, "");
    }
  }
}

TEST(CableExamples, ConduitIsTheDefaultWirewayAndNamesTakeAnyLetterCase) {
  // Leaving out --wireway gives the conduit answer for the same row.
  EXPECT_EQ(CallTuboraCalc({"cables", "2.5:3"}).out, "Conduit size in mm square: 18.75\n");
  EXPECT_EQ(CallTuboraCalc({"cables", "--wireway", "TRUNKING", "2.5:3"}).out,
            "Trunking size in mm square: 16.66\n");
}

TEST(CableExamples, AnErrorNamesTheFirstUnreadableTextOrTheOverflow) {
  // Unlike the conductors, the first bad text in argument order is named, so 'bad1' comes before
  // 'bad3'. A comma is no decimal separator by default, and the product of 1E200 and 1E200
  // overflows a double.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"1:1", "bad1:1", "2:1", "bad3:1"}, "'bad1' is not a valid floating point value.\n"},
      {{"size:number"}, "'size' is not a valid floating point value.\n"},
      {{"2:three"}, "'three' is not a valid floating point value.\n"},
      {{" :1"}, "' ' is not a valid floating point value.\n"},
      {{"2,5:3"}, "'2,5' is not a valid floating point value.\n"},
      {{"1:2:3"}, "'1:2' is not a valid floating point value.\n"},  // split at the last colon
      {{"1E200:1E200"}, "Floating point overflow.\n"},
  };
  for (const auto& [rows, message] : cases) {
    const CalcAnswer answer = CallTuboraCalc(With({"cables"}, rows));
    EXPECT_EQ(answer.status, 1) << message;
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, message);
  }
  // 1E308 alone fits in a double, but its area goes past the double range for each of the three
  // wireway kinds.
  for (const char* wireway : {"conduit", "ducting", "trunking"}) {
    const CalcAnswer answer = CallTuboraCalc({"cables", "--wireway", wireway, "1E308:1"});
    EXPECT_EQ(answer.status, 1) << wireway;
    EXPECT_EQ(answer.err, "Floating point overflow.\n") << wireway;
  }
}

TEST(DecimalSeparator, ComesFromTheSystemSymbolUnlessTheCommandLineNamesOne) {
  // The third argument stands for the system's decimal symbol: with a comma, 2,5 is read and the
  // area is written with a comma, while 2.5 is refused.
  EXPECT_EQ(CallTuboraCalc({"cables", "2,5:3"}, {}, ",").out, "Conduit size in mm square: 18,75\n");
  EXPECT_EQ(CallTuboraCalc({"cables", "2.5:3"}, {}, ",").err,
            "'2.5' is not a valid floating point value.\n");
  // A symbol of more than one character falls back to the full stop.
  EXPECT_EQ(CallTuboraCalc({"cables", "2.5:3"}, {}, "::").out,
            "Conduit size in mm square: 18.75\n");
  // A separator named on the command line wins over the system symbol, and the option may come
  // before the mode word as well as after it.
  EXPECT_EQ(CallTuboraCalc({"cables", "--decimal-separator", ".", "2.5:3"}, {}, ",").out,
            "Conduit size in mm square: 18.75\n");
  EXPECT_EQ(CallTuboraCalc({"--decimal-separator", ",", "cables", "2,5:3"}).out,
            "Conduit size in mm square: 18,75\n");
  // In the conductor mode, the named separator changes only the written area to 314,15; the size
  // 2.5 with a full stop is still accepted.
  EXPECT_EQ(CallTuboraCalc({"conductors", "--decimal-separator", ",", "2.5=4", "4=2"}).out,
            ConduitAnswer("20", "314,15"));
}

}  // namespace
