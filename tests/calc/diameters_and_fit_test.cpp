// tubora-calc with cables given by outside diameter or from the user's cable list,
// the fit check against a wireway's inside size, and the conduit's headroom in the
// conductor explanation. The figures come from tests/sizing/diameter_and_fit_cases.py.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "application/sheet.h"
#include "calc/row_arguments.h"
#include "tests/calc/call_tubora_calc.h"

namespace {

// Gives each test its own temporary folder, removed after the test with everything in it.
class WithFiles : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place with a unique name and creates the folder.
    // ASSERT_NE stops the test if that fails.
    char pattern[] = "/tmp/tubora-calc-cables-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes the text in binary mode, so line ends stay as given. The temporary stream is closed,
  // and the file complete, at the end of the statement, before the path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path folder_;
};

// The second name holds a comma, so it is quoted in the file.
const std::string kList =
    "name,diameter,note\n"
    "SWA 4 3c,17.02,maker A datasheet\n"
    "\"NYM 3x1,5\",8.6,measured\n";

TEST(Diameters, AnOutsideDiameterGivesItsAreaAndSaysSo) {
  // The area of a circle 17.02 mm across is π × 8.51² ≈ 227.5146, taken to two decimals as 227.51.
  // Then 227.51 × 3 = 682.53, and 682.53 / 40 × 100 = 1706.325, truncated to 1706.32.
  const CalcAnswer answer = CallTuboraCalc({"cables", "--explain", "d17.02:3"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out,
            "row 1: outside diameter 17.02 mm, size 227.51 x number 3, running total 682.53\n"
            "cable total 682.53 / 40 (fill percentage of conduit) x 100, truncated to two "
            "decimals: 1706.32\n"
            "Conduit size in mm square: 1706.32\n");
  // The same as the area typed.
  EXPECT_EQ(CallTuboraCalc({"cables", "Ø17.02:3"}).out, CallTuboraCalc({"cables", "227.51:3"}).out);
  // With ',' as the decimal separator the diameter is read with a comma, and the answer is written
  // with one.
  const CalcAnswer comma = CallTuboraCalc({"--decimal-separator", ",", "cables", "d17,02:3"});
  EXPECT_EQ(comma.out, "Conduit size in mm square: 1706,32\n");
}

TEST(Diameters, FailuresNameTheTextOrTheRow) {
  // Without the comma option "d17,02" is no number: the error quotes the text and gives no row.
  const CalcAnswer unreadable = CallTuboraCalc({"cables", "10:1", "d17,02:3"});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err, "'d17,02' is not a valid floating point value.\n");
  // A zero or missing diameter names its row, counted from 1 among the rows given.
  const CalcAnswer zero = CallTuboraCalc({"cables", "10:1", "d0:3"});
  EXPECT_EQ(zero.status, 1);
  EXPECT_EQ(zero.err,
            "Row 2: the outside diameter in 'd0' must be a number of mm above 0, such as "
            "d17.02.\n");
  EXPECT_EQ(CallTuboraCalc({"cables", "d:3"}).err,
            "Row 1: the outside diameter in 'd' must be a number of mm above 0, such as d17.02.\n");
  // A row the sum leaves out is not read, in any form.
  EXPECT_EQ(CallTuboraCalc({"cables", "d0:", "10:1"}).status, 0);
}

