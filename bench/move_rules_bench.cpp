// The range flood of the game beside the literal recursion, on open ground and from units of the
// sample scenario (or, while no scenario file is at hand, a hand-made map of the same kind).
#include <benchmark/benchmark.h>

#include <random>
#include <tuple>
#include <vector>

#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Startup.h"
#include "move_reference.h"
#include "support/SampleScenario.h"
#include "support/GameState.h"

namespace {

// A map of the scenario's kind: plains with rough ground, mountains, sea, rivers, a road net,
// cities and two armies facing each other.
void HandMadeMap() {
  testsupport::ResetOpenGround();
  std::mt19937 rng(2024);
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(rng); };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      int t = 1;
      if (x + y < 6) t = 7;
      else if (chance(0.15)) t = 2;
      else if (chance(0.07)) t = 3;
      else if (chance(0.03)) t = 4;
      HexMap[x][y].Terrain = t;
    }
  for (int y = 0; y < 30; ++y) {  // a river down the middle
    const int x = 14 + (y % 4 == 0 ? 1 : 0);
    HexMap[x][y].River[1] = 1;
    int nx = x, ny = y;
    HexNeighbour(x, y, 2, nx, ny);
    HexMap[nx][ny].River[4] = 1;
  }
  for (int x = 0; x + 1 < 30; ++x) {  // two east-west roads
    for (int y : {8, 20}) {
      HexMap[x][y].Road[1] = 1;
      HexMap[x + 1][y].Road[4] = 1;
    }
  }
  for (auto [x, y, side] : {std::tuple{4, 8, 0}, {10, 20, 0}, {22, 8, 1}, {26, 20, 1}, {16, 14, 1}})
    testsupport::AddCity(x, y, side, 8 + side);
  for (int i = 1; i <= 40; ++i) {
    TUnitRecord& u = Units[i];
    u.OnMap = 1;
    u.Side = static_cast<std::uint8_t>(i % 2);
    u.X = static_cast<std::uint8_t>(u.Side == 0 ? pick(2, 11) : pick(18, 27));
    u.Y = static_cast<std::uint8_t>(pick(2, 27));
  }
}

// The sample scenario on the tables of the open-ground set-up.
bool SampleScenario() {
  testsupport::ResetOpenGround();
  return testsupport::LoadSampleScenario();
}

struct Start {
  int x, y, side;
};

// A few units spread over the map, of both sides.
std::vector<Start> SampleStarts() {
  std::vector<Start> starts;
  for (int i = 1; i <= MaxUnitSlot && starts.size() < 6; i += 7)
    if (Units[i].OnMap && Units[i].X < 30 && Units[i].Y < 30)
      starts.push_back({Units[i].X, Units[i].Y, Units[i].Side});
  return starts;
}

bool PrepareSample() {
  static bool fromFile = SampleScenario();
  if (!fromFile) HandMadeMap();
  return fromFile;
}

void BM_OpenGround(benchmark::State& state) {
  testsupport::ResetOpenGround();
  const int mp = static_cast<int>(state.range(0));
  for (auto _ : state) {
    MoveRangeOwn(15, 15, mp, 0, 0);
    benchmark::DoNotOptimize(ReachGrid[15][16]);
  }
}

void BM_OpenGroundReference(benchmark::State& state) {
  testsupport::ResetOpenGround();
  const int mp = static_cast<int>(state.range(0));
  moveref::ResetCallCount();
  for (auto _ : state) {
    moveref::MoveRangeOwn(15, 15, mp, 0, 0);
    benchmark::DoNotOptimize(ReachGrid[15][16]);
  }
  state.counters["calls"] =
      benchmark::Counter(static_cast<double>(moveref::CallCount) / state.iterations());
}

template <bool Reference>
void BM_SampleUnits(benchmark::State& state) {
  const bool fromFile = PrepareSample();
  state.SetLabel(fromFile ? "sample scenario" : "hand-made map");
  const std::vector<Start> starts = SampleStarts();
  for (auto _ : state)
    for (const Start& s : starts) {
      ActiveSide = s.side;
      if (Reference) moveref::MoveRangeOwn(s.x, s.y, 13, 0, 0);
      else MoveRangeOwn(s.x, s.y, 13, 0, 0);
      benchmark::DoNotOptimize(ReachGrid[s.x][s.y]);
    }
  state.counters["units"] = static_cast<double>(starts.size());
}

}  // namespace

BENCHMARK(BM_OpenGround)->Arg(10)->Arg(13)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGroundReference)->Arg(10)->Arg(13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGroundReference)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleUnits<false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleUnits<true>)->Unit(benchmark::kMillisecond);
