// A whole supply computation on the sample scenario (trunk, extensions and cities) for each side,
// and the trunk alone that the computer opponent traces.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "game/rules/Header.h"
#include "game/rules/Startup.h"
#include "game/rules/Supply.h"
#include "sample_scenario.h"
#include "support/GameState.h"

namespace {

void Prepare() { LoadSampleScenarioOnce("supply_bench"); }

int SuppliedHexes() {
  int n = 0;
  for (const auto& column : SupplyGrid)
    for (int v : column) n += v > 0;
  return n;
}

void BM_CalcSupply(benchmark::State& state) {
  Prepare();
  const int side = static_cast<int>(state.range(0));
  ActiveSide = side;
  for (auto _ : state) {
    CalcSupply(side);
    benchmark::DoNotOptimize(SupplyGrid[0][0]);
  }
  state.counters["supplied"] = SuppliedHexes();
}

void BM_CalcSupplyTrunk(benchmark::State& state) {
  Prepare();
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ActiveSide = side;
    CalcSupplyTrunk(side);
    benchmark::DoNotOptimize(SupplyGrid[0][0]);
  }
}

}  // namespace

BENCHMARK(BM_CalcSupply)->Arg(0)->Arg(1)->ArgName("side")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcSupplyTrunk)->Arg(0)->Arg(1)->ArgName("side")->Unit(benchmark::kMillisecond);