TEST_F(WithFiles, ListEntriesTakeTheirDiameter) {
  const std::string list = Write("cables.csv", kList);
  // The list may be named before or after the mode. Row 3: π × 10² ≈ 314.159 becomes 314.15, so
  // areas are truncated, not rounded. The running total is 682.53 + 20 + 314.15 = 1016.68.
  const CalcAnswer answer =
      CallTuboraCalc({"--cables", list, "cables", "--explain", "@SWA 4 3c:3", "10:2", "d20:1"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out,
            "row 1: SWA 4 3c, outside diameter 17.02 mm, size 227.51 x number 3, running total "
            "682.53\n"
            "row 2: size 10 x number 2, running total 702.53\n"
            "row 3: outside diameter 20 mm, size 314.15 x number 1, running total 1016.68\n"
            "cable total 1016.68 / 40 (fill percentage of conduit) x 100, truncated to two "
            "decimals: 2541.69\n"
            "Conduit size in mm square: 2541.69\n");
  // A name is found whatever its letter case and blanks at either end, as the list tells
  // names apart.
  EXPECT_EQ(CallTuboraCalc({"cables", "--cables", list, "@ swa 4 3C :1"}).out,
            CallTuboraCalc({"cables", "--cables", list, "@SWA 4 3c:1"}).out);
  // Only blanks at either end are ignored: two blanks inside the name make it another name.
  const CalcAnswer unknown = CallTuboraCalc({"cables", "--cables", list, "@SWA 4  3c:1"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "Row 1: the cable list has no cable named 'SWA 4  3c'\n");
  // A name with no --cables list fails its row rather than the command line.
  const CalcAnswer no_list = CallTuboraCalc({"cables", "@SWA 4 3c:1"});
  EXPECT_EQ(no_list.err, "Row 1: no cable list is in use for the size '@SWA 4 3c'\n");
}

// A row is split at its last colon, since a number never holds one: a name may, and the
// sheet writes such a row so that it can be typed in again.
TEST_F(WithFiles, ANameWithAColonIsARowOfItsOwn) {
  const std::string list = Write("cables.csv", "name,diameter\nA:B,17.02\nA,8.6\n");
  // "@A:B:2" splits at its last colon into the name A:B and the number 2. The numbers: 227.51 × 2
  // = 455.02, π × 4.3² ≈ 58.088 becomes 58.08, the total is 513.1, and 513.1 / 40 × 100 = 1282.75.
  const CalcAnswer answer =
      CallTuboraCalc({"--cables", list, "cables", "--explain", "@A:B:2", "@A:1"});
  EXPECT_EQ(answer.status, 0) << answer.err;
  EXPECT_EQ(answer.out,
            "row 1: A:B, outside diameter 17.02 mm, size 227.51 x number 2, running total 455.02\n"
            "row 2: A, outside diameter 8.6 mm, size 58.08 x number 1, running total 513.1\n"
            "cable total 513.1 / 40 (fill percentage of conduit) x 100, truncated to two "
            "decimals: 1282.75\n"
            "Conduit size in mm square: 1282.75\n");

  const std::vector<sizing::RowTexts> rows = {{"@A:B", "2"}, {"@A", "1"}, {"10", ""}};
  calc::RunResult result;
  // The sheet writes each row back as size, colon, number. An empty number stays empty, as in
  // "10:".
  const calc::SheetRun run = calc::SheetRunOf({}, "cables", "conduit", rows, result);
  EXPECT_EQ(run.rows, (std::vector<std::string>{"@A:B:2", "@A:1", "10:"}));
  // CableArguments splits the written rows again, and each must give the size and number it came
  // from.
  const std::vector<sizing::RowTexts> typed_again = calc::CableArguments(run.rows);
  ASSERT_EQ(typed_again.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(typed_again[i].size, rows[i].size) << i;
    EXPECT_EQ(typed_again[i].amount, rows[i].amount) << i;
  }
  EXPECT_EQ(CallTuboraCalc({"--cables", list, "cables", "@A:B:2", "@A:1"}).out,
            CallTuboraCalc({"--cables", list, "cables", run.rows[0], run.rows[1]}).out);
}

TEST_F(WithFiles, AnUnknownNameFailsItsRunAndTheOthersGoOn) {
  const std::string list = Write("cables.csv", kList);
  // "-" makes schedule read its records from standard input. Run C's name holds a comma, so the
  // schedule quotes the field.
  const CalcAnswer answer = CallTuboraCalc({"schedule", "--cables", list, "-"},
                                           "id,mode,wireway,size,number\n"
                                           "A,cables,,@SWA 4 3c,3\n"
                                           "B,cables,,@SWA 6 3c,1\n"
                                           "C,cables,ducting,\"@NYM 3x1,5\",2\n");
  EXPECT_EQ(answer.status, 1);
  // Only B fails, and its message comes from the run. C in ducting: 58.08 × 2 = 116.16, and 116.16
  // / 35 × 100 ≈ 331.885 is truncated to 331.88.
  EXPECT_EQ(answer.out,
            "id,status,total,diameter,area,message\n"
            "A,sized,682.53,,1706.32,\n"
            "B,failed,,,,Row 1: the cable list has no cable named 'SWA 6 3c'\n"
            "C,sized,116.16,,331.88,\n");
  // One failed run makes the exit status 1, and the count goes to standard error.
  EXPECT_EQ(answer.err, "Failed runs: 1 of 3.\n");
}

TEST_F(WithFiles, ABadListIsRefusedBeforeAnyRun) {
  const std::string duplicate = Write("twice.csv", "name,diameter\nA,10\nA,11\n");
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"--cables", duplicate, "cables", "10:1"},
        std::vector<std::string>{"schedule", "--cables", duplicate, "-"},
        std::vector<std::string>{"conductors", "--cables", duplicate, "4=2"}}) {
    const CalcAnswer answer = CallTuboraCalc(command, "id,mode,wireway\nA,cables,,10,1\n");
    EXPECT_EQ(answer.status, 6);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err,
              "The cable list cannot be used, line 3: the name 'A' is listed twice, first on "
              "line 2.\n");
  }
  // "SWA " with its blank trimmed matches SWA, so it counts as a second listing.
  const std::string same = Write("same.csv", "name,diameter\nSWA,10\nB,12\n\"SWA \",11\n");
  const CalcAnswer blank = CallTuboraCalc({"--cables", same, "cables", "1:1"});
  EXPECT_EQ(blank.status, 6);
  EXPECT_EQ(blank.err,
            "The cable list cannot be used, line 4: the name 'SWA ' is listed twice, first on "
            "line 2 as 'SWA'; letter case and blanks at either end do not tell names apart.\n");
  const CalcAnswer missing =
      CallTuboraCalc({"--cables", (folder_ / "none.csv").string(), "cables", "1:1"});
  EXPECT_EQ(missing.status, 6);
  EXPECT_EQ(missing.err, "Cannot open the cable list '" + (folder_ / "none.csv").string() +
                             "': No such file or directory.\n");
  // A folder opens as a path but cannot be read, so its message differs from the one for a missing
  // file.
  const CalcAnswer folder = CallTuboraCalc({"--cables", folder_.string(), "cables", "1:1"});
  EXPECT_EQ(folder.status, 6);
  EXPECT_EQ(folder.err, "The cable list cannot be read: Is a directory.\n");
}

