// The computer opponent's planning on the sample scenario: the strategic target list, and the
// objective and destination of every unit of the computer side, as the computer side's phase
// asks for them (each side in turn as the computer, with the points that each unit's allowance
// gives or with 15 points for every unit).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/ai/AiDestination.h"
#include "game/ai/AiTargets.h"
#include "game/rules/Header.h"
#include "game/rules/Startup.h"
#include "sample_scenario.h"
#include "support/GameState.h"

namespace {

TUnitRecord Loaded[UnitStoreSize];

void Prepare() {
  static const bool kept = [] {
    LoadSampleScenarioOnce("ai_plan_bench");
    std::memcpy(Loaded, Units, sizeof Units);
    return true;
  }();
  (void)kept;
  std::memcpy(Units, Loaded, sizeof Units);
}

// Makes `side` the computer's and gives its units their points; returns the units.
std::vector<int> ComputerUnits(int side, bool fifteen) {
  ComputerSide = side;
  PlayerSide = 1 - side;
  ActiveSide = side;
  Phase = phEnemyMove;
  std::vector<int> list;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (u.OnMap == 0 || u.Side != side) continue;
    u.ActionPoints = fifteen ? 15 : u.ActionAllowance;
    u.TargetX = u.TargetY = -1;
    list.push_back(i);
  }
  return list;
}

void BM_ScoreAITargets(benchmark::State& state) {
  Prepare();
  ComputerUnits(0, false);
  for (auto _ : state) {
    ScoreAITargets();
    benchmark::DoNotOptimize(AITargetCount);
  }
  state.counters["candidates"] = AITargetCandidateCount;
  state.counters["targets"] = AITargetCount;
}

// ChooseObjective and ChooseMoveDestination for every unit of the computer side, the units put
// back after each round.
void BM_PlanEveryComputerUnit(benchmark::State& state) {
  Prepare();
  const std::vector<int> units = ComputerUnits(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (ComputerSide == 0) {
    // The phase hands out the strategic targets first; here every unit gets the first one.
    ScoreAITargets();
    for (int i : units)
      if (AITargetCount > 0) Units[i].AIObjective = AITargets[0];
  }
  TUnitRecord start[UnitStoreSize];
  std::memcpy(start, Units, sizeof Units);
  for (auto _ : state) {
    for (int i : units) {
      ChooseObjective(i);
      ChooseMoveDestination(i);
    }
    state.PauseTiming();
    std::memcpy(Units, start, sizeof Units);
    state.ResumeTiming();
  }
  state.counters["units"] = static_cast<double>(units.size());
}

}  // namespace

BENCHMARK(BM_ScoreAITargets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanEveryComputerUnit)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"side", "fifteen"})
    ->Unit(benchmark::kMillisecond);
