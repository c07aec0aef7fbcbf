// A cable by its outside diameter, the size forms of a cable row, the user's cable
// list and the fit check of a wireway. The expected values were worked out in exact
// rational arithmetic with the rounding points of the rules
// (tests/sizing/diameter_and_fit_cases.py prints them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/errors.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/cable_list.h"
#include "wiring_rules/cable_size.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/circle_area.h"
#include "wiring_rules/conduit.h"
#include "wiring_rules/conduit_headroom.h"
#include "wiring_rules/wireway_fit.h"

using namespace sizing;

namespace {

// A size text as typed in a cable row, and the area text it must give. The prefix "d" or "Ø" marks
// an outside diameter, and blanks after the prefix and at the end are allowed, as "d 17.02 "
// shows.
struct DiameterCase {
  const char* size_text;
  const char* area;
};

// 1 and 2.5 need the truncation: rounded they would give 0.79 and 4.91.
constexpr DiameterCase kDiameters[] = {
    {"d17.02", "227.51"}, {"Ø17.02", "227.51"}, {"d20", "314.15"},   {"d1", "0.78"},
    {"d2.5", "4.9"},      {"d0.5", "0.19"},     {"d13.5", "143.13"}, {"d18.5", "268.8"},
    {"d7.98", "50.01"},   {"d0.01", "0"},       {"d100", "7853.98"}, {"d 17.02 ", "227.51"},
};

TEST(OutsideDiameter, GivesTheAreaCutToTwoDecimals) {
  for (const DiameterCase& example : kDiameters) {
    // A bare diameter needs neither the row nor a list, so row 0 and a null list are passed.
    const CableSize size = ReadCableSize(example.size_text, 0, nullptr, kPoint);
    EXPECT_EQ(size.form, CableSizeForm::kOutsideDiameter) << example.size_text;
    EXPECT_EQ(RealToText(size.area, kPoint), example.area) << example.size_text;
  }
}

// The diameter after the prefix is read with the format's separator, and the size keeps that
// diameter as well as its area.
TEST(OutsideDiameter, ReadsTheDecimalSeparatorOfTheFormat) {
  EXPECT_EQ(RealToText(ReadCableSize("d17,02", 0, nullptr, kComma).area, kComma), "227,51");
  EXPECT_EQ(RealToText(ReadCableSize("d17,02", 0, nullptr, kComma).diameter, kComma), "17,02");
}

// A "d" size and the conduit table must give the same text for each of the table's five diameters,
// so both cut the circle's area the same way: 20 gives 314.15.
TEST(OutsideDiameter, TheConduitTableTakesTheSameSteps) {
  for (const Integer diameter : {20, 25, 32, 40, 50}) {
    EXPECT_EQ(
        RealToText(ReadCableSize("d" + std::to_string(diameter), 0, nullptr, kPoint).area, kPoint),
        RealToText(ConduitArea(diameter), kPoint));
  }
}

// Turns each of the three failure kinds into one text headed by its kind, so a case compares kind
// and message at once. A cable size failure must also carry the row it was given.
std::string FailureOf(std::string_view size_text, int row = 0, const CableList* list = nullptr) {
  try {
    const CableSize size = ReadCableSize(size_text, row, list, kPoint);
    return "no failure: " + RealToText(size.area, kPoint);
  } catch (const ECableSizeError& failure) {
    EXPECT_EQ(failure.Row(), row);
    return std::string("ECableSizeError: ") + failure.what();
  } catch (const EConvertError& failure) {
    return std::string("EConvertError: ") + failure.what();
  } catch (const EOverflow& failure) {
    return std::string("EOverflow: ") + failure.what();
  }
}

// Messages count rows from 1, so row 2 appears as "Row 3". A number after the prefix that cannot
// be read is a conversion failure quoting the whole text. A readable number not above 0, including
// -0, or no number at all, is a cable size failure.
TEST(OutsideDiameter, FailuresNameTheTextOrTheRow) {
  const std::string not_above_0 = "' must be a number of mm above 0, such as d17.02";
  const struct {
    const char* text;
    int row;
    std::string failure;
  } cases[] = {
      {"d17,02", 0, "EConvertError: 'd17,02' is not a valid floating point value"},
      {"dabc", 0, "EConvertError: 'dabc' is not a valid floating point value"},
      {"Ø", 0, "ECableSizeError: Row 1: the outside diameter in 'Ø" + not_above_0},
      {"d", 2, "ECableSizeError: Row 3: the outside diameter in 'd" + not_above_0},
      {"d0", 0, "ECableSizeError: Row 1: the outside diameter in 'd0" + not_above_0},
      {"d-0", 0, "ECableSizeError: Row 1: the outside diameter in 'd-0" + not_above_0},
      {"d-17", 4, "ECableSizeError: Row 5: the outside diameter in 'd-17" + not_above_0},
      {"d1E3000", 0, "EOverflow: Floating point overflow"},
      // Not a size form: read as an area, failing as it always has.
      {"D17", 0, "EConvertError: 'D17' is not a valid floating point value"},
      {" d17", 0, "EConvertError: ' d17' is not a valid floating point value"},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(FailureOf(example.text, example.row), example.failure) << example.text;
  }
}

// What a reader of many runs keeps must be what reading anew gives: for every form,
// on the first reading and the next, beyond the number of texts it keeps, and under
// another decimal separator; and a failure must come again, naming its row each time.
TEST(KnownDiameters, GiveWhatReadingAnewGives) {
  // One list entry lets the "@" form be read through the same reader.
  CableList list;
  ASSERT_EQ(list.Add("SWA 4 3c", "17.02", "", kPoint), "");
  KnownDiameters known;
  // The second pass reads texts already read in the first, so each area must come from what was
  // kept and still match the table.
  for (int pass = 0; pass < 2; ++pass) {
    for (const DiameterCase& example : kDiameters) {
      EXPECT_EQ(RealToText(known.AreaOf(example.size_text, 0, &list, kPoint), kPoint), example.area)
          << example.size_text;
    }
    EXPECT_EQ(RealToText(known.AreaOf("@SWA 4 3c", 0, &list, kPoint), kPoint), "227.51");
    EXPECT_EQ(RealToText(known.AreaOf("227.5", 0, &list, kPoint), kPoint), "227.5");
    // A hundred more texts, each compared field by field with a fresh ReadCableSize, on both
    // passes.
    for (int mm = 1; mm <= 300; mm += 3) {
      const std::string text = "d" + std::to_string(mm) + ".7";
      const CableSize kept = known.SizeOf(text, 0, &list, kPoint);
      const CableSize read = ReadCableSize(text, 0, &list, kPoint);
      EXPECT_TRUE(kept.area == read.area) << text;
      EXPECT_TRUE(kept.diameter == read.diameter) << text;
      EXPECT_EQ(kept.form, read.form) << text;
    }
  }
  // A failure is not kept as a result: "d0" fails on every reading, and the row it names is the
  // one passed in that call.
  for (const int row : {0, 3}) {
    try {
      known.AreaOf("d0", row, &list, kPoint);
      ADD_FAILURE() << "d0 was read";
    } catch (const ECableSizeError& failure) {
      EXPECT_EQ(failure.Row(), row);
    }
  }
  // The separator is part of what is kept: a text read under one format is refused under the
  // other, both before and after it is read there.
  EXPECT_THROW(known.AreaOf("d17.02", 0, &list, kComma), EConvertError);
  EXPECT_EQ(RealToText(known.AreaOf("d17,02", 0, &list, kComma), kComma), "227,51");
  EXPECT_THROW(known.AreaOf("d17,02", 0, &list, kPoint), EConvertError);
  EXPECT_EQ(RealToText(known.AreaOf("d17.02", 0, &list, kPoint), kPoint), "227.51");

  // Summing with the kept diameters and with forms that read anew must give the same total for
  // rows that repeat a size.
  const CableSizeForms forms{&list, &known};
  const std::vector<RowTexts> rows = {{"d17.02", "3"}, {"@SWA 4 3c", "2"}, {"d17.02", "1"}};
  const CableSizeForms anew{&list};
  EXPECT_EQ(SumCables(rows, kPoint, nullptr, &forms), SumCables(rows, kPoint, nullptr, &anew));
}

// A plain number is still read by TextToReal with the format's separator, so "4,5" under the point
// format is unreadable.
TEST(CableSize, AnAreaReadsAsItAlwaysHas) {
  const CableSize size = ReadCableSize("227.51", 0, nullptr, kPoint);
  EXPECT_EQ(size.form, CableSizeForm::kArea);
  EXPECT_EQ(size.area, TextToReal("227.51", kPoint));
  EXPECT_EQ(FailureOf("4,5"), "EConvertError: '4,5' is not a valid floating point value");
}

// Add takes a name, a diameter text, a third text and the format, and returns "" on success or the
// reason for refusing. A name may hold quotes and commas. Its 8.6 mm gives 58.08, since π × 8.6² /
// 4 ≈ 58.088 is cut to two decimals.
TEST(CableSize, AListEntryTakesItsDiameter) {
  CableList list;
  ASSERT_EQ(list.Add("SWA 4 3c", "17.02", "maker A datasheet", kPoint), "");
  ASSERT_EQ(list.Add("NYM \"3x1,5\"", "8.6", "", kPoint), "");
  const CableSize size = ReadCableSize("@SWA 4 3c", 0, &list, kPoint);
  EXPECT_EQ(size.form, CableSizeForm::kListEntry);
  EXPECT_EQ(RealToText(size.area, kPoint), "227.51");
  EXPECT_EQ(size.entry->name, "SWA 4 3c");
  EXPECT_EQ(RealToText(ReadCableSize("@NYM \"3x1,5\"", 0, &list, kPoint).area, kPoint), "58.08");
  // Found as the list tells names apart: letter case and blanks at either end do not count.
  for (const std::string_view same : {"@swa 4 3c", "@ SWA 4 3C ", "@Swa 4 3c  "}) {
    // Each spelling finds the very same entry, compared by pointer.
    EXPECT_EQ(ReadCableSize(same, 0, &list, kPoint).entry, size.entry) << same;
  }
  // Inner blanks do count: two blanks between the words find nothing, and the message quotes the
  // name after the "@" as typed.
  EXPECT_EQ(FailureOf("@SWA 4  3c", 1, &list),
            "ECableSizeError: Row 2: the cable list has no cable named 'SWA 4  3c'");
  EXPECT_EQ(FailureOf("@", 0, &list),
            "ECableSizeError: Row 1: the cable list has no cable named ''");
  // Without any list the message is different and quotes the whole size text, "@" included.
  EXPECT_EQ(FailureOf("@SWA 4 3c", 0, nullptr),
            "ECableSizeError: Row 1: no cable list is in use for the size '@SWA 4 3c'");
}

// Each refused Add returns its reason and adds nothing.
TEST(CableList, RefusesEntriesItCannotUse) {
  CableList list;
  ASSERT_EQ(list.Add("A", "10", "", kPoint), "");
  // An exact repeat gives this short message. A repeat that differs only in letter case or end
  // blanks gives a longer one that names the listed spelling.
  EXPECT_EQ(list.Add("A", "11", "", kPoint), "the name 'A' is listed twice");
  EXPECT_EQ(list.Add("", "11", "", kPoint), "the cable has no name");
  const std::string control =
      "the name holds a control character such as a line break; a name is one line of text";
  // C0, DEL and C1 (U+0085 next line, U+009F); U+00A0 and other letters are text.
  for (const std::string_view name : {"B\nC", "B\x7F", "B\xC2\x85",
                                      "\xC2\x80"
                                      "B",
                                      "B\xC2\x9F"}) {
    EXPECT_EQ(list.Add(name, "11", "", kPoint), control) << name;
  }
  // Marks that spreadsheets take for the start of a formula, also after blanks.
  EXPECT_EQ(list.Add("=HYPERLINK(\"http://x\")", "11", "", kPoint),
            "the name '=HYPERLINK(\"http://x\")' starts with '=': a name may not start with = + - "
            "or @, which spreadsheets take for a formula");
  // Leading blanks do not hide a mark: "  =B" is refused like "=B".
  for (const std::string_view name : {"+B", "-B", "@B", "  =B"}) {
    EXPECT_NE(list.Add(name, "11", "", kPoint).find("a name may not start with = + - or @"),
              std::string::npos)
        << name;
  }
  // The same name whatever its letter case and blanks at either end.
  EXPECT_EQ(list.Add("a", "11", "", kPoint),
            "the name 'a' is listed twice as 'A'; letter case and blanks at either end do not "
            "tell names apart");
  EXPECT_EQ(list.Add(" A  ", "11", "", kPoint),
            "the name ' A  ' is listed twice as 'A'; letter case and blanks at either end do not "
            "tell names apart");
  // A name of blanks alone is trimmed to nothing and refused as having no name.
  EXPECT_EQ(list.Add("   ", "11", "", kPoint), "the cable has no name");
  // A diameter that is not above 0, unreadable in the format, or empty is refused with the same
  // message.
  EXPECT_EQ(list.Add("B", "0", "", kPoint),
            "the diameter '0' of 'B' is not a number of mm above 0");
  EXPECT_EQ(list.Add("B", "-3", "", kPoint),
            "the diameter '-3' of 'B' is not a number of mm above 0");
  EXPECT_EQ(list.Add("B", "1,5", "", kPoint),
            "the diameter '1,5' of 'B' is not a number of mm above 0");
  EXPECT_EQ(list.Add("B", "", "", kPoint), "the diameter '' of 'B' is not a number of mm above 0");
  EXPECT_EQ(list.Entries().size(), 1U);
  // "B" was never added, although it was offered with each bad diameter.
  EXPECT_EQ(list.Find("B"), nullptr);
  // Inside a name, blanks and the marks are text like any other.
  for (const std::string_view name : {"A B", "B=1", "B-2",
                                      "\xC2\xA0"
                                      "C",
                                      "\xC3\xA9"}) {
    // These names are accepted, including ones with text outside ASCII and ones with blanks or
    // formula marks inside them.
    EXPECT_EQ(list.Add(name, "11", "", kPoint), "") << name;
  }
  // Find ignores letter case but not inner blanks: "a b" finds "A B", while "AB" finds nothing.
  EXPECT_NE(list.Find("a b"), nullptr);
  EXPECT_EQ(list.Find("AB"), nullptr);
}

// A form that asks for name and diameter apart can place Add's reasons beside the
// right field: NameProblem gives exactly the reasons that concern the name.
TEST(CableList, TellsNameProblemsApart) {
  CableList list;
  ASSERT_EQ(list.Add("A", "10", "", kPoint), "");
  // Each name here is refused for the name itself, and NameProblem must give the very reason Add
  // gives, whatever diameter Add is passed.
  for (const std::string_view name : {"A", "", "B\tC", "a ", "B\xC2\x85", "=B", "@B"}) {
    EXPECT_NE(list.NameProblem(name), "") << name;
    EXPECT_EQ(list.NameProblem(name), list.Add(name, "11", "", kPoint)) << name;
  }
  // A good name has no problem even where its diameter is refused, because that reason concerns
  // the diameter alone.
  EXPECT_EQ(list.NameProblem("B"), "");
  EXPECT_EQ(list.NameProblem("A 1"), "");
  EXPECT_NE(list.Add("B", "0", "", kPoint), "");
}

// A diameter is kept with "." and read again in the format then chosen.
TEST(DecimalSeparator, WritesTextsWithThePointAndBack) {
  struct Case {
    char separator;
    std::string_view typed;
    std::string_view point_form;
  };
  for (const Case& c : {Case{'.', "17.02", "17.02"}, Case{',', "17,02", "17.02"},
                        Case{',', "d 2,5", "d 2.5"}, Case{',', "1e3", "1e3"}}) {
    const NumberFormat format{c.separator};
    // WithPointSeparator puts "." in place of the format's separator and WithDecimalSeparator
    // undoes it, so the typed text must come back unchanged: "d 2,5" becomes "d 2.5" and back.
    EXPECT_EQ(sizing::WithPointSeparator(c.typed, format), c.point_form) << c.typed;
    EXPECT_EQ(sizing::WithDecimalSeparator(sizing::WithPointSeparator(c.typed, format), format),
              c.typed);
  }
}

TEST(SumCables, MixesAreasDiametersAndListEntries) {
  CableList list;
  ASSERT_EQ(list.Add("SWA 4 3c", "17.02", "", kPoint), "");
  const CableSizeForms forms{&list};
  // 227.51 × 3 + 10 × 2 + 314.15 × 1, as the running total rounds them.
  const std::vector<RowTexts> rows = {{"@SWA 4 3c", "3"}, {"10", "2"}, {"d20", "1"}};
  EXPECT_EQ(RealToText(SumCables(rows, kPoint, nullptr, &forms), kPoint), "1016.68");
  // Without the size forms (the window) a diameter is an unreadable area, as it always was.
  EXPECT_THROW(SumCables(rows, kPoint, nullptr, nullptr), EConvertError);
  try {
    // A size failure carries both its row and its place: row 1, the size field.
    SumCables(std::vector<RowTexts>{{"10", "1"}, {"d0", "1"}}, kPoint, nullptr, &forms);
    ADD_FAILURE() << "d0 was read";
  } catch (const ECableSizeError& failure) {
    EXPECT_EQ(failure.Row(), 1);
    EXPECT_EQ(failure.AtFault(), (FieldAtFault{1, RowField::kSize}));
  }
  // Rows are read in order, so the unknown name in row 1 is reported before the unreadable count
  // in row 2.
  try {
    SumCables(std::vector<RowTexts>{{"10", "1"}, {"@none", "1"}, {"d1", "x"}}, kPoint, nullptr,
              &forms);
    ADD_FAILURE() << "@none was read";
  } catch (const ECableSizeError& failure) {
    EXPECT_EQ(failure.AtFault(), (FieldAtFault{1, RowField::kSize}));
  }
  // An unreadable diameter is a conversion failure, yet it is still placed at its row's size
  // field.
  try {
    SumCables(std::vector<RowTexts>{{"10", "1"}, {"d1", "1"}, {"d1,5", "1"}}, kPoint, nullptr,
              &forms);
    ADD_FAILURE() << "d1,5 was read";
  } catch (const EConvertError& failure) {
    EXPECT_EQ(failure.AtFault(), (FieldAtFault{2, RowField::kSize}));
  }
}

// The inside size text, the total cable area given as one row, and the wireway kind. Then the
// expected texts of the minimum area, the inside area and the fill percentage, whether the cables
// fit, and the room.
struct FitCase {
  const char* inside;
  const char* total;
  int kind;
  const char* minimum;
  const char* inside_area;
  const char* fill;
  bool fits;
  const char* room;  // the shortfall as a negative number
};

// Fitting compares the minimum with the inside area, not the fill with the percentage: a total of
// 90.8 shows a fill of 40 yet does not fit, because its minimum 227 is above 226.98. The fill is
// cut toward zero, so −1.5279 becomes −1.52. Where the cables fit, the room is the area still free
// under the percentage: 2500 × 35% − 33.5 = 841.5. A shortfall is the inside area less the
// minimum: 226.98 − 227 = −0.02.
constexpr FitCase kFits[] = {
    {"50x50", "33.5", 1, "95.71", "2500", "1.34", true, "841.5"},
    // Inside area shown equal to the minimum fits; one hundredth less does not.
    {"50x50", "1000", 0, "2500", "2500", "40", true, "0"},
    {"49.9998x50", "1000", 0, "2500", "2499.99", "40", false, "-0.01"},
    {"50x50", "1000.004", 0, "2500.01", "2500", "40", false, "-0.01"},
    {"17", "90.792", 0, "226.98", "226.98", "39.99", true, "0"},
    {"17", "90.796", 0, "226.99", "226.98", "40", false, "-0.01"},
    {"17", "90.78", 0, "226.94", "226.98", "39.99", true, "0.01"},
    {"17", "90.8", 0, "227", "226.98", "40", false, "-0.02"},
    {"17", "90.83", 0, "227.07", "226.98", "40.01", false, "-0.09"},
    {"16.5", "85.5", 0, "213.75", "213.82", "39.98", true, "0.02"},
    // The inside area is rounded, not cut, where the conduit table cuts (314.15).
    {"20", "682.53", 0, "1706.32", "314.16", "217.25", false, "-1392.16"},
    {"37.5x25.4", "120", 2, "266.66", "952.5", "12.59", true, "308.62"},
    {"37.5×25.4", "120", 2, "266.66", "952.5", "12.59", true, "308.62"},
    {"25", "-7.5", 0, "-18.75", "490.87", "-1.52", true, "203.84"},
};

// Each total is read as one row with count 1 and turned into the kind's minimum before the fit.
// The minimum is asserted first, since every later text depends on it.
TEST(WirewayFit, MatchesTheWorkedCases) {
  for (const FitCase& example : kFits) {
    const double total = SumCables(std::vector<RowTexts>{{example.total, "1"}}, kPoint);
    const double minimum = WirewayArea(total, example.kind);
    ASSERT_EQ(RealToText(minimum, kPoint), example.minimum)
        << example.inside << " " << example.total;
    const WirewayFit fit =
        CheckFit(InsideSizeOf(example.inside, kPoint), total, minimum,
                 kWirewayKinds[static_cast<std::size_t>(example.kind)].fill_percentage);
    EXPECT_EQ(RealToText(fit.inside_area, kPoint), example.inside_area)
        << example.inside << " " << example.total;
    EXPECT_EQ(RealToText(fit.fill, kPoint), example.fill) << example.inside << " " << example.total;
    EXPECT_EQ(fit.fits, example.fits) << example.inside << " " << example.total;
    EXPECT_EQ(RealToText(fit.RoomOrShortfall(), kPoint), example.room)
        << example.inside << " " << example.total;
  }
}

// 50.5 × 20 = 1010 mm². The fill 100 / 1010 × 100 ≈ 9.901 is cut to 9.9, and the room is 1010 ×
// 45% − 100 = 354.5.
TEST(WirewayFit, ReadsARectangularSizeWithTheDecimalComma) {
  const double total = SumCables(std::vector<RowTexts>{{"100", "1"}}, kComma);
  const double minimum = WirewayArea(total, 2);
  const WirewayFit fit = CheckFit(InsideSizeOf("50,5x20", kComma), total, minimum, 45);
  EXPECT_EQ(RealToText(fit.inside_area, kComma), "1010");
  EXPECT_EQ(RealToText(fit.fill, kComma), "9,9");
  EXPECT_TRUE(fit.fits);
  EXPECT_EQ(RealToText(fit.room, kComma), "354,5");
}

// Refusals take three messages: no size at all, which includes a comma under the point format and
// a doubled "x"; a number not above 0; and an area that underflows to 0. An area too large is an
// overflow, not a size failure.
TEST(InsideSize, RefusesWhatIsNoSize) {
  const std::string no_size =
      "' is not a size in mm: a round wireway's inside diameter such as 17, or a rectangular "
      "one's inside width x height such as 50x50";
  const struct {
    const char* text;
    std::string message;
  } cases[] = {
      {"", "The inside size '" + no_size},
      {"abc", "The inside size 'abc" + no_size},
      {"50x", "The inside size '50x" + no_size},
      {"50,5x20", "The inside size '50,5x20" + no_size},
      {"50xx50", "The inside size '50xx50" + no_size},
      {"0", "The inside size '0' must be above 0 mm"},
      {"50x-1", "The inside size '50x-1' must be above 0 mm"},
      {"1E-3000", "The inside size '1E-3000' is too small: its area comes out as 0"},
  };
  for (const auto& example : cases) {
    try {
      InsideSizeOf(example.text, kPoint);
      ADD_FAILURE() << "no failure for " << example.text;
    } catch (const EInsideSizeError& failure) {
      EXPECT_EQ(failure.what(), example.message);
    }
  }
  EXPECT_THROW(InsideSizeOf("1E3000", kPoint), EOverflow);
}

// A form's fields for a shape chosen beforehand: a round size is one number, and a
// refusal names the number at fault, quoting the size as one text.
TEST(InsideSize, GivenByShapeNamesTheNumberAtFault) {
  // InsideArea is neither cut nor rounded, giving 226.980069221863 for 17 mm; the 226.98 of the
  // fit cases comes from CheckFit.
  EXPECT_EQ(RealToText(InsideArea(RoundInsideSizeOf("17", kPoint)), kPoint), "226.980069221863");
  EXPECT_EQ(RealToText(InsideArea(RectangularInsideSizeOf("37.5", "25.4", kPoint)), kPoint),
            "952.5");
  // The round form refuses a rectangular text with its own message. The rectangular form quotes
  // its two texts joined by "x" and judges the width before the height, so "-1" with "abc" is
  // refused for its sign. It names the whole size when only the area fails.
  const struct {
    bool round;
    const char* first;
    const char* second;
    InsideDimension at_fault;
    std::string message;
  } cases[] = {
      {true, "50x50", "", InsideDimension::kDiameter,
       "The inside size '50x50' is not a round wireway's inside diameter in mm: one number "
       "such as 17"},
      {true, "0", "", InsideDimension::kDiameter, "The inside size '0' must be above 0 mm"},
      {false, "50", "abc", InsideDimension::kHeight,
       "The inside size '50xabc' is not a size in mm: a round wireway's inside diameter such "
       "as 17, or a rectangular one's inside width x height such as 50x50"},
      {false, "-1", "abc", InsideDimension::kWidth, "The inside size '-1xabc' must be above 0 mm"},
      {false, "50x50", "20", InsideDimension::kWidth,
       "The inside size '50x50x20' is not a size in mm: a round wireway's inside diameter such "
       "as 17, or a rectangular one's inside width x height such as 50x50"},
      {false, "1E-3000", "1E-3000", InsideDimension::kWhole,
       "The inside size '1E-3000x1E-3000' is too small: its area comes out as 0"},
  };
  for (const auto& example : cases) {
    try {
      if (example.round) {
        RoundInsideSizeOf(example.first, kPoint);
      } else {
        RectangularInsideSizeOf(example.first, example.second, kPoint);
      }
      ADD_FAILURE() << "no failure for " << example.first << " " << example.second;
    } catch (const EInsideSizeError& failure) {
      EXPECT_EQ(failure.what(), example.message);
      EXPECT_EQ(failure.DimensionAtFault(), example.at_fault) << example.message;
    }
  }
}

// The steps that define it, as a reference for a sweep of values: the whole part,
// the fraction against one half, the whole part's parity on a tie.
Real NearestWholeByItsSteps(Real value) {
  // WholePart cuts toward zero, so the fraction keeps the value's sign.
  const Real whole = WholePart(value);
  const Real fraction = value - whole;
  const Real magnitude = fraction < 0 ? -fraction : fraction;
  const Real half = Real(1) / 2;
  // Parity without a remainder: 3 halves to 1.5, which is cut to 1 and doubled to 2; since 2 ≠ 3,
  // 3 is odd.
  const bool odd = !(WholePart(whole / 2) * 2 == whole);
  // Steps one away from zero: −3.5 has whole −3, is a tie, and −3 is odd, so it becomes −4, while
  // −2.5 stays −2.
  if (magnitude > half || (magnitude == half && odd)) return value < 0 ? whole - 1 : whole + 1;
  return whole;
}

// Significands with every bit pattern near the units (ties, carries through ones, the
// half alone) at exponents from below one half to beyond 2^63, both signs.
TEST(NearestWhole, AgreesWithItsStepsBitForBit) {
  // A fixed seed makes the xorshift sequence, and so any failing value, repeat on every run.
  std::uint64_t state = 0x9E3779B97F4A7C15;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int exponent = -3; exponent <= 66; ++exponent) {
    for (int i = 0; i < 400; ++i) {
      // The integer bit is always set, so every value is normalized.
      std::uint64_t significand = next() | Real::kIntegerBit;
      const int units_at = 63 - exponent;  // the bit of the units, when in the significand
      // Where the units fall inside the significand with at least one bit below them, three of
      // every four draws clear the fraction and set one of the patterns below. The fourth draw
      // keeps its random bits.
      if (units_at >= 1 && units_at <= 63 && i % 4 != 0) {
        const std::uint64_t fraction_mask = (std::uint64_t{1} << units_at) - 1;
        const std::uint64_t half = std::uint64_t{1} << (units_at - 1);
        significand &= ~fraction_mask;
        if (i % 4 == 1) significand |= half;                                    // a tie
        // Every whole bit is set, plus one half: a tie on an odd whole, so rounding up carries
        // through all the ones.
        if (i % 4 == 2) significand |= (~std::uint64_t{0} << units_at) | half;  // carries
        if (i % 4 == 3) significand |= half - 1;  // just below one half
      }
      for (const std::uint16_t sign : {0, 0x8000}) {
        const Real value = Real::FromBits(
            static_cast<std::uint16_t>(sign | (Real::kExponentBias + exponent)), significand);
        const Real nearest = NearestWhole(value);
        const Real expected = NearestWholeByItsSteps(value);
        // Results are compared as bit patterns, so a zero result with the wrong sign also fails.
        ASSERT_EQ(nearest.sign_exponent(), expected.sign_exponent()) << RealToText(value, kPoint);
        ASSERT_EQ(nearest.significand(), expected.significand()) << RealToText(value, kPoint);
      }
    }
  }
}