TEST(Fit, AddsTheFitLinesToTheAnswer) {
  // Ducting, 50 × 50: the total is 10 × 2 + 4.5 × 3 = 33.5. Then 33.5 / 35 × 100 ≈ 95.71, and the
  // fill is 33.5 / 2500 = 1.34 %. The room is 2500 × 35 % − 33.5 = 841.5.
  const CalcAnswer fits =
      CallTuboraCalc({"cables", "--wireway", "ducting", "--fit", "50x50", "10:2", "4.5:3"});
  EXPECT_EQ(fits.status, 0);
  EXPECT_EQ(fits.out,
            "Ducting size in mm square: 95.71\n"
            "Inside area in mm square: 2500\n"
            "Fill in % of the inside area: 1.34 (limit 35)\n"
            "Fits: yes, room for 841.5 mm square more cable cross-section\n");
  // An inside diameter of 17 gives π × 8.5² ≈ 226.98. The sized area 90.8 / 40 × 100 = 227 exceeds
  // it, and 227 − 226.98 is the 0.02 short, although the fill rounds to the limit.
  const CalcAnswer short_of = CallTuboraCalc({"cables", "--fit", "17", "90.8:1"});
  EXPECT_EQ(short_of.status, 0);
  EXPECT_EQ(short_of.out,
            "Conduit size in mm square: 227\n"
            "Inside area in mm square: 226.98\n"
            "Fill in % of the inside area: 40 (limit 40)\n"
            "Fits: no, short by 0.02 mm square of inside area\n");
  // The × sign also separates the two sides. 50.5 × 20 = 1010 inside, and 1010 × 45 % − 100 =
  // 354.5 of room.
  const CalcAnswer comma = CallTuboraCalc(
      {"--decimal-separator", ",", "cables", "--wireway", "trunking", "--fit", "50,5×20", "100:1"});
  EXPECT_EQ(comma.out,
            "Trunking size in mm square: 222,22\n"
            "Inside area in mm square: 1010\n"
            "Fill in % of the inside area: 9,9 (limit 45)\n"
            "Fits: yes, room for 354,5 mm square more cable cross-section\n");
  // In JSON the shortfall is a negative room.
  const CalcAnswer json = CallTuboraCalc({"cables", "--format", "json", "--fit", "17", "90.8:1"});
  EXPECT_EQ(json.out,
            "{\"mode\":\"cables\",\"wireway\":\"conduit\",\"status\":\"sized\",\"total\":\"90.8\","
            "\"area_caption\":\"Conduit size in mm square\",\"area\":\"227\",\"inside\":\"226.98\","
            "\"fill\":\"40\",\"fits\":\"no\",\"room\":\"-0.02\",\"note\":\"\"}\n");
}

