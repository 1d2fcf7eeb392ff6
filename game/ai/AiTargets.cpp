#include "game/ai/AiTargets.h"

#include <string>

#include "game/ai/AiMask.h"
#include "game/rules/ForceRatios.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveRules.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/SelectionSort.h"
#include "game/rules/Supply.h"
#include "game/rules/WrapInt.h"
#include "model/HexGeometry.h"

TScoredHex AITargetCandidates[AITargetListSize];
std::int32_t AITargetCandidateCount = 0;
TScoredHex AITargets[AITargetListSize];
std::int32_t AITargetCount = 0;

namespace {

// Scoring weights of a candidate.
constexpr int kPerObjectiveDistance = 1000;
constexpr int kPerEnemyStrength = 100;
constexpr int kPerEnemyNearness = 1000;   // times (kFar - distance)
constexpr int kFar = 50;
constexpr int kDoublingDistance = 2;      // an enemy this close doubles the score so far
constexpr int kRiverWeight = 700;
constexpr int kFixedRiverWeight = 500;    // the fixed hex's river weight
constexpr int kPerTerrainRun = 300;       // times (kFar - ScoreTerrainRuns)
constexpr int kJunctionRoads = 3;         // road sides from which each counts
constexpr int kPerJunctionRoad = 500;
constexpr int kPerTrunkAround = 6;        // times (kFar - trunk value) per surrounding hex
constexpr int kCityDurabilityOffset = 3;
constexpr int kEnemyNearObjective = 3;    // adds the fixed candidate
constexpr int kEnemyAtObjective = 2;      // makes the fixed hex the first target
constexpr int kPerObjectiveDistanceNear = 100000;
constexpr int kPerEnemyDistanceNear = 1000000;
constexpr int kLocalRoadRow = 8;
constexpr int kLocalRoadRange = 5;
constexpr int kPerLocalRoad = 30;         // times (kLocalRoadBase - value) per surrounding hex
constexpr int kLocalRoadBase = 20;
constexpr int kFlankFloodDistance = 8;    // enemy units closer than this flood their reach
constexpr int kFlanked = 30000;
constexpr double kEnemySuperiority = 1.2;
constexpr int kSuperiorityDivisor = 1000;
constexpr std::int32_t kBehindFront = -100000;
constexpr int kBestExamined = 6;
constexpr int kBestSpacing = 4;           // the six best lie further apart than this
constexpr int kNearEnemy = 3;             // targets near enemy units: within this of one ...
constexpr int kNearEnemySpacing = 3;      // ... and further than this from every target

bool OnObjectiveSide(int x) {
  return ObjectiveHex.X < FrontLine ? x <= FrontLine : x >= FrontLine;
}

bool BehindFrontLine(int x) {
  return ObjectiveHex.X < FrontLine ? x >= FrontLine : x <= FrontLine;
}

// The candidate's own terrain and that of the hexes around it.
int OwnTerrainWeight(int terrain) {
  switch (terrain) {
    case 1: return -150;
    case 2: return 10;
    case 3: return 20;
    case 4: return 5;
    case 7: return 5;
    default: return 0;
  }
}
int SurroundingTerrainWeight(int terrain) {
  switch (terrain) {
    case 1: return -100;
    case 2: return 10;
    case 3: return 20;
    case 4: return 5;
    case 7: return 5;
    default: return 0;
  }
}

int FlagsSet(const std::int32_t (&flags)[6]) {
  int n = 0;
  for (std::int32_t f : flags) n += f >= 1;
  return n;
}

bool AlivePlayerUnit(const TUnitRecord& u) { return u.OnMap != 0 && u.Side == PlayerSide; }

// The score of a candidate (X, Y) on the map, from the trunk in SupplyGrid. enemyAlways counts the
// enemy units whatever the candidate's side of the front line.
std::int32_t ScoreCandidate(int X, int Y, bool enemyAlways, int riverWeight) {
  const TPoint hex{X, Y};
  const THexCell& cell = HexMap[X][Y];
  std::int32_t score = 0;
  score = WrapAdd(score, std::int64_t{kPerObjectiveDistance} * HexDistance(hex, ObjectiveHex));

  if (enemyAlways || OnObjectiveSide(X)) {
    for (int yy = Y - 4; yy <= Y + 4; ++yy)
      for (int xx = X - 2; xx <= X + 4; ++xx) {
        if (!OnMapHex(xx, yy)) continue;
        TUnitSlotList units;
        FindUnitsAt(xx, yy, units);
        for (int i = 0; i < units.Count; ++i) {
          const TUnitRecord& k = Units[units.Items[i]];
          if (k.Side != PlayerSide) continue;
          const int distance = HexDistance(hex, {k.X, k.Y});
          score = WrapAdd(score, std::int64_t{kPerEnemyStrength} * k.Strength);
          score = WrapAdd(score, std::int64_t{kPerEnemyNearness} * (kFar - distance));
          if (distance <= kDoublingDistance) score = WrapDouble(score);
        }
      }
  }

  score = WrapAdd(score, OwnTerrainWeight(cell.Terrain));
  score = WrapAdd(score, std::int64_t{riverWeight} * FlagsSet(cell.River));
  score = WrapAdd(score, std::int64_t{kPerTerrainRun} * (kFar - ScoreTerrainRuns(X, Y)));
  if (const int roads = RoadSideCount(X, Y); roads >= kJunctionRoads)
    score = WrapAdd(score, std::int64_t{kPerJunctionRoad} * roads);

  for (int yy = Y - 2; yy <= Y + 2; ++yy)
    for (int xx = X - 2; xx <= X + 2; ++xx) {
      if (!OnMapHex(xx, yy)) continue;
      score = WrapAdd(score, std::int64_t{kPerTrunkAround} * (kFar - std::int64_t{SupplyGrid[xx][yy]}));
      score = WrapAdd(score, SurroundingTerrainWeight(HexMap[xx][yy].Terrain));
    }

  if (const int city = FindCityAt(X, Y); city != -1 && Cities[city].Side == ComputerSide)
    score = WrapAdd(score, std::int64_t{Cities[city].Durability} - kCityDurabilityOffset);
  return score;
}

void AppendCandidate(int X, int Y, std::int32_t score) {
  if (AITargetCandidateCount >= AITargetListSize) return;
  AITargetCandidates[AITargetCandidateCount++] = {X, Y, score, 0};
}

// Every alive unit of the player's side in slots 1..140 at most `within` hexes from the hex;
// -1 when there is none, else the last.
int LastPlayerUnitWithin(TPoint hex, int within) {
  int found = -1;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (AlivePlayerUnit(u) && HexDistance({u.X, u.Y}, hex) <= within) found = i;
  }
  return found;
}

