// The lotto row simulation against a plain reference loop: six draws from an urn of 49
// with the library's uniform distribution and a comparison of all pairs with the
// winning row, one row after the other on one thread.
#include <benchmark/benchmark.h>

#include "platform/processors.h"
#include "platform/random.h"
#include "probability/lotto_rows.h"
#include "probability/row_simulation.h"

namespace {

constexpr int64_t kRowsPerRun = 1 << 24;

void ReferenceRows(benchmark::State& state) {
  platform::SeedRandom(1);
  const probability::LottoRow winning = probability::DrawLottoRow();
  probability::MatchCounts counts{};
  for (auto _ : state) {
    for (int64_t i = 0; i < kRowsPerRun; ++i)
      ++counts[probability::CountMatches(probability::DrawLottoRow(), winning)];
    benchmark::DoNotOptimize(counts);
  }
  state.SetItemsProcessed(state.iterations() * kRowsPerRun);
}
BENCHMARK(ReferenceRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void SimulatedRows(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  uint64_t seed = 1;
  for (auto _ : state) {
    probability::MatchCounts counts = probability::SimulateRows(kRowsPerRun, seed++, threads);
    benchmark::DoNotOptimize(counts);
  }
  state.SetItemsProcessed(state.iterations() * kRowsPerRun);
}
BENCHMARK(SimulatedRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply([](benchmark::internal::Benchmark* b) {
      const int cores = platform::ProcessorCount();
      for (int threads = 1; threads < cores; threads *= 2) b->Arg(threads);
      b->Arg(cores);
    });

// The whole largest run, as the lotto screen starts it.
void LargestRun(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state) {
    probability::MatchCounts counts =
        probability::SimulateRows(probability::kMostRows, seed++, platform::ProcessorCount());
    benchmark::DoNotOptimize(counts);
  }
  state.SetItemsProcessed(state.iterations() * probability::kMostRows);
}
BENCHMARK(LargestRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