// A cable wider than the way in fits nowhere, whatever the areas say; the first such
// row is named. Three cables of one size that can wedge get a note, and no verdict.
TEST(Fit, ACableThatCannotPassNeverFits) {
  // The areas give room to spare, yet row 2's 12 mm cable is taller than the inside's 10 mm. Only
  // row 2 is named, though row 3's 13 mm cable does not pass either.
  const CalcAnswer refused = CallTuboraCalc(
      {"cables", "--wireway", "trunking", "--fit", "100x10", "10:1", "d12:1", "d13:1"});
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.out,
            "Trunking size in mm square: 568.48\n"
            "Inside area in mm square: 1000\n"
            "Fill in % of the inside area: 25.58 (limit 45)\n"
            "Fits: no, row 2: a cable 12 mm across does not pass an inside 10 mm high\n");
  const CalcAnswer round = CallTuboraCalc({"cables", "--fit", "20", "d20.5:1"});
  EXPECT_NE(round.out.find("Fits: no, row 1: a cable 20.5 mm across does not pass an inside "
                           "diameter of 20 mm\n"),
            std::string::npos)
      << round.out;
  // Three 8.6 mm cables in 25 mm: 58.08 × 3 = 174.24. The inside is π × 12.5² ≈ 490.87, and 490.87
  // × 40 % − 174.24 ≈ 22.1. The ratio is 25 / 8.6 ≈ 2.91; the note leaves the verdict as yes.
  const CalcAnswer jam = CallTuboraCalc({"cables", "--fit", "25", "d8.6:3"});
  EXPECT_EQ(jam.out,
            "Conduit size in mm square: 435.6\n"
            "Inside area in mm square: 490.87\n"
            "Fill in % of the inside area: 35.49 (limit 40)\n"
            "Fits: yes, room for 22.1 mm square more cable cross-section\n"
            "note: three cables of 8.6 mm in 25 mm can jam when pulled round a bend (inside / "
            "cable 2.91)\n");
}

TEST_F(WithFiles, AnInsideSizeThatIsNoSizeIsAUsageError) {
  const std::string sheet = (folder_ / "sheet.pdf").string();
  // Each bad size is a usage error with status 2 in both modes, and the sheet mode writes no file.
  // rfind with position 0 checks only the start of the message.
  for (const char* size : {"abc", "0", "50x", "-3x4", ""}) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"cables", "--fit", size, "10:1"},
          std::vector<std::string>{"sheet", "--output", sheet, "cables", "--fit", size, "10:1"}}) {
      const CalcAnswer answer = CallTuboraCalc(command);
      EXPECT_EQ(answer.status, 2) << size << command[0];
      EXPECT_EQ(answer.out, "") << size;
      EXPECT_EQ(answer.err.rfind("--fit: The inside size '" + std::string(size) + "'", 0), 0)
          << answer.err;
      EXPECT_FALSE(std::filesystem::exists(sheet)) << size;
    }
  }
}

// Reads the whole file through its buffer, bytes unchanged.
std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A cable circle read back: its centre, its radius and the row it came from.
struct DrawnCable {
  double x, y, r;
  int row;
};

// The cables of a drawing, read back from its circles that carry a row.
std::vector<DrawnCable> CablesIn(const std::string& svg) {
  // Matches only circles whose class begins "cable tone-" and that carry data-row, with the
  // attributes in this order. The inside circle has the class "inside", so it is never counted.
  static const std::regex kCable(
      R"re(<circle class="cable tone-[0-9]+" cx="([-0-9.eE]+)" cy="([-0-9.eE]+)" r="([-0-9.eE]+)" data-row="([0-9]+)")re");
  std::vector<DrawnCable> cables;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kCable); it != std::sregex_iterator();
       ++it) {
    cables.push_back(
        {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stoi((*it)[4])});
  }
  return cables;
}

