// Where the cables lie in a wireway's cross-section: small cases placed by hand
// (equal cables side by side, in the groove between two, above one another), and
// random runs up to the fill limit checked against the placement's own rule and
// against a brute search over a fine grid, which finds any lower place the
// placement missed and any place for a cable it left out.
#include "wiring_rules/cable_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "wiring_rules/wireway_fit.h"

using namespace sizing;

namespace {

struct Expected {
  int row;
  const char* x;
  const char* y;
};

struct PlacementCase {
  const char* inside;
  std::vector<CableToPlace> cables;
  std::vector<Expected> placed;
  std::vector<int> not_placed;  // rows
};

// 5√3 = 8.66025403784439, √50 = 7.07106781186548.
TEST(PlaceCables, SmallCasesWorkedOutByHand) {
  const PlacementCase cases[] = {
      // One cable: at the bottom of a round inside, in the lower left corner of a
      // rectangular one.
      {"20", {{10, 1}}, {{1, "10", "15"}}, {}},
      {"50x30", {{10, 1}}, {{1, "5", "25"}}, {}},
      // Three side by side on the floor, exactly as wide as the inside.
      {"30x20",
       {{10, 1}, {10, 2}, {10, 3}},
       {{1, "5", "15"}, {2, "15", "15"}, {3, "25", "15"}},
       {}},
      // Each half the inside diameter: the second can only go on top of the first.
      {"20", {{10, 1}, {10, 2}}, {{1, "10", "15"}, {2, "10", "5"}}, {}},
      // The second beside the first in a round inside, left and right as low: left.
      {"30", {{10, 1}, {10, 2}}, {{1, "15", "25"}, {2, "6.33974596215561", "20"}}, {}},
      // The third in the groove between two (25 − 5√3), the fourth against the left
      // wall on the third (25 − 10√3).
      {"20x30",
       {{10, 1}, {10, 2}, {10, 3}, {10, 4}},
       {{1, "5", "25"},
        {2, "15", "25"},
        {3, "10", "16.3397459621556"},
        {4, "5", "7.67949192431123"}},
       {}},
      // No room for the fourth and fifth.
      {"20x20",
       {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}},
       {{1, "5", "15"}, {2, "15", "15"}, {3, "10", "6.33974596215561"}},
       {4, 5}},
      // The largest first; the smaller one on the floor beside it (5 + √50).
      {"40x20", {{5, 1}, {10, 2}}, {{2, "5", "15"}, {1, "12.0710678118655", "17.5"}}, {}},
      // Equal cables in row order, however they are given.
      {"40x20", {{10, 2}, {10, 1}}, {{1, "5", "15"}, {2, "15", "15"}}, {}},
      // Wider than the inside; exactly as wide.
      {"100x10", {{12, 1}}, {}, {1}},
      {"20", {{20.5, 1}}, {}, {1}},
      {"20", {{20, 1}}, {{1, "10", "10"}}, {}},
      {"10x100", {{10, 1}}, {{1, "5", "95"}}, {}},
  };
  for (const PlacementCase& example : cases) {
    const InsideSize inside = InsideSizeOf(example.inside, kPoint);
    const CablePlacement placement = PlaceCables(inside, example.cables);
    ASSERT_EQ(placement.placed.size(), example.placed.size()) << example.inside;
    for (std::size_t i = 0; i < example.placed.size(); ++i) {
      const PlacedCable& cable = placement.placed[i];
      EXPECT_EQ(cable.row, example.placed[i].row) << example.inside << " #" << i;
      EXPECT_EQ(RealToText(cable.x, kPoint), example.placed[i].x) << example.inside << " #" << i;
      EXPECT_EQ(RealToText(cable.y, kPoint), example.placed[i].y) << example.inside << " #" << i;
    }
    std::vector<int> not_placed;
    for (const CableToPlace& cable : placement.not_placed) not_placed.push_back(cable.row);
    EXPECT_EQ(not_placed, example.not_placed) << example.inside;
    EXPECT_TRUE(PlacementHolds(inside, placement.placed)) << example.inside;
  }
}

