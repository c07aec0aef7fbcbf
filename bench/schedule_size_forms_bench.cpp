// A schedule of 10,000 cable runs whose sizes are outside diameters and entries of a
// cable list, each run checked against an inside size, against the same schedule
// with the areas typed and no check (the goal: within 1.5 times its time), and with
// the areas typed and the check, which tells the two costs apart.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "application/cable_list_file.h"
#include "application/schedule.h"
#include "numbers/number_format.h"

namespace {

constexpr int kRuns = 10000;
constexpr sizing::NumberFormat kPoint{'.'};

// Three rows a run, as they would be typed: the areas are those the diameters give.
std::string Schedule(bool size_forms, bool fit) {
  std::string text = "id,mode,wireway,size,number,size,number,size,number\n";
  const char* const kinds[] = {"conduit", "ducting", "trunking"};
  const char* const inside[] = {" 50", " 75x50", " 100x50"};
  for (int run = 0; run < kRuns; ++run) {
    const std::string number = std::to_string(run % 7 + 1);
    text += 'R';
    text += std::to_string(run);
    text += ",cables,";
    text += kinds[run % 3];
    if (fit) text += inside[run % 3];
    if (size_forms) {
      text += ",d17.02," + number + ",@SWA 4 3c,2,Ø8.6,3\n";
    } else {
      text += ",227.51," + number + ",227.51,2,58.08,3\n";
    }
  }
  return text;
}

const sizing::CableList& List() {
  static const calc::CableListReading reading = [] {
    std::istringstream input("name,diameter\nSWA 4 3c,17.02\nNYM 3x1.5,8.6\n");
    return calc::ReadCableList(input, kPoint);
  }();
  return reading.list;
}

void RunSchedule(benchmark::State& state, bool size_forms, bool fit) {
  const std::string text = Schedule(size_forms, fit);
  const calc::ScheduleOptions options{.format = calc::OutputFormat::kCsv,
                                      .fit = fit,
                                      .cable_list = size_forms ? &List() : nullptr,
                                      .number_format = kPoint};
  for (auto _ : state) {
    std::istringstream input(text);
    std::ostringstream output;
    const calc::ScheduleSummary summary = calc::RunSchedule(input, output, options);
    if (summary.failed_runs != 0 || summary.runs != kRuns) state.SkipWithError("a run failed");
    benchmark::DoNotOptimize(output.str().size());
  }
  state.SetItemsProcessed(state.iterations() * kRuns);
}

void PlainSizes(benchmark::State& state) { RunSchedule(state, false, false); }
void PlainSizesAndFit(benchmark::State& state) { RunSchedule(state, false, true); }
void DiametersListEntriesAndFit(benchmark::State& state) { RunSchedule(state, true, true); }

BENCHMARK(PlainSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSizesAndFit)->Unit(benchmark::kMillisecond);
BENCHMARK(DiametersListEntriesAndFit)->Unit(benchmark::kMillisecond);

}  // namespace
