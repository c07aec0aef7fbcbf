// A run's cross-section on the calculation sheet: the scale chosen for the space the
// sheet gives, the words under the drawing, where it stands among a single run's parts,
// and a schedule's drawings after its table.
#include "application/sheet_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/sheet.h"
#include "tests/support/number_formats.h"

namespace {

using namespace calc;
using sizing::CableToPlace;
using sizing::Real;

// Turns an optional scale into its words, with "none" when no scale fits, so every case, including
// the one too large to draw, compares as a plain string.
std::string Shown(std::optional<DrawingScale> scale) { return scale ? ScaleWords(*scale) : "none"; }

// The cases fix the run space at 140 wide by 100 high. A round 20 at 5:1 is 100 across and fits
// exactly, 70x50 at 2:1 is exactly 140x100, and 280x200 at 1:2 is 140x100 again. Anything a hair
// larger drops to the next scale down. 0.5 stops at 50:1 because no larger scale is in the table.
// 140001 wide is too wide even at 1:1000, so no scale is found.
TEST(DrawingScale, TheLargestStandardScaleThatFitsTheSpaceIsChosen) {
  const struct {
    const char* inside;
    DrawingSpace space;
    const char* scale;
  } cases[] = {
      // Equal to the space at a scale, and a step above it.
      {"20", kRunDrawingSpace, "drawn at 5:1"},
      {"20.01", kRunDrawingSpace, "drawn at 2:1"},
      {"70x50", kRunDrawingSpace, "drawn at 2:1"},
      {"70.1x50", kRunDrawingSpace, "drawn at 1:1"},
      {"70x50.1", kRunDrawingSpace, "drawn at 1:1"},
      // The height decides a narrow tall inside, the width a wide flat one.
      {"10x100", kRunDrawingSpace, "drawn at 1:1"},
      {"100x10", kRunDrawingSpace, "drawn at 1:1"},
      {"2", kRunDrawingSpace, "drawn at 50:1"},
      {"0.5", kRunDrawingSpace, "drawn at 50:1"},
      {"280x200", kRunDrawingSpace, "drawn at 1:2"},
      {"280.1x200", kRunDrawingSpace, "drawn at 1:5"},
      {"140000x100000", kRunDrawingSpace, "drawn at 1:1000"},
      {"140001x10", kRunDrawingSpace, "none"},
      // The same insides, two abreast on a schedule's sheet.
      {"50x50", kScheduleDrawingSpace, "drawn at 1:1"},
      {"27.5", kScheduleDrawingSpace, "drawn at 2:1"},
      {"27.6", kScheduleDrawingSpace, "drawn at 1:1"},
  };
  // The schedule cases fix a smaller space. A round 27.5 at 2:1 is 55 across and fits, while 27.6
  // at 2:1 is 55.2 and does not, so it falls to 1:1.
  for (const auto& each : cases) {
    const sizing::InsideSize inside = sizing::InsideSizeOf(each.inside, kPoint);
    // The case's inside text is streamed after a failure, so a failing row names itself.
    EXPECT_EQ(Shown(DrawingScaleFor(inside, each.space)), each.scale) << each.inside;
  }
}

// A scale's magnification is drawn over actual. Cross-multiplying compares two scales without
// dividing: for 2:1 against 1:1, 2*1 > 1*1. Each neighbouring pair must strictly decrease, so no
// two entries in the table are equal.
TEST(DrawingScale, TheTableRunsFromLargestToSmallest) {
  for (std::size_t i = 1; i < kDrawingScales.size(); ++i) {
    const DrawingScale larger = kDrawingScales[i - 1];
    const DrawingScale smaller = kDrawingScales[i];
    EXPECT_GT(larger.drawn * smaller.actual, smaller.drawn * larger.actual) << i;
  }
}

// The paper size is the inside multiplied by the scale: 20 at 5:1 gives 100 by 100, 7,5x60 at 1:1
// stays 7.5 by 60, and 50x25 at 2:1 gives 100 by 50. A round inside is captioned as a diameter, a
// rectangular one with the multiplication sign, and the number keeps the run's comma format.
TEST(SheetDrawing, TheCaptionGivesTheInsideInTheRunsFormatAndTheScale) {
  const struct {
    const char* inside;
    sizing::NumberFormat format;
    const char* caption;
    double width;
    double height;
  } cases[] = {
      {"20", kPoint, "inside diameter 20 mm, drawn at 5:1", 100, 100},
      {"7,5x60", kComma, "inside 7,5 \u00d7 60 mm, drawn at 1:1", 7.5, 60},
      {"50x25", kPoint, "inside 50 \u00d7 25 mm, drawn at 2:1", 100, 50},
  };
  for (const auto& each : cases) {
    const sizing::InsideSize inside = sizing::InsideSizeOf(each.inside, each.format);
    // A single cable that every inside here takes, so each drawing places exactly one and has no
    // words about cables left out.
    const CableToPlace cable{Real(5), 1};
    const SheetDrawing drawing = SheetDrawingOf(inside, sizing::PlaceCables(inside, {&cable, 1}),
                                                kRunDrawingSpace, each.format);
    EXPECT_EQ(drawing.caption, each.caption);
    EXPECT_EQ(drawing.PaperWidth(), each.width) << each.inside;
    EXPECT_EQ(drawing.PaperHeight(), each.height) << each.inside;
    EXPECT_EQ(drawing.placed.size(), 1u);
    EXPECT_EQ(drawing.not_placed, "");
  }
}

// Cables that find no place are counted into the NotPlacedWords text, while the placed ones are
// still drawn.
TEST(SheetDrawing, CablesWithoutAPlaceAndAnInsideTooLargeAreSaidInWords) {
  const sizing::InsideSize narrow = sizing::InsideSizeOf("100x10", kPoint);
  const std::vector<CableToPlace> cables = {{Real(12), 1}, {Real(12), 1}, {Real(6), 2}};
  const SheetDrawing drawing =
      SheetDrawingOf(narrow, sizing::PlaceCables(narrow, cables), kRunDrawingSpace, kPoint);
  EXPECT_EQ(drawing.placed.size(), 1u);
  EXPECT_EQ(drawing.not_placed, sizing::NotPlacedWords(2));

  // A round 200000 is too large even at the smallest scale. There is no scale, the caption is the
  // too-large text, nothing is placed, and the paper has no width.
  const sizing::InsideSize huge = sizing::InsideSizeOf("200000", kPoint);
  const SheetDrawing not_drawn =
      SheetDrawingOf(huge, sizing::PlaceCables(huge, cables), kRunDrawingSpace, kPoint);
  EXPECT_FALSE(not_drawn.scale);
  EXPECT_EQ(not_drawn.caption, kTooLargeToDrawText);
  EXPECT_TRUE(not_drawn.placed.empty());
  EXPECT_EQ(not_drawn.PaperWidth(), 0);
}

// A run with the drawing of the given inside and cables.
SheetRun DrawnRun(std::string id, const char* inside_text, std::vector<CableToPlace> cables) {
  // The answer and explanation are fixed, so the expected part lists differ only in the drawing's
  // parts.
  SheetRun run;
  run.id = std::move(id);
  run.mode = "cables";
  run.answer = {"Trunking size in mm square: 95.71"};
  run.explanation = {"row 1: size 2 x number 3, running total 6"};
  const sizing::InsideSize inside = sizing::InsideSizeOf(inside_text, kPoint);
  SheetDrawing drawing =
      SheetDrawingOf(inside, sizing::PlaceCables(inside, cables), kRunDrawingSpace, kPoint);
  // The verdict is set by hand after the drawing is made. DrawingTitle joins it after the run's
  // id.
  drawing.verdict = "Fits: yes, room for 841.5 mm square more cable cross-section";
  // The drawing is held through a shared pointer to const, so copies of the run share one drawing.
  // Setting it to nullptr is how a run loses its drawing below.
  run.drawing = std::make_shared<const SheetDrawing>(std::move(drawing));
  return run;
}

// Each part is flattened to "kind|text", with the caption left out, so whole part lists compare as
// vectors of strings.
std::vector<std::string> PartsShown(const SheetRun& run) {
  std::vector<std::string> shown;
  for (const SheetPart& part : SingleRunParts(run)) {
    shown.push_back(std::string(SheetPartName(part.kind)) + "|" + part.text);
  }
  return shown;
}

// The two empty fields after the mode are ones DrawnRun never sets. There are three cases: a
// drawing with no note, a drawing followed by a note for the cables left out, and an inside too
// large that gives a note but no drawing part. In every case the drawing parts sit between the
// answer and the explanation heading.
TEST(SheetDrawing, ASingleRunsDrawingStandsBetweenTheResultAndHowItCameAbout) {
  const struct {
    const char* inside;
    std::vector<CableToPlace> cables;
    std::vector<std::string> drawing_parts;
  } cases[] = {
      {"50x50", {{Real(8), 1}}, {"drawing|inside 50 \u00d7 50 mm, drawn at 2:1"}},
      {"10",
       {{Real(12), 1}, {Real(4), 2}},
       {"drawing|inside diameter 10 mm, drawn at 10:1",
        "drawing-note|" + sizing::NotPlacedWords(1)}},
      {"200000", {{Real(8), 1}}, {"drawing-note|" + std::string(kTooLargeToDrawText)}},
  };
  for (const auto& each : cases) {
    std::vector<std::string> expected = {
        "heading|Run", "field|cables",   "field|",
        "field|",      "heading|Result", "answer|Trunking size in mm square: 95.71"};
    expected.insert(expected.end(), each.drawing_parts.begin(), each.drawing_parts.end());
    expected.push_back("heading|How the result came about");
    expected.push_back("explanation|row 1: size 2 x number 3, running total 6");
    EXPECT_EQ(PartsShown(DrawnRun("", each.inside, each.cables)), expected) << each.inside;
  }
}

// Of the three runs only P1 has a drawing. That is enough for a drawings section between the
// summary and the signature. The conductor runs make DrawingsNote say that conductors are not
// drawn.
TEST(SheetDrawing, AScheduleShowsItsDrawingsAfterTheTableTitledWithIdAndVerdict) {
  Sheet sheet;
  sheet.is_schedule = true;
  SheetRun conductors;
  conductors.id = "L1";
  conductors.mode = "conductors";
  sheet.runs = {conductors, DrawnRun("P1", "50x50", {{Real(8), 1}}), conductors};
  const std::vector<SheetSection> expected = {SheetSection::kScheduleTable, SheetSection::kSummary,
                                              SheetSection::kDrawings, SheetSection::kSignature};
  EXPECT_EQ(SheetSections(sheet), expected);
  EXPECT_EQ(SheetSectionName(SheetSection::kDrawings), "drawings");
  EXPECT_EQ(DrawingTitle(sheet.runs[1]),
            "P1: Fits: yes, room for 841.5 mm square more cable cross-section");
  EXPECT_EQ(DrawingsNote(sheet), kConductorsNotDrawn);

  // Cable runs only: nothing to say about conductors. No drawing: no section.
  sheet.runs = {DrawnRun("P1", "50x50", {{Real(8), 1}})};
  EXPECT_EQ(DrawingsNote(sheet), "");
  // With its only drawing gone, the sheet has no drawings section at all.
  sheet.runs[0].drawing = nullptr;
  EXPECT_EQ(SheetSections(sheet),
            (std::vector<SheetSection>{SheetSection::kScheduleTable, SheetSection::kSummary,
                                       SheetSection::kSignature}));
}

}  // namespace
