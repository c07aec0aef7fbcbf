// The number conversions against their C library counterparts, each pair on the
// same mix of texts: TextToReal and strtold, RealToText and snprintf("%.15Lg"),
// TextToInteger and strtol. The C library works in the "C" locale here, reading
// and writing "." as the sizing rules do in the point format given them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/number_text_mix.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"

namespace {

using sizing::Real;

constexpr sizing::NumberFormat kPoint{'.'};

// strtold and strtol need terminated texts; the sizing readers get views of the
// same strings.
template <std::size_t size>
std::vector<std::string> Owned(const std::array<std::string_view, size>& texts) {
  return {texts.begin(), texts.end()};
}

// The values the calculator writes: the Reals the real texts stand for.
std::vector<Real> RealValues() {
  std::vector<Real> values;
  for (const std::string_view text : bench::kRealTexts) {
    values.push_back(sizing::TextToReal(text, kPoint));
  }
  return values;
}

// The same values as the C library's long double.
std::vector<long double> LongDoubleValues() {
  std::vector<long double> values;
  for (const std::string& text : Owned(bench::kRealTexts)) {
    values.push_back(std::strtold(text.c_str(), nullptr));
  }
  return values;
}

void SetItems(benchmark::State& state, std::size_t per_iteration) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(per_iteration));
}

void BM_TextToReal(benchmark::State& state) {
  const std::vector<std::string> texts = Owned(bench::kRealTexts);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(sizing::TextToReal(text, kPoint));
    }
  }
  SetItems(state, texts.size());
}
BENCHMARK(BM_TextToReal);

void BM_strtold(benchmark::State& state) {
  const std::vector<std::string> texts = Owned(bench::kRealTexts);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
  }
  SetItems(state, texts.size());
}
BENCHMARK(BM_strtold);

void BM_RealToText(benchmark::State& state) {
  const std::vector<Real> values = RealValues();
  for (auto _ : state) {
    for (const Real value : values) benchmark::DoNotOptimize(sizing::RealToText(value, kPoint));
  }
  SetItems(state, values.size());
}
BENCHMARK(BM_RealToText);

// Into a std::string, as RealToText gives its text.
void BM_snprintf_15Lg(benchmark::State& state) {
  const std::vector<long double> values = LongDoubleValues();
  for (auto _ : state) {
    for (const long double value : values) {
      char buffer[32];
      const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
      benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(length)));
    }
  }
  SetItems(state, values.size());
}
BENCHMARK(BM_snprintf_15Lg);

void BM_TextToInteger(benchmark::State& state) {
  const std::vector<std::string> texts = Owned(bench::kIntegerTexts);
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(sizing::TextToInteger(text));
  }
  SetItems(state, texts.size());
}
BENCHMARK(BM_TextToInteger);

void BM_strtol(benchmark::State& state) {
  const std::vector<std::string> texts = Owned(bench::kIntegerTexts);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(std::strtol(text.c_str(), nullptr, 10));
    }
  }
  SetItems(state, texts.size());
}
BENCHMARK(BM_strtol);

}  // namespace