// Twelve cables of 4.7 mm in 12.2 mm across: the seventh has two places at one
// height, which the rounding of their steps puts two units of the last bit apart;
// the left one takes it.
TEST(PlaceCables, PlacesAsLowAsEachOtherGoLeftFirst) {
  const InsideSize inside = InsideSizeOf("12.2x30", kPoint);
  const std::vector<CableToPlace> cables(12, CableToPlace{TextToReal("4.7", kPoint), 1});
  const CablePlacement placement = PlaceCables(inside, cables);
  ASSERT_EQ(placement.placed.size(), 12u);
  const PlacedCable& seventh = placement.placed[6];
  const PlacedCable& eighth = placement.placed[7];
  EXPECT_EQ(RealToText(seventh.x, kPoint), "5.15");
  EXPECT_EQ(RealToText(eighth.x, kPoint), "9.85");
  EXPECT_EQ(RealToText(seventh.y, kPoint), RealToText(eighth.y, kPoint));
}

TEST(PlacementHolds, RefusesOverlapsAndCablesOutside) {
  const InsideSize box = InsideSizeOf("30x20", kPoint);
  const InsideSize round = InsideSizeOf("20", kPoint);
  const Real a_little = Real(1) / 1000000;
  const struct {
    const InsideSize& inside;
    std::vector<PlacedCable> placed;
    bool holds;
  } cases[] = {
      {box, {{5, 15, 5, 1}, {15, 15, 5, 2}}, true},
      {box, {{5, 15, 5, 1}, {15 - a_little, 15, 5, 2}}, false},
      {box, {{5 - a_little, 15, 5, 1}}, false},
      {box, {{25 + a_little, 15, 5, 1}}, false},
      {box, {{5, 15 + a_little, 5, 1}}, false},
      {box, {{5, 5 - a_little, 5, 1}}, false},
      {round, {{10, 15, 5, 1}}, true},
      {round, {{10, 15 + a_little, 5, 1}}, false},
      {round, {{10 + a_little, 15, 5, 1}}, false},
      {round, {{10, 10, 10.5, 1}}, false},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(PlacementHolds(example.inside, example.placed), example.holds);
  }
}

TEST(NotPlacedWords, CountTheCables) {
  EXPECT_EQ(NotPlacedWords(1),
            "1 cable could not be placed in the drawing; the fill rule decides whether it fits");
  EXPECT_EQ(NotPlacedWords(2),
            "2 cables could not be placed in the drawing; the fill rule decides whether they fit");
}

// A random run: a round or rectangular inside and cables of 1 to 40 mm, typed to a
// tenth of a mm, in up to five rows, up to a fill of the inside's area.
struct RandomRun {
  InsideSize inside;
  std::vector<CableToPlace> cables;
};

RandomRun MakeRun(std::mt19937_64& random, int most_cables, int most_fill_percent) {
  auto within = [&random](int low, int high) {
    return low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
  };
  RandomRun run;
  double area = 0;
  if (random() % 2 == 0) {
    const int d = within(150, 1100);
    run.inside = {InsideShape::kRound, Real(d) / 10, {}, {}};
    area = M_PI * d * d / 400;
  } else {
    const int w = within(100, 2000);
    const int h = within(100, 1000);
    run.inside = {InsideShape::kRectangular, {}, Real(w) / 10, Real(h) / 10};
    area = w * h / 100.0;
  }
  const int count = within(1, most_cables);
  const double fill = within(5, most_fill_percent) / 100.0 * area;
  const int rows = within(1, 5);
  std::vector<int> sizes;
  for (int row = 0; row < rows; ++row) sizes.push_back(within(10, 400));
  double taken = 0;
  for (int i = 0; i < count; ++i) {
    const int row = within(0, rows - 1);
    const double d = sizes[row] / 10.0;
    if (taken + M_PI * d * d / 4 > fill) break;
    taken += M_PI * d * d / 4;
    run.cables.push_back({Real(sizes[row]) / 10, row + 1});
  }
  std::stable_sort(run.cables.begin(), run.cables.end(),
                   [](const CableToPlace& a, const CableToPlace& b) { return a.row < b.row; });
  return run;
}

double D(Real value) { return static_cast<double>(value); }

struct Box {
  bool round;
  double width;
  double height;
};

Box BoxOf(const InsideSize& inside) {
  if (inside.shape == InsideShape::kRound) {
    return {true, D(inside.diameter), D(inside.diameter)};
  }
  return {false, D(inside.width), D(inside.height)};
}