// Ties go to the even neighbour for both signs, and a value with no fraction, such as 1E30, comes
// back unchanged.
TEST(NearestWhole, RoundsTiesToEven) {
  const struct {
    const char* value;
    const char* nearest;
  } cases[] = {
      {"2.5", "2"},  {"3.5", "4"},   {"-2.5", "-2"}, {"-3.5", "-4"},   {"2.49", "2"},
      {"2.51", "3"}, {"0.5", "0"},   {"-0.7", "-1"}, {"1E30", "1E30"}, {"22698.0069", "22698"},
      {"1.5", "2"},  {"-7.5", "-8"}, {"0.75", "1"},  {"0.25", "0"},    {"0", "0"},
      {"1", "1"}};
  for (const auto& example : cases) {
    EXPECT_EQ(RealToText(NearestWhole(TextToReal(example.value, kPoint)), kPoint), example.nearest)
        << example.value;
  }
}

// Each case gives the diameter chosen, the largest total it takes, what is left of that total, and
// the next diameter with its largest total: 85 leaves 90 − 85 = 5, and −42 leaves 132. At 640
// there is no larger diameter, which is given as 0, and 641 chooses no diameter.
TEST(ConduitHeadroom, ComesFromTheDiameterTable) {
  const struct {
    ConductorTotal total;
    Integer diameter, largest, spare, next, next_largest;
  } cases[] = {{90, 20, 90, 0, 25, 144},   {85, 20, 90, 5, 25, 144},   {-42, 20, 90, 132, 25, 144},
               {91, 25, 144, 53, 32, 240}, {398, 40, 398, 0, 50, 640}, {640, 50, 640, 0, 0, 0}};
  for (const auto& example : cases) {
    const ConduitHeadroom headroom = ConduitHeadroomOf(example.total);
    EXPECT_EQ(headroom.diameter_mm, example.diameter) << example.total;
    EXPECT_EQ(headroom.largest_total, example.largest) << example.total;
    EXPECT_EQ(headroom.spare, example.spare) << example.total;
    EXPECT_EQ(headroom.next_diameter_mm, example.next) << example.total;
    EXPECT_EQ(headroom.next_largest_total, example.next_largest) << example.total;
  }
  EXPECT_EQ(ConduitHeadroomOf(641).diameter_mm, 0);
}

}  // namespace
