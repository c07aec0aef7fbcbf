// Placing the cables of a run in its wireway's cross-section: the time for runs of
// 10 to 200 cables at 40 % fill in a rectangular and a round inside, the time to
// write the drawing of 60 placed cables as SVG, and, as
// counters, how many random runs at 40 % and 45 % fill are drawn whole (every
// cable placed). Measure in a Release build.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/wireway_fit.h"

namespace {

using sizing::CableToPlace;
using sizing::InsideShape;
using sizing::InsideSize;
using sizing::Real;

// Outside diameters of common cables in tenths of a mm, five rows.
constexpr int kDiameters[] = {65, 86, 102, 135, 170};

double Area(int tenths) { return M_PI * tenths * tenths / 400; }

// An inside of the given shape whose area is the cables' area / fill: a rectangle
// twice as wide as high, or a circle; its sizes to a tenth of a mm.
InsideSize InsideFor(double cable_area, double fill, bool round) {
  const double area = cable_area / fill;
  if (round) {
    const int d = static_cast<int>(std::ceil(std::sqrt(area * 4 / M_PI) * 10));
    return {InsideShape::kRound, Real(d) / 10, {}, {}};
  }
  const int h = static_cast<int>(std::ceil(std::sqrt(area / 2) * 10));
  return {InsideShape::kRectangular, {}, Real(2 * h) / 10, Real(h) / 10};
}

struct Run {
  std::vector<CableToPlace> cables;
  InsideSize inside;
};

// `count` cables of the five sizes in turn, at 40 % fill.
Run RunOf(int count, bool round) {
  Run run;
  double area = 0;
  for (int i = 0; i < count; ++i) {
    const int row = i % 5;
    run.cables.push_back({Real(kDiameters[row]) / 10, row + 1});
    area += Area(kDiameters[row]);
  }
  run.inside = InsideFor(area, 0.40, round);
  return run;
}

void PlaceRun(benchmark::State& state, bool round) {
  const auto [cables, inside] = RunOf(static_cast<int>(state.range(0)), round);
  std::size_t placed = 0;
  for (auto _ : state) {
    const sizing::CablePlacement placement = sizing::PlaceCables(inside, cables);
    placed = placement.placed.size();
    benchmark::DoNotOptimize(placement.placed.data());
  }
  state.counters["placed"] = static_cast<double>(placed);
}

void BM_PlaceCablesRectangular(benchmark::State& state) { PlaceRun(state, false); }
void BM_PlaceCablesRound(benchmark::State& state) { PlaceRun(state, true); }
BENCHMARK(BM_PlaceCablesRectangular)
    ->Arg(10)
    ->Arg(50)
    ->Arg(60)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceCablesRound)->Arg(10)->Arg(50)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_DrawingSvg(benchmark::State& state) {
  const auto [cables, inside] = RunOf(60, state.range(0) != 0);
  const sizing::CablePlacement placement = sizing::PlaceCables(inside, cables);
  for (auto _ : state) {
    const std::string svg = sizing::CableDrawingSvg(inside, placement.placed);
    benchmark::DoNotOptimize(svg.data());
  }
}
BENCHMARK(BM_DrawingSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 500 random runs of 1 to 60 cables from one to five rows of random sizes, half
// of them round; the share drawn whole at the fill percentage given.
void BM_RunsDrawnWhole(benchmark::State& state) {
  const double fill = static_cast<double>(state.range(0)) / 100;
  int whole = 0;
  const int runs = 500;
  for (auto _ : state) {
    std::mt19937_64 random(20261217);
    whole = 0;
    for (int run = 0; run < runs; ++run) {
      const int rows = 1 + static_cast<int>(random() % 5);
      std::vector<int> sizes;
      for (int row = 0; row < rows; ++row) sizes.push_back(40 + static_cast<int>(random() % 260));
      const int count = 1 + static_cast<int>(random() % 60);
      std::vector<CableToPlace> cables;
      double area = 0;
      for (int i = 0; i < count; ++i) {
        const int row = static_cast<int>(random() % static_cast<unsigned>(rows));
        cables.push_back({Real(sizes[row]) / 10, row + 1});
        area += Area(sizes[row]);
      }
      const InsideSize inside = InsideFor(area, fill, run % 2 == 0);
      if (sizing::PlaceCables(inside, cables).not_placed.empty()) ++whole;
    }
  }
  state.counters["drawn_whole_percent"] = 100.0 * whole / runs;
}
BENCHMARK(BM_RunsDrawnWhole)->Arg(40)->Arg(45)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
