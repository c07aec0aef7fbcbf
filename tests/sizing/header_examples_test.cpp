// The examples written in the headers of the sizing rules, read from the headers
// themselves and checked one by one, so that what a reader sees there is what the
// rules do. An example is a comment line of the form
//   //   Function(arguments)  →  result
// Texts are quoted, numbers are not ("1/3" is a quotient of Reals), a conductor or
// cable row is a pair of texts in braces, and a failure is named by its class. The
// examples leave out the number format: they are read and written in the point's.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/cable_size.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/circle_area.h"
#include "wiring_rules/conduit.h"
#include "wiring_rules/conduit_headroom.h"
#include "wiring_rules/wireway_fit.h"

namespace {

using namespace sizing;

constexpr std::string_view kArrow = "→";

// One argument as written: a text, a pair of texts in braces, or a number.
struct Argument {
  std::string text;               // the text, or the number as written
  std::vector<std::string> pair;  // the two texts of a row in braces
};

struct Example {
  std::string header;
  int line;
  std::string function;
  std::vector<Argument> arguments;
  std::string result;  // without quotes and remarks
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Unquoted(std::string_view text) {
  text = Trim(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

// The result after the arrow: a quoted text, or else its first word; what follows is
// a remark for the reader.
std::string Result(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '"') return Unquoted(text.substr(0, text.find('"', 1) + 1));
  return std::string(text.substr(0, text.find(' ')));
}

// The texts in quotes within a piece of an example, in order.
std::vector<std::string> QuotedTexts(std::string_view text) {
  std::vector<std::string> texts;
  for (std::size_t open = text.find('"'); open != std::string_view::npos;
       open = text.find('"', open)) {
    const std::size_t close = text.find('"', open + 1);
    texts.emplace_back(text.substr(open + 1, close - open - 1));
    open = close + 1;
  }
  return texts;
}

// Splits the arguments at the commas outside quotes and braces.
std::vector<Argument> ParseArguments(std::string_view text) {
  std::vector<Argument> arguments;
  if (Trim(text).empty()) return arguments;
  bool in_quotes = false;
  int depth = 0;
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const char c = at < text.size() ? text[at] : ',';
    if (c == '"') in_quotes = !in_quotes;
    if (in_quotes) continue;
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c != ',' || depth != 0) continue;
    const std::string_view piece = Trim(text.substr(begin, at - begin));
    if (!piece.empty() && piece.front() == '{') {
      arguments.push_back({std::string(piece), QuotedTexts(piece)});
    } else {
      arguments.push_back({Unquoted(piece), {}});
    }
    begin = at + 1;
  }
  return arguments;
}

std::vector<Example> ReadExamples(const std::string& header) {
  std::ifstream file(std::string(TUBORA_SOURCE_DIR) + "/" + header);
  std::vector<Example> examples;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const std::string_view text = line;
    if (text.rfind("//   ", 0) != 0) continue;
    const std::size_t arrow = text.find(kArrow);
    if (arrow == std::string_view::npos) continue;
    const std::string_view call = Trim(text.substr(5, arrow - 5));
    const std::size_t open = call.find('(');
    if (open == std::string_view::npos || call.back() != ')') {
      ADD_FAILURE() << header << ":" << number << ": not an example: " << line;
      continue;
    }
    examples.push_back({header, number, std::string(call.substr(0, open)),
                        ParseArguments(call.substr(open + 1, call.size() - open - 2)),
                        Result(text.substr(arrow + kArrow.size()))});
  }
  return examples;
}

std::int64_t WholeNumber(const Argument& argument) {
  std::int64_t value = 0;
  const std::string& text = argument.text;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    ADD_FAILURE() << "not a whole number: " << text;
  }
  return value;
}

// A Real as written, "0.7" or a quotient "1/3", read by the rules' own reader.
Real RealNumber(const Argument& argument) {
  const std::string& text = argument.text;
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return TextToReal(text, kPoint);
  return TextToReal(text.substr(0, slash), kPoint) / TextToReal(text.substr(slash + 1), kPoint);
}

// An inside size written as InsideSizeOf("50x50").
InsideSize InsideSizeArgument(const Argument& argument) {
  return InsideSizeOf(QuotedTexts(argument.text).at(0), kPoint);
}

std::string FitText(const WirewayFit& fit) {
  return (fit.fits ? "fits " : "short ") + RealToText(fit.inside_area, kPoint) + ", fill " +
         RealToText(fit.fill, kPoint) +
         (fit.fits ? ", room " + RealToText(fit.room, kPoint)
                   : ", short by " + RealToText(fit.short_by, kPoint));
}

using Evaluation = std::function<std::string(const std::vector<Argument>&)>;

