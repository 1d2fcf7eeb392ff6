// The computer side's whole phase on the sample scenario, as the turn sequence starts it in turn 2:
// the side's action points rolled (the same draws every time), then RunComputerPhase with its
// moves played at once, its battles fought in full and every wait of the windows returning at
// once. For each side as the computer, with the allowances of the scenario or with every
// ActionAllowance at 15 (the editor's maximum), and with the rolled points or, the worst case,
// every unit of the side at its whole allowance. The movement floods of one phase are counted by
// their move points (the link wraps MoveRangeOwn and MoveRangeOther) and printed once per case.
// The rows named open_ground play the same on the open-ground variant of the sample
// (data/open_ground.dat: every hex without a city open ground, no rivers, every allowance 15),
// the costliest map of this kind for the computer's floods.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "game/ai/ComputerPhase.h"
#include "game/rules/Header.h"
#include "game/rules/Startup.h"
#include "game/rules/TurnSequence.h"
#include "platform/core/Random.h"
#include "sample_scenario.h"
#include "support/GameState.h"

namespace {

// Move points of every flood since the last clear.
std::map<int, int> g_floods;
bool g_counting = false;

struct TLoaded {
  THexCell map[MapSize][MapSize];
  TUnitRecord units[UnitStoreSize];
  TCityRecord cities[CityStoreSize];
  std::int32_t nextCity, victoryPoints, replacement[3];
};
TLoaded g_sample, g_openGround;

void Keep(TLoaded& loaded) {
  std::memcpy(loaded.map, HexMap, sizeof HexMap);
  std::memcpy(loaded.units, Units, sizeof Units);
  std::memcpy(loaded.cities, Cities, sizeof Cities);
  loaded.nextCity = NextCityIndex;
  loaded.victoryPoints = VictoryPoints;
  std::memcpy(loaded.replacement, ReplacementPoints, sizeof ReplacementPoints);
}

void Prepare() {
  static const bool kept = [] {
    LoadOpenGroundScenario("computer_phase_bench");
    Keep(g_openGround);
    LoadSampleScenarioOnce("computer_phase_bench", true);
    Keep(g_sample);
    return true;
  }();
  (void)kept;
}

// The state at the start of the computer's phase in turn 2 with `side` as the computer.
void StartPhase(const TLoaded& loaded, int side, bool fifteen, bool full) {
  std::memcpy(HexMap, loaded.map, sizeof HexMap);
  std::memcpy(Units, loaded.units, sizeof Units);
  std::memcpy(Cities, loaded.cities, sizeof Cities);
  NextCityIndex = loaded.nextCity;
  VictoryPoints = loaded.victoryPoints;
  std::memcpy(ReplacementPoints, loaded.replacement, sizeof ReplacementPoints);
  ComputerSide = side;
  PlayerSide = 1 - side;
  Turn = 2;
  Phase = phEnemyMove;
  ActiveSide = side;
  Closing = 0;
  if (fifteen)
    for (TUnitRecord& u : Units) u.ActionAllowance = 15;
  ClearAttackTargets();
  plat::RandSeed(20240501);
  RollActionPoints(side);
  if (full)
    for (TUnitRecord& u : Units)
      if (u.OnMap != 0 && u.Side == side) u.ActionPoints = u.TurnStartPoints = u.OwnPoints = u.ActionAllowance;
}

void RunPhases(benchmark::State& state, const char* scenario, const TLoaded& loaded, int side, bool fifteen,
               bool full) {
  for (auto _ : state) {
    state.PauseTiming();
    StartPhase(loaded, side, fifteen, full);
    g_floods.clear();
    g_counting = true;
    state.ResumeTiming();
    RunComputerPhase();
  }
  g_counting = false;
  int floods = 0, points = 0, most = 0;
  std::string histogram;
  for (const auto& [mp, n] : g_floods) {
    floods += n;
    points += mp * n;
    most = mp;
    histogram += " " + std::to_string(mp) + "x" + std::to_string(n);
  }
  state.counters["floods"] = floods;
  state.counters["flood_points"] = points;
  state.counters["most_points"] = most;
  static std::map<std::tuple<const char*, int, bool, bool>, bool> printed;
  if (!printed[{scenario, side, fifteen, full}]) {
    printed[{scenario, side, fifteen, full}] = true;
    std::fprintf(stderr, "%s, computer side %d%s%s: %d floods, move points (points x floods):%s\n", scenario, side,
                 fifteen ? ", allowance 15" : "", full ? ", whole allowance" : "", floods, histogram.c_str());
  }
}

void BM_ComputerPhase(benchmark::State& state) {
  Prepare();
  RunPhases(state, "sample", g_sample, static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
}

// Every allowance of the open-ground scenario is 15 already.
void BM_ComputerPhase_open_ground(benchmark::State& state) {
  Prepare();
  RunPhases(state, "open ground", g_openGround, static_cast<int>(state.range(0)), false, state.range(1) != 0);
}

}  // namespace

// The floods of the phase, counted on their way to the rules' own.
extern "C" void __real__Z12MoveRangeOwniiiii(int X, int Y, int MP, int carried, int row);
extern "C" void __real__Z14MoveRangeOtheriiiii(int X, int Y, int MP, int carried, int row);
extern "C" void __wrap__Z12MoveRangeOwniiiii(int X, int Y, int MP, int carried, int row) {
  if (g_counting) ++g_floods[MP];
  __real__Z12MoveRangeOwniiiii(X, Y, MP, carried, row);
}
extern "C" void __wrap__Z14MoveRangeOtheriiiii(int X, int Y, int MP, int carried, int row) {
  if (g_counting) ++g_floods[MP];
  __real__Z14MoveRangeOtheriiiii(X, Y, MP, carried, row);
}

BENCHMARK(BM_ComputerPhase)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"computer_side", "fifteen", "full"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputerPhase_open_ground)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"computer_side", "full"})
    ->Unit(benchmark::kMillisecond);