// The local road network around every candidate.
void ScoreLocalRoads() {
  for (int c = 0; c < AITargetCandidateCount; ++c) {
    TScoredHex& e = AITargetCandidates[c];
    if (HasRoad(e.X, e.Y)) SupplyFloodFrom(e.X, e.Y, ComputerSide, kLocalRoadRow, kLocalRoadRange);
    for (int yy = e.Y - 2; yy <= e.Y + 2; ++yy)
      for (int xx = e.X - 2; xx <= e.X + 2; ++xx)
        if (OnMapHex(xx, yy))
          e.Score = WrapAdd(e.Score, std::int64_t{kPerLocalRoad} * (kLocalRoadBase - std::int64_t{SupplyGrid[xx][yy]}));
    ClearSupplyGrid();
  }
}

// Candidates that enemy units close in on from two sides. Each candidate's floods start on reset
// grids and leave them reset; without candidates the grids stay as they are.
void ScoreFlanks() {
  if (AITargetCandidateCount > 0) ResetMoveGrids();
  for (int c = 0; c < AITargetCandidateCount; ++c) {
    TScoredHex& e = AITargetCandidates[c];
    for (int i = 0; i <= MaxUnitSlot; ++i) {
      const TUnitRecord& u = Units[i];
      if (!AlivePlayerUnit(u) || HexDistance({u.X, u.Y}, {e.X, e.Y}) >= kFlankFloodDistance) continue;
      FloodUnitReach(u.X, u.Y, u.ActionPoints, u.UnitType, 0);
    }
    if (IsHexFlanked(e.X, e.Y)) e.Score = WrapSub(e.Score, kFlanked);
    ResetMoveGrids();
  }
}

bool TargetHasHex(int X, int Y) {
  for (int t = 0; t < AITargetCount; ++t)
    if (AITargets[t].X == X && AITargets[t].Y == Y) return true;
  return false;
}

bool TargetWithin(int X, int Y, int within) {
  for (int t = 0; t < AITargetCount; ++t)
    if (HexDistance({AITargets[t].X, AITargets[t].Y}, {X, Y}) <= within) return true;
  return false;
}

// Makes the candidate the next target unless a target has its hex or lies within `spacing` of it,
// or it lies behind the front line.
void OfferTarget(const TScoredHex& e, int spacing) {
  if (TargetHasHex(e.X, e.Y) || TargetWithin(e.X, e.Y, spacing) || BehindFrontLine(e.X)) return;
  if (AITargetCount < AITargetListSize) AITargets[AITargetCount++] = e;
}

}  // namespace