// What each function of the headers gives for the written arguments, as text.
const std::map<std::string, Evaluation>& Evaluations() {
  static const std::map<std::string, Evaluation> evaluations = {
      {"TextToInteger", [](auto& a) { return std::to_string(TextToInteger(a.at(0).text)); }},
      {"TextToReal", [](auto& a) { return RealToText(TextToReal(a.at(0).text, kPoint), kPoint); }},
      {"IntegerToText",
       [](auto& a) { return IntegerToText(static_cast<Integer>(WholeNumber(a.at(0)))); }},
      {"RealToText", [](auto& a) { return RealToText(RealNumber(a.at(0)), kPoint); }},
      {"WholePart", [](auto& a) { return RealToText(WholePart(RealNumber(a.at(0))), kPoint); }},
      {"ConduitDiameter",
       [](auto& a) { return std::to_string(ConduitDiameter(WholeNumber(a.at(0)))); }},
      {"ConduitArea",
       [](auto& a) {
         return RealToText(ConduitArea(static_cast<Integer>(WholeNumber(a.at(0)))), kPoint);
       }},
      {"SumConductors",
       [](auto& a) {
         std::vector<RowTexts> rows;
         for (const Argument& row : a) rows.push_back({row.pair.at(0), row.pair.at(1)});
         return std::to_string(SumConductors(rows));
       }},
      {"SumCables",
       [](auto& a) {
         std::vector<RowTexts> rows;
         for (const Argument& row : a) rows.push_back({row.pair.at(0), row.pair.at(1)});
         return RealToText(SumCables(rows, kPoint), kPoint);
       }},
      {"WirewayArea",
       [](auto& a) {
         const auto total = static_cast<double>(RealNumber(a.at(0)));
         return RealToText(WirewayArea(total, static_cast<int>(WholeNumber(a.at(1)))), kPoint);
       }},
      {"CircleArea", [](auto& a) { return RealToText(CircleArea(RealNumber(a.at(0))), kPoint); }},
      {"CutToHundredths",
       [](auto& a) { return RealToText(CutToHundredths(RealNumber(a.at(0))), kPoint); }},
      {"CircleAreaInHundredths",
       [](auto& a) { return RealToText(CircleAreaInHundredths(RealNumber(a.at(0))), kPoint); }},
      {"ReadCableSize",
       [](auto& a) {
         return RealToText(ReadCableSize(a.at(0).text, 0, nullptr, kPoint).area, kPoint);
       }},
      {"InsideArea",
       [](auto& a) { return RealToText(InsideArea(InsideSizeArgument(a.at(0))), kPoint); }},
      {"NearestWhole",
       [](auto& a) { return RealToText(NearestWhole(RealNumber(a.at(0))), kPoint); }},
      {"CheckFit",
       [](auto& a) {
         return FitText(CheckFit(
             InsideSizeArgument(a.at(0)), static_cast<double>(RealNumber(a.at(1))),
             static_cast<double>(RealNumber(a.at(2))), static_cast<int>(WholeNumber(a.at(3)))));
       }},
      {"ConduitHeadroomOf",
       [](auto& a) {
         const ConduitHeadroom h = ConduitHeadroomOf(WholeNumber(a.at(0)));
         return std::to_string(h.diameter_mm) + " mm up to " + std::to_string(h.largest_total) +
                ", spare " + std::to_string(h.spare) + "; next " +
                std::to_string(h.next_diameter_mm) + " mm up to " +
                std::to_string(h.next_largest_total);
       }},
      {"WirewayAreaShown",
       [](auto& a) {
         return std::string(WirewayAreaShown(static_cast<double>(RealNumber(a.at(0)))) ? "true"
                                                                                       : "false");
       }},
  };
  return evaluations;
}

std::string Evaluate(const Example& example) {
  const auto evaluation = Evaluations().find(example.function);
  if (evaluation == Evaluations().end()) return "no such function in the test";
  try {
    return evaluation->second(example.arguments);
  } catch (const EConvertError&) {
    return "EConvertError";
  } catch (const EOverflow&) {
    return "EOverflow";
  } catch (const ECableSizeError&) {
    return "ECableSizeError";
  }
}

class HeaderExamples : public testing::TestWithParam<std::string> {};

TEST_P(HeaderExamples, AreWhatTheRulesDo) {
  const std::vector<Example> examples = ReadExamples(GetParam());
  ASSERT_FALSE(examples.empty()) << "no example lines found in " << GetParam();
  for (const Example& example : examples) {
    EXPECT_EQ(Evaluate(example), example.result) << example.header << ":" << example.line;
  }
}

INSTANTIATE_TEST_SUITE_P(SizingHeaders, HeaderExamples,
                         testing::Values("numbers/number_text.h", "wiring_rules/conduit.h",
                                         "wiring_rules/cables.h", "wiring_rules/circle_area.h",
                                         "wiring_rules/cable_size.h", "wiring_rules/wireway_fit.h",
                                         "wiring_rules/conduit_headroom.h"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(info.param.find('/') + 1);
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