TEST_F(WithFiles, DrawWritesTheCablesLyingInTheInside) {
  const std::string path = (folder_ / "run.svg").string();
  const std::vector<std::string> run = {"cables", "--fit", "50x40", "d17.02:3", "10:2"};
  std::vector<std::string> drawn = run;
  // Puts --draw and its path after the --fit size. The run is otherwise the same, so its answer
  // can be compared.
  drawn.insert(drawn.begin() + 3, {"--draw", path});
  const CalcAnswer answer = CallTuboraCalc(drawn);
  EXPECT_EQ(answer.status, 0) << answer.err;
  EXPECT_EQ(answer.err, "");
  EXPECT_EQ(answer.out, CallTuboraCalc(run).out);  // the answer as without the drawing

  const std::string svg = Read(path);
  // The view box holds the inside, with a band above and to the left for the
  // dimensions, which are written in the run's format.
  std::smatch box;
  ASSERT_TRUE(std::regex_search(svg, box, std::regex(R"re(viewBox="(\S+) (\S+) (\S+) (\S+)")re")));
  // A negative origin leaves the band for the dimensions. The width and height reaching 50 and 40
  // cover the whole inside.
  EXPECT_LT(std::stod(box[1]), 0);
  EXPECT_LT(std::stod(box[2]), 0);
  EXPECT_GE(std::stod(box[1]) + std::stod(box[3]), 50);
  EXPECT_GE(std::stod(box[2]) + std::stod(box[4]), 40);
  EXPECT_NE(svg.find(">50 mm</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">40 mm</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect class=\"inside\" x=\"0\" y=\"0\" width=\"50\" height=\"40\""),
            std::string::npos)
      << svg;
  const std::vector<DrawnCable> cables = CablesIn(svg);
  std::map<int, int> per_row;
  for (const DrawnCable& cable : cables) {
    // The checks allow 1e-9 for the digits written into the drawing.
    ++per_row[cable.row];
    // Inside the rectangle, to the digits written.
    EXPECT_GE(cable.x - cable.r, -1e-9);
    EXPECT_LE(cable.x + cable.r, 50 + 1e-9);
    EXPECT_GE(cable.y - cable.r, -1e-9);
    EXPECT_LE(cable.y + cable.r, 40 + 1e-9);
  }
  // Row 1 gives three cables of 17.02 mm and row 2 two cables from its area.
  EXPECT_EQ(per_row, (std::map<int, int>{{1, 3}, {2, 2}})) << svg;
  // The largest lies first, in the lower left corner.
  ASSERT_FALSE(cables.empty());
  // The radius 8.51 at x = 8.51 and y = 40 − 8.51 touches the left edge and, since SVG's y grows
  // downward, the bottom edge.
  EXPECT_DOUBLE_EQ(cables[0].r, 8.51);
  EXPECT_DOUBLE_EQ(cables[0].x, 8.51);
  EXPECT_DOUBLE_EQ(cables[0].y, 40 - 8.51);

  // A round inside is one circle of its class.
  const CalcAnswer round = CallTuboraCalc({"cables", "--fit", "25", "--draw", path, "d8.6:3"});
  EXPECT_EQ(round.status, 0) << round.err;
  // The inside circle's centre and radius are both half of 25.
  EXPECT_NE(Read(path).find("<circle class=\"inside\" cx=\"12.5\" cy=\"12.5\" r=\"12.5\""),
            std::string::npos)
      << Read(path);
  EXPECT_EQ(CablesIn(Read(path)).size(), 3u);
  const CalcAnswer comma = CallTuboraCalc(
      {"cables", "--decimal-separator", ",", "--fit", "12,5", "--draw", path, "d2,5:1"});
  EXPECT_EQ(comma.status, 0) << comma.err;
  // With the comma option the dimension text uses a comma, while the SVG coordinate cx = 6.25
  // keeps a point.
  EXPECT_NE(Read(path).find(">\xC3\x98 12,5 mm</text>"), std::string::npos) << Read(path);
  EXPECT_NE(Read(path).find("<circle class=\"inside\" cx=\"6.25\""), std::string::npos);
}