// Whether a centre is clear of the inside's edge and the cables by at least
// `margin` mm, in doubles.
bool ClearInDoubles(const Box& box, double x, double y, double radius,
                    const std::vector<PlacedCable>& others, double margin) {
  if (box.round) {
    const double c = box.width / 2;
    if (std::hypot(x - c, y - c) > c - radius - margin) return false;
  } else if (x < radius + margin || x > box.width - radius - margin || y < radius + margin ||
             y > box.height - radius - margin) {
    return false;
  }
  for (const PlacedCable& other : others) {
    if (std::hypot(x - D(other.x), y - D(other.y)) < radius + D(other.radius) + margin) {
      return false;
    }
  }
  return true;
}

// The lowest centre on a grid of n × n points that is clear by `margin`; -1 when
// there is none.
double LowestOnGrid(const Box& box, double radius, const std::vector<PlacedCable>& others, int n,
                    double margin) {
  double lowest = -1;
  for (int j = n; j >= 0 && lowest < 0; --j) {
    const double y = box.height * j / n;
    for (int i = 0; i <= n; ++i) {
      if (ClearInDoubles(box, box.width * i / n, y, radius, others, margin)) {
        lowest = y;
        break;
      }
    }
  }
  return lowest;
}

TEST(PlaceCables, RandomRunsLieInsideWithoutOverlap) {
  std::mt19937_64 random(20261217);
  for (int run_number = 0; run_number < 2000; ++run_number) {
    const RandomRun run = MakeRun(random, 60, 45);
    const CablePlacement placement = PlaceCables(run.inside, run.cables);
    ASSERT_TRUE(PlacementHolds(run.inside, placement.placed)) << "run " << run_number;
    // Every cable once, placed or not.
    ASSERT_EQ(placement.placed.size() + placement.not_placed.size(), run.cables.size());
    std::vector<std::pair<int, double>> given, got;
    for (const CableToPlace& cable : run.cables) given.push_back({cable.row, D(cable.diameter)});
    for (const PlacedCable& cable : placement.placed) {
      got.push_back({cable.row, 2 * D(cable.radius)});
    }
    for (const CableToPlace& cable : placement.not_placed) {
      got.push_back({cable.row, D(cable.diameter)});
    }
    std::sort(given.begin(), given.end());
    std::sort(got.begin(), got.end());
    ASSERT_EQ(given, got) << "run " << run_number;
    // The same in doubles, with room for their coarser rounding only.
    const Box box = BoxOf(run.inside);
    const double slack = -1e-9 * std::max(box.width, box.height);
    std::vector<PlacedCable> before;
    for (const PlacedCable& cable : placement.placed) {
      ASSERT_TRUE(ClearInDoubles(box, D(cable.x), D(cable.y), D(cable.radius), before, slack))
          << "run " << run_number << ", row " << cable.row;
      before.push_back(cable);
    }
  }
}

// Each cable, in the order the placement takes them, against the cables placed
// before it: no clear grid point lies visibly lower than where it went, and a
// cable left out has no clear grid point at all.
TEST(PlaceCables, NoLowerPlaceIsMissedAndNoneLeftOutThatFits) {
  std::mt19937_64 random(42);
  const int n = 240;
  int left_out = 0;
  for (int run_number = 0; run_number < 60; ++run_number) {
    const RandomRun run = MakeRun(random, 8, 75);
    const CablePlacement placement = PlaceCables(run.inside, run.cables);
    const Box box = BoxOf(run.inside);
    const double margin = 1e-9 * std::max(box.width, box.height);
    const double step = std::max(box.width, box.height) / n;

    std::vector<CableToPlace> order = run.cables;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return a.diameter > b.diameter || (a.diameter == b.diameter && a.row < b.row);
    });
    std::vector<PlacedCable> before;
    std::size_t next_placed = 0;
    for (const CableToPlace& cable : order) {
      const double radius = D(cable.diameter) / 2;
      const double grid = LowestOnGrid(box, radius, before, n, margin);
      // An equal cable after one left out finds the same cables in place: left out too.
      const bool placed = next_placed < placement.placed.size() &&
                          placement.placed[next_placed].row == cable.row &&
                          placement.placed[next_placed].radius * 2 == cable.diameter;
      if (placed) {
        const PlacedCable& got = placement.placed[next_placed++];
        EXPECT_GE(D(got.y), grid - 1e-9) << "run " << run_number << ", row " << cable.row;
        before.push_back(got);
      } else {
        ++left_out;
        EXPECT_LT(grid, 0) << "run " << run_number << ", row " << cable.row << " fits at y " << grid
                           << " (grid step " << step << ")";
      }
    }
  }
  EXPECT_GT(left_out, 0) << "the runs are too easy to leave a cable out";
}

}  // namespace