void ScoreAITargets() {
  const TUnitsAtSnapshot unitsStayPut;
  for (TScoredHex& e : AITargetCandidates) e = {-1, -1, 0, 0};
  AITargetCandidateCount = 0;
  ResetMoveGrids();
  ClearSupplyGrid();
  CalcSupplyTrunk(0);

  for (int Y = 0; Y < MapSize; ++Y)
    for (int X = 0; X < MapSize; ++X)
      if (SupplyGrid[X][Y] > 0 && HexLinkCountNotOne(X, Y))
        AppendCandidate(X, Y, ScoreCandidate(X, Y, false, kRiverWeight));
  ClearSupplyGrid();

  // An enemy unit near the objective: the fixed hex joins the candidates, and every candidate
  // counts its distance from the objective and from that unit against it.
  const int j = LastPlayerUnitWithin(ObjectiveHex, kEnemyNearObjective);
  if (j != -1) {
    AppendCandidate(AIFixedTarget.X, AIFixedTarget.Y,
                    ScoreCandidate(AIFixedTarget.X, AIFixedTarget.Y, true, kFixedRiverWeight));
    const TPoint enemy{Units[j].X, Units[j].Y};
    for (int c = 0; c < AITargetCandidateCount; ++c) {
      TScoredHex& e = AITargetCandidates[c];
      e.Score = WrapSub(e.Score, std::int64_t{kPerObjectiveDistanceNear} * HexDistance({e.X, e.Y}, ObjectiveHex));
      e.Score = WrapSub(e.Score, std::int64_t{kPerEnemyDistanceNear} * HexDistance({e.X, e.Y}, enemy));
    }
  }

  ScoreLocalRoads();
  ScoreFlanks();
  for (int c = 0; c < AITargetCandidateCount; ++c) {
    TScoredHex& e = AITargetCandidates[c];
    if (ForceRatioNear({e.X, e.Y}, PlayerSide) > kEnemySuperiority) e.Score /= kSuperiorityDivisor;
  }
  for (int c = 0; c < AITargetCandidateCount; ++c)
    if (BehindFrontLine(AITargetCandidates[c].X)) AITargetCandidates[c].Score = kBehindFront;
  SwapSelectionSortDescendingLastOfEqual(AITargetCandidates, static_cast<std::size_t>(AITargetCandidateCount),
                                         [](const TScoredHex& e) { return e.Score; });

  AITargetCount = 0;
  if (LastPlayerUnitWithin(ObjectiveHex, kEnemyAtObjective) != -1)
    AITargets[AITargetCount++] = {AIFixedTarget.X, AIFixedTarget.Y, 0, 0};
  for (int c = 0; c < AITargetCandidateCount && c < kBestExamined; ++c)
    OfferTarget(AITargetCandidates[c], kBestSpacing);
  // Offered once for any number of enemy units near it: an offer either takes the candidate, whose
  // hex then bars it, or leaves the targets as they were.
  for (int c = 0; c < AITargetCandidateCount; ++c) {
    const TScoredHex& e = AITargetCandidates[c];
    if (LastPlayerUnitWithin({e.X, e.Y}, kNearEnemy) != -1) OfferTarget(e, kNearEnemySpacing);
  }
}

bool HexLinkCountNotOne(int X, int Y) { return RoadSideCount(X, Y) != 1; }

int ScoreTerrainRuns(int X, int Y) {
  int m = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (!OnMapHex(nx, ny)) continue;
    const int terrain = HexMap[nx][ny].Terrain;
    m += terrain == 3 || terrain == 7;
  }
  if (m == 0) return 20;
  if (m == 1) return 10;
  return 6 - m;
}

bool IsHexFlanked(int X, int Y) {
  // open[d]: the neighbour in direction d holds no unit of a side other than the computer's;
  // elements 0 and 7 stand for 6 and 1.
  bool open[7] = {};
  auto holdsNoEnemy = [X, Y](int d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    return !HexHeldAgainst(nx, ny, ComputerSide);
  };
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (!OnMapHex(nx, ny) || PathGrid[nx][ny].empty()) continue;
    for (int side : {d == 1 ? 6 : d - 1, d, d == 6 ? 1 : d + 1})
      if (holdsNoEnemy(side)) open[side] = true;
  }
  for (int d = 1; d <= 6; ++d)
    if (open[d] && open[TurnDirectionTwice(d)]) return true;
  return false;
}

void FloodUnitReach(int X, int Y, int MP, int carried, int row) {
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    const char step[1] = {static_cast<char>('0' + d)};
    FloodReach(nx, ny, std::string_view(step, 1), row, carried, d, MP);
  }
  if (!OnMapHex(X, Y)) return;
  NotReachable[X][Y] = 0;
  PathGrid[X][Y].assign(1, '0');
  ReachGrid[X][Y] = MP;
}

void FloodReach(int X, int Y, std::string_view path, int row, int carried, int e, int MP) {
  if (!OnMapHex(X, Y)) return;
  if (!(ReachGrid[X][Y] < MP)) return;
  if (const int city = FindCityAt(X, Y); city != -1 && Cities[city].Side != ActiveSide) return;
  if (ZocStopOwn(X, Y, path, row, carried, MP)) return;
  bool onRoad = false;
  const int left = MP - MoveCost(X, Y, row, path, onRoad);
  if (left < 0) return;
  if (HexMap[X][Y].Terrain == 5) return;
  ReachGrid[X][Y] = left;
  NotReachable[X][Y] = 0;
  PathGrid[X][Y].assign(path);
  const int back = e >= 1 && e <= 6 ? Opposite(e) : 0;
  std::string next(path);
  next.push_back('0');
  for (int d = 1; d <= 6; ++d) {
    if (d == back) continue;
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    next.back() = static_cast<char>('0' + d);
    FloodReach(nx, ny, next, row, carried, d, left);
  }
}
