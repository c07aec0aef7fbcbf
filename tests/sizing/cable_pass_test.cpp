// Whether a cable passes the inside of a wireway, the words that say it does not,
// and the pulling advice for three cables in a round inside. The bounds were worked
// out by hand: 100π = 314.159265358979..., 25π = 78.5398163397448... .
#include "wiring_rules/cable_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/circle_area.h"
#include "wiring_rules/jam_advisory.h"
#include "wiring_rules/wireway_fit.h"

using namespace sizing;

namespace {

Real NextAbove(Real value) {
  return Real::FromBits(value.sign_exponent(), value.significand() + 1);
}

RoundCable Across(Real diameter) { return {CableGivenBy::kDiameter, diameter}; }
RoundCable OfArea(Real area) { return {CableGivenBy::kArea, area}; }

struct PassCase {
  const char* inside;
  char separator;  // the one the inside and the cable are typed with
  CableGivenBy given_by;
  const char* size;  // typed; "next:X" is the Real just above X
  bool passes;
};

Real Typed(const std::string& text, NumberFormat format) {
  if (text.rfind("next:", 0) == 0) return NextAbove(TextToReal(text.substr(5), format));
  return TextToReal(text, format);
}

TEST(CablePasses, TheNarrowestDimensionDecides) {
  const PassCase cases[] = {
      // Equal to the inside passes; one step above, typed or by the Real's last bit, not.
      {"20", '.', CableGivenBy::kDiameter, "20", true},
      {"20", '.', CableGivenBy::kDiameter, "20.01", false},
      {"20", '.', CableGivenBy::kDiameter, "next:20", false},
      // A rectangular inside: the smaller of width and height, either way round.
      {"100x10", '.', CableGivenBy::kDiameter, "10", true},
      {"100x10", '.', CableGivenBy::kDiameter, "12", false},
      {"10x100", '.', CableGivenBy::kDiameter, "next:10", false},
      {"7,5x60", ',', CableGivenBy::kDiameter, "7,5", true},
      {"7,5x60", ',', CableGivenBy::kDiameter, "7,51", false},
      // By area against the circle of m, not cut to two decimals: 314.159 would not
      // pass the cut 314.15.
      {"20", '.', CableGivenBy::kArea, "314.15", true},
      {"20", '.', CableGivenBy::kArea, "314.159", true},
      {"20", '.', CableGivenBy::kArea, "314.16", false},
      {"100x10", '.', CableGivenBy::kArea, "78.53", true},
      {"100x10", '.', CableGivenBy::kArea, "78.54", false},
      {"100x10", '.', CableGivenBy::kArea, "113", false},
      {"7,5x60", ',', CableGivenBy::kArea, "44,17", true},  // 14.0625π = 44.178...
      {"7,5x60", ',', CableGivenBy::kArea, "44,18", false},
  };
  for (const PassCase& example : cases) {
    const NumberFormat format{example.separator};
    const InsideSize inside = InsideSizeOf(example.inside, format);
    const RoundCable cable{example.given_by, Typed(example.size, format)};
    EXPECT_EQ(CablePasses(inside, cable), example.passes) << example.inside << " " << example.size;
  }
}

TEST(CablePasses, AnAreaAtTheBoundPassesAndOneStepAboveNot) {
  for (const char* text : {"20", "100x20", "20x35"}) {
    const InsideSize inside = InsideSizeOf(text, kPoint);
    const Real bound = CircleArea(20);
    EXPECT_TRUE(CablePasses(inside, OfArea(bound))) << text;
    EXPECT_FALSE(CablePasses(inside, OfArea(NextAbove(bound)))) << text;
  }
}

TEST(CableDiameter, GivenOrOfTheRoundCableOfItsArea) {
  EXPECT_EQ(RealToText(CableDiameter(Across(17.02)), kPoint), "17.02");
  // 2 × √(113 / π) = 11.99483507827737...
  EXPECT_EQ(RealToText(CableDiameter(OfArea(113)), kPoint), "11.9948350782774");
  // The area of a circle of 20 mm gives 20 back, to the last few bits.
  const Real back = CableDiameter(OfArea(CircleArea(20)));
  EXPECT_EQ(RealToText(back, kPoint), "20");
}

struct WordsCase {
  const char* inside;
  char typed_with;  // the separator the inside is read with
  char written_with;
  RoundCable cable;
  const char* words;
};

TEST(NotPassingWords, NameTheCableAndTheNarrowestDimension) {
  const WordsCase cases[] = {
      {"100x10", '.', '.', Across(12), "a cable 12 mm across does not pass an inside 10 mm high"},
      {"20", '.', '.', Across(20.5),
       "a cable 20.5 mm across does not pass an inside diameter of 20 mm"},
      {"7,5x60", ',', ',', Across(8.25),
       "a cable 8,25 mm across does not pass an inside 7,5 mm wide"},
      // Square: the height.
      {"50x50", '.', '.', Across(51), "a cable 51 mm across does not pass an inside 50 mm high"},
      // The separator the words are written with, not the one the inside was read with.
      {"7.5x60", '.', ',', Across(8.25),
       "a cable 8,25 mm across does not pass an inside 7,5 mm wide"},
      {"7,5x60", ',', '.', Across(8.25),
       "a cable 8.25 mm across does not pass an inside 7.5 mm wide"},
      {"100x10", '.', '.', OfArea(113),
       "a cable 11.9948350782774 mm across does not pass an inside 10 mm high"},
  };
  for (const WordsCase& example : cases) {
    const InsideSize inside = InsideSizeOf(example.inside, {example.typed_with});
    EXPECT_EQ(NotPassingWords(inside, example.cable, {example.written_with}), example.words);
  }
}

struct AdvisoryCase {
  const char* inside;
  std::vector<Real> diameters;
  char separator;
  const char* words;  // empty: no advice
};

TEST(JamAdvisory, ThreeEqualCablesFrom2Point8To3Point2) {
  const AdvisoryCase cases[] = {
      {"25",
       {8.6, 8.6, 8.6},
       '.',
       "three cables of 8.6 mm in 25 mm can jam when pulled round a bend (inside / cable 2.91)"},
      {"25",
       {8.6, 8.6, 8.6},
       ',',
       "three cables of 8,6 mm in 25 mm can jam when pulled round a bend (inside / cable 2,91)"},
      // Both bounds belong to the range; just outside them does not.
      {"28",
       {10, 10, 10},
       '.',
       "three cables of 10 mm in 28 mm can jam when pulled round a bend (inside / cable 2.8)"},
      {"32",
       {10, 10, 10},
       '.',
       "three cables of 10 mm in 32 mm can jam when pulled round a bend (inside / cable 3.2)"},
      {"14",
       {5, 5, 5},
       '.',
       "three cables of 5 mm in 14 mm can jam when pulled round a bend (inside / cable 2.8)"},
      {"27.9", {10, 10, 10}, '.', ""},
      {"32.1", {10, 10, 10}, '.', ""},
      {"28", {10.01, 10.01, 10.01}, '.', ""},
      // Not three, not equal, not round.
      {"25", {8.6, 8.6}, '.', ""},
      {"25", {8.6, 8.6, 8.6, 8.6}, '.', ""},
      {"25", {8.6, 8.6, 8.5}, '.', ""},
      {"25x25", {8.6, 8.6, 8.6}, '.', ""},
  };
  for (const AdvisoryCase& example : cases) {
    const InsideSize inside = InsideSizeOf(example.inside, kPoint);
    EXPECT_EQ(JamAdvisory(inside, example.diameters, {example.separator}), example.words)
        << example.inside;
  }
}

TEST(JamAdvisory, TheBoundsAreTheRealsNearest2Point8And3Point2) {
  const Real low = Real(28) / 10;
  const Real high = Real(32) / 10;
  const Real below_low = Real::FromBits(low.sign_exponent(), low.significand() - 1);
  const std::vector<Real> three(3, Real(1));
  EXPECT_TRUE(
      JamAdvisory(InsideSize{InsideShape::kRound, below_low, {}, {}}, three, kPoint).empty());
  EXPECT_FALSE(JamAdvisory(InsideSize{InsideShape::kRound, low, {}, {}}, three, kPoint).empty());
  EXPECT_FALSE(JamAdvisory(InsideSize{InsideShape::kRound, high, {}, {}}, three, kPoint).empty());
  EXPECT_TRUE(
      JamAdvisory(InsideSize{InsideShape::kRound, NextAbove(high), {}, {}}, three, kPoint).empty());
}

}  // namespace