TEST_F(WithFiles, DrawTellsTheCablesItCouldNotPlaceBesideTheAnswer) {
  const std::string path = (folder_ / "run.svg").string();
  // The answer still has status 0; only the drawing is short of cables.
  const CalcAnswer answer =
      CallTuboraCalc({"cables", "--fit", "100x10", "--draw", path, "10:1", "d12:2"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_NE(answer.out.find("Fits: no, row 2: a cable 12 mm across"), std::string::npos)
      << answer.out;
  EXPECT_EQ(answer.err,
            "2 cables could not be placed in the drawing; the fill rule decides whether they "
            "fit.\n");
  const std::vector<DrawnCable> cables = CablesIn(Read(path));
  // Row 1's single cable, given by area, fits the 10 mm height; both 12 mm cables of row 2 are
  // left out.
  ASSERT_EQ(cables.size(), 1u);
  EXPECT_EQ(cables[0].row, 1);
}

TEST_F(WithFiles, DrawThatCannotBeWrittenFailsAndLeavesNoFile) {
  const std::string kept = Write("kept.svg", "an earlier drawing");
  const std::filesystem::path folder = folder_ / "a folder.svg";
  std::filesystem::create_directory(folder);
  struct Case {
    std::string path;
    std::vector<std::string> rows;
    std::string told;
  };
  // In each case the answer is still printed, but status 5 reports the drawing. The missing folder
  // is not created, and the 1001 cables leave the earlier file untouched.
  const std::vector<Case> cases = {
      {(folder_ / "missing" / "run.svg").string(),
       {"10:2"},
       "Cannot write the drawing '" + (folder_ / "missing" / "run.svg").string() +
           "': No such file or directory.\n"},
      {folder.string(),
       {"10:2"},
       "Cannot write the drawing '" + folder.string() + "': Is a directory.\n"},
      // Too many cables to draw: the drawing there stays as it was.
      {kept,
       {"0.1:1001"},
       "No drawing written to '" + kept +
           "': the run has more than 1000 cables, more than a drawing takes.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command = {"cables", "--fit", "1000", "--draw", c.path};
    command.insert(command.end(), c.rows.begin(), c.rows.end());
    const CalcAnswer answer = CallTuboraCalc(command);
    EXPECT_EQ(answer.status, 5) << c.path;
    EXPECT_NE(answer.out.find("Fits: yes"), std::string::npos) << answer.out;
    EXPECT_EQ(answer.err, c.told);
  }
  EXPECT_EQ(Read(kept), "an earlier drawing");
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  // Nothing left behind beside them: no temporary file.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++entries;
  // Only kept.svg and "a folder.svg" remain in the folder.
  EXPECT_EQ(entries, 2u);
}

TEST_F(WithFiles, DrawIsRefusedWithoutAnInsideSizeAndOverTheCableList) {
  const std::string path = (folder_ / "run.svg").string();
  // A drawing needs an inside size: without one, the usage error comes before any answer and no
  // file is made.
  const CalcAnswer unchecked = CallTuboraCalc({"cables", "--draw", path, "10:2"});
  EXPECT_EQ(unchecked.status, 2);
  EXPECT_EQ(unchecked.out, "");
  EXPECT_EQ(unchecked.err.rfind("--draw needs --fit", 0), 0u) << unchecked.err;
  EXPECT_FALSE(std::filesystem::exists(path));

  const std::string list = Write("list.csv", kList);
  // Drawing over the cable list is refused with status 2, and the list keeps its bytes.
  const CalcAnswer over_list =
      CallTuboraCalc({"--cables", list, "cables", "--fit", "50", "--draw", list, "@SWA 4 3c:1"});
  EXPECT_EQ(over_list.status, 2);
  EXPECT_EQ(Read(list), kList);

  // A run that fails draws nothing and keeps its own status.
  const CalcAnswer failed = CallTuboraCalc({"cables", "--fit", "50", "--draw", path, "x:2"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A wireway may carry its inside size after a blank. Run G gives two size and number pairs in one
// record. Run E's inside size of 0 and run F's size for a conductor run both fail.
const std::string kSchedule =
    "id,mode,wireway,size,number\n"
    "A,cables,trunking 37.5x25.4,120,1\n"
    "B,cables,conduit 17,90.8,1\n"
    "C,cables,ducting,10,2\n"
    "D,conductors,,2.5,4\n"
    "E,cables,conduit 0,1,1\n"
    "F,conductors,conduit 20,2.5,4\n"
    "G,cables,trunking 100x10,d10,1,d12,1\n"
    "H,cables,conduit 25,d8.6,3\n";

TEST(Fit, ScheduleAddsTheColumnsAndMembers) {
  // E and F fail, so the exit status is 1. C names no inside size, and D is a conductor run, so
  // their fit columns stay empty.
  const CalcAnswer csv = CallTuboraCalc({"schedule", "--fit", "-"}, kSchedule);
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(
      csv.out,
      "id,status,total,diameter,area,message,inside,fill,fits,room,note\n"
      "A,sized,120,,266.66,,952.5,12.59,yes,308.62,\n"
      "B,sized,90.8,,227,,226.98,40,no,-0.02,\n"
      "C,sized,20,,57.14,,,,,,\n"
      "D,sized,56,20,314.15,,,,,,\n"
      "E,failed,,,,Line 6: The inside size '0' must be above 0 mm.,,,,,\n"
      "F,failed,,,,\"Line 7: The wireway is 'conduit 20', but conductor runs take their "
      "conduit from the table: an inside size is checked for cable runs only.\",,,,,\n"
      "G,sized,191.62,,425.82,,1000,19.16,no,258.38,row 2: a cable 12 mm across does not pass "
      "an inside 10 mm high\n"
      "H,sized,174.24,,435.6,,490.87,35.49,yes,22.1,three cables of 8.6 mm in 25 mm can "
      "jam when pulled round a bend (inside / cable 2.91)\n");
  // Counted with the runs short of inside area.
  EXPECT_EQ(csv.err.substr(0, csv.err.find('\n')), "8 runs: 2 do not fit the wireway given.");
  const CalcAnswer json = CallTuboraCalc({"schedule", "--fit", "--format", "json", "-"}, kSchedule);
  EXPECT_NE(json.out.find("{\"id\":\"A\",\"mode\":\"cables\",\"wireway\":\"trunking\","
                          "\"status\":\"sized\",\"total\":\"120\",\"area_caption\":\"Trunking size "
                          "in mm square\",\"area\":\"266.66\",\"inside\":\"952.5\",\"fill\":"
                          "\"12.59\",\"fits\":\"yes\",\"room\":\"308.62\",\"note\":\"\"}\n"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"fits\":\"no\",\"room\":\"258.38\",\"note\":\"row 2: a cable 12 mm "
                          "across does not pass an inside 10 mm high\"}\n"),
            std::string::npos)
      << json.out;
  // A run with no inside size omits the fit members from JSON altogether; it does not give them
  // empty.
  EXPECT_NE(json.out.find("{\"id\":\"C\",\"mode\":\"cables\",\"wireway\":\"ducting\","
                          "\"status\":\"sized\",\"total\":\"20\",\"area_caption\":\"Ducting size "
                          "in mm square\",\"area\":\"57.14\"}\n"),
            std::string::npos);
}

TEST(Fit, WithoutTheOptionTheOutputIsAsBefore) {
  const std::string plain =
      "id,mode,wireway,size,number\n"
      "A,cables,trunking,120,1\n"
      "B,cables,conduit,90.8,1\n";
  const std::string sized =
      "id,mode,wireway,size,number\n"
      "A,cables,trunking 37.5x25.4,120,1\n"
      "B,cables,conduit 17,90.8,1\n";
  for (const char* format : {"csv", "json", "text"}) {
    // Inside sizes in the wireway column change nothing unless --fit is given, in any format.
    EXPECT_EQ(CallTuboraCalc({"schedule", "--format", format, "-"}, sized).out,
              CallTuboraCalc({"schedule", "--format", format, "-"}, plain).out)
        << format;
  }
  // A blank with nothing after it is no inside size: the wireway is unknown, as it was.
  EXPECT_NE(CallTuboraCalc({"schedule", "-"}, "id,mode,wireway\nA,cables,conduit ,1,1\n")
                .out.find("Line 2: Unknown wireway 'conduit ': conduit, ducting or trunking."),
            std::string::npos);
}

TEST(Explain, TellsTheConduitsHeadroom) {
  const struct {
    const char* count;
    const char* line;
  } cases[] = {
      {"1=11", "a 20 mm conduit takes totals up to 90: 2 to spare; 25 mm takes up to 144"},
      {"10=3", "a 20 mm conduit takes totals up to 90: no spare; 25 mm takes up to 144"},
      {"1=80",
       "a 50 mm conduit takes totals up to 640: no spare; no conduit of the table takes "
       "more"},
  };
  // Each case checks that the headroom line comes just before the conduit diameter line of the
  // explanation.
  for (const auto& example : cases) {
    const CalcAnswer answer = CallTuboraCalc({"conductors", "--explain", example.count});
    EXPECT_NE(answer.out.find(std::string(example.line) + "\nConduit diameter in mm:"),
              std::string::npos)
        << answer.out;
  }
}

}  // namespace
