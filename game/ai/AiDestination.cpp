#include "game/ai/AiDestination.h"

#include <algorithm>
#include <cstring>

#include "game/ai/AiMask.h"
#include "game/rules/AttackOdds.h"
#include "game/rules/ForceRatios.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Supply.h"
#include "game/rules/WrapInt.h"
#include "model/HexGeometry.h"
#include "platform/core/Round.h"

TScoredHex MoveCandidates[MoveCandidateListSize];
std::int32_t MoveCandidateCount = 0;
TScoredHex ObjectiveCandidates[ObjectiveCandidateListSize];
std::int32_t ObjectiveCandidateCount = 0;

namespace {

// The objective's range and weights.
constexpr int kCrowded = 3;                 // a hex with this many units is no move candidate
constexpr TPoint kSupplyHub{19, 15};        // the road flood that marks supplied city surroundings
constexpr int kSupplyHubSide = 1;
constexpr double kOddsTooHigh = 7.0;        // enemy cities above these odds are no objective
constexpr int kCityPerPoint = 4;            // times (points left + MaxStrength)
constexpr int kCityPerSuppliedHex = 1000;   // times (points left + MaxStrength)
constexpr int kStackPerPoint = 20;
constexpr int kStackPerRoad = 30;
constexpr int kTargetPerHex = 100;          // times (kFar - distance)
constexpr int kFar = 50;
constexpr long double kAttackOddsWeight = 10.0L;   // Posture 3 or less
constexpr long double kHoldOddsWeight = -5.0L;     // Posture above 3
constexpr long double kNoObjective = -1.0L;

// The destination's weights.
constexpr int kAttackPosture = 3;           // postures up to this attack
constexpr int kHoldPosture = 4;
constexpr std::int32_t kAttackStart = 600;
constexpr std::int32_t kHoldStart = 30000;
constexpr int kAttackPerObjectiveHex = 50;  // times (kNear - distance)
constexpr int kHoldPerObjectiveHex = 400;
constexpr int kNear = 100;
constexpr int kSameObjective = 2000;
constexpr int kOnTrunk = 10000;
constexpr double kOutnumbered = 1.5;
constexpr int kOutnumberedPenalty = 1000;
constexpr int kFrontCommanderDistance = 4;
constexpr int kLineReach = 58;
constexpr int kLineGap = 400;               // times (kLineReach - D) off the score at even D
constexpr int kLineHole = 1000;             // times (kLineReach - D) on the score at odd D

// The front direction's weights.
constexpr int kFriendDistance = 5;
constexpr int kOutOfFacing = 10;
constexpr int kFriend = 5;
constexpr int kFriendOnTarget = 15;
constexpr int kPerRayNearness = 6;          // times (kFar - DistanceToMask)

int ReachAt(int X, int Y) { return OnMapHex(X, Y) ? ReachGrid[X][Y] : -1; }

void AppendObjective(const TScoredHex& e) {
  if (ObjectiveCandidateCount < ObjectiveCandidateListSize) ObjectiveCandidates[ObjectiveCandidateCount++] = e;
}

// Points multiplied by a range factor, rounded half to even.
int Scaled(int points, long double factor) {
  return static_cast<int>(plat::Round(static_cast<long double>(points) * factor));
}

// Enemy cities next to the move candidates that the unit's side could still take.
void ListEnemyCities(TUnitRecord& u) {
  for (int c = 0; c < MoveCandidateCount; ++c)
    for (int d = 1; d <= 6; ++d) {
      int nx = MoveCandidates[c].X, ny = MoveCandidates[c].Y;
      HexNeighbour(MoveCandidates[c].X, MoveCandidates[c].Y, d, nx, ny);
      const int city = FindCityAt(nx, ny);
      if (city == -1 || Cities[city].Side == u.Side) continue;
      SetTarget(u, {nx, ny});
      if (AttackOdds({nx, ny}, PlayerSide) > kOddsTooHigh) continue;
      const std::int64_t worth = std::int64_t{ReachAt(nx, ny)} + Cities[city].MaxStrength;
      std::int32_t score = WrapAdd(0, kCityPerPoint * worth);
      for (int ring = 0; ring <= 6; ++ring) {
        int rx = nx, ry = ny;
        HexNeighbour(nx, ny, ring, rx, ry);
        if (OnMapHex(rx, ry) && SupplyGrid[rx][ry] > 0) score = WrapAdd(score, kCityPerSuppliedHex * worth);
      }
      AppendObjective({nx, ny, score, 0});
    }
}

// Enemy stacks next to the move candidates, each hex once.
void ListEnemyStacks() {
  for (int c = 0; c < MoveCandidateCount; ++c)
    for (int d = 1; d <= 6; ++d) {
      const TScoredHex& from = MoveCandidates[c];
      int nx = from.X, ny = from.Y;
      HexNeighbour(from.X, from.Y, d, nx, ny);
      if (!HexHeldAgainst(nx, ny, ComputerSide) || !IsNewObjectiveHex(FirstUnitAt(nx, ny))) continue;
      std::int32_t score = WrapAdd(0, std::int64_t{kStackPerPoint} * ReachGrid[from.X][from.Y]);
      for (int ring = 1; ring <= 6; ++ring) {
        int rx = nx, ry = ny;
        HexNeighbour(nx, ny, ring, rx, ry);
        if (OnMapHex(rx, ry)) score = WrapAdd(score, kStackPerRoad * RoadSideCount(rx, ry));
      }
      score = WrapAdd(score, kStackPerRoad * RoadSideCount(nx, ny));
      AppendObjective({nx, ny, score, 0});
    }
}

// Each entry adds the current scores of the other entries on its hex, in list order.
void MergeObjectives() {
  for (int i = 0; i < ObjectiveCandidateCount; ++i) {
    TScoredHex& e = ObjectiveCandidates[i];
    for (int k = 0; k < ObjectiveCandidateCount; ++k)
      if (k != i && ObjectiveCandidates[k].X == e.X && ObjectiveCandidates[k].Y == e.Y)
        e.Score = WrapAdd(e.Score, ObjectiveCandidates[k].Score);
  }
}

bool IsUnset(const TScoredHex& e) { return e.X == 0 && e.Y == 0 && e.Score == 0 && e.Spare == 0; }

// The last alive commander of the player's side within kFrontCommanderDistance of (X, Y) that has
// a neighbour the flood reached with points left; -1 when there is none.
int FrontCommander(int X, int Y) {
  int j = -1;
  for (int k = 1; k <= MaxUnitSlot; ++k) {
    const TUnitRecord& e = Units[k];
    if (e.OnMap == 0 || e.Side != PlayerSide || e.Superior != -1) continue;
    if (HexDistance({e.X, e.Y}, {X, Y}) > kFrontCommanderDistance) continue;
    for (int d = 1; d <= 6; ++d) {
      int nx = e.X, ny = e.Y;
      HexNeighbour(e.X, e.Y, d, nx, ny);
      if (OnMapHex(nx, ny) && ReachGrid[nx][ny] > 0) {
        j = k;
        break;
      }
    }
  }
  return j;
}

// The score less the terms of the candidate h and of E, where the unit's real points end on
// the way to h: joining a stack, closing in enemy stacks (hEncirclement, h's EncirclementScore),
// enemies next to it, in front and across a river.
std::int32_t LessTheHexTerms(std::int32_t s, TPoint h, TPoint E, int unit, int hEncirclement) {
  s = WrapSub(s, StackJoinScore(h.X, h.Y, unit));
  s = WrapSub(s, StackJoinScore(E.X, E.Y, unit));
  s = WrapSub(s, hEncirclement);
  s = WrapSub(s, EncirclementScore(E.X, E.Y, ComputerSide));
  s = WrapSub(s, AdjacentEnemyScore(h.X, h.Y, ComputerSide));
  s = WrapSub(s, AdjacentEnemyScore(E.X, E.Y, ComputerSide));
  s = WrapSub(s, FrontScore(h.X, h.Y, ComputerSide));
  s = WrapSub(s, FrontScore(E.X, E.Y, ComputerSide));
  s = WrapSub(s, RiverEdgeScore(h.X, h.Y, ComputerSide));
  return WrapSub(s, RiverEdgeScore(E.X, E.Y, ComputerSide));
}

// A copy of SectorMask.
struct TMask {
  std::uint8_t cells[MapSize][MapSize];
  void Take() { std::memcpy(cells, SectorMask, sizeof cells); }
  bool Marked(int X, int Y) const { return OnMapHex(X, Y) && cells[X][Y] != 0; }
};

}  // namespace

void ChooseObjective(int unit) {
  const TUnitsAtSnapshot unitsStayPut;
  TUnitRecord& u = Units[unit];
  ObjectiveCandidateCount = 0;
  MoveCandidateCount = 0;

  const long double factor = u.ActionPoints <= 5 ? 2.0L : u.ActionPoints <= 7 ? 1.8L : 1.3L;
  MoveRangeOwn(u.X, u.Y, Scaled(u.ActionPoints, factor), u.UnitType, 0);
  for (int X = 0; X < MapSize; ++X)
    for (int Y = 0; Y < MapSize; ++Y) {
      if (PathGrid[X][Y].empty()) continue;
      TUnitSlotList units;
      FindUnitsAt(X, Y, units);
      if (units.Count < kCrowded) MoveCandidates[MoveCandidateCount++] = {X, Y, 0, 0};
    }

  ClearSupplyGrid();
  SupplyFloodFrom(kSupplyHub.X, kSupplyHub.Y, kSupplyHubSide, SupplyTrunkRow, SupplyTrunkRange);
  ListEnemyCities(u);
  ClearSupplyGrid();
  ListEnemyStacks();

  // The strategic target; one that was never allotted (all fields 0) leads nowhere.
  if (ComputerSide == 0 && !IsUnset(u.AIObjective)) {
    TScoredHex target = u.AIObjective;
    const int distance = HexDistance({u.X, u.Y}, {target.X, target.Y});
    target.Score = WrapAdd(target.Score, std::int64_t{kTargetPerHex} * (kFar - distance));
    AppendObjective(target);
  }

  MergeObjectives();

  long double best = kNoObjective;
  TPoint result = ObjectiveHex;
  const long double oddsWeight = u.Posture <= kAttackPosture ? kAttackOddsWeight : kHoldOddsWeight;
  for (int i = 0; i < ObjectiveCandidateCount; ++i) {
    const TScoredHex& e = ObjectiveCandidates[i];
    SetTarget(u, {e.X, e.Y});
    const long double odds = AttackOdds({e.X, e.Y}, PlayerSide);
    const long double value = static_cast<long double>(e.Score) + oddsWeight * odds;
    if (value > best) {
      best = value;
      result = {e.X, e.Y};
    }
  }
  SetTarget(u, {-1, -1});

  u.ObjectiveX = result.X;
  u.ObjectiveY = result.Y;
  ResetMoveGrids();
}

bool IsNewObjectiveHex(int unit) {
  const TUnitRecord& u = Units[unit];
  for (int i = 0; i < ObjectiveCandidateCount; ++i)
    if (ObjectiveCandidates[i].X == u.X && ObjectiveCandidates[i].Y == u.Y) return false;
  return true;
}

void ChooseMoveDestination(int unit) {
  const TUnitsAtSnapshot unitsStayPut;
  TUnitRecord& u = Units[unit];
  ResetMoveGrids();
  MoveCandidateCount = 0;
  const int points = u.ActionPoints;
  const long double factor = points <= 5 ? 2.0L : points <= 7 ? 1.5L : 1.0L;
  const int MP = Scaled(points, factor);

  ClearSupplyGrid();
  CalcSupplyTrunk(ComputerSide);
  static std::int32_t trunk[MapSize][MapSize];
  std::memcpy(trunk, SupplyGrid, sizeof trunk);
  ClearSupplyGrid();

  MoveRangeOwn(u.X, u.Y, MP, u.UnitType, 0);
  for (int X = 0; X < MapSize; ++X)
    for (int Y = 0; Y < MapSize; ++Y)
      if (!PathGrid[X][Y].empty()) MoveCandidates[MoveCandidateCount++] = {X, Y, WrapSub(points, ReachGrid[X][Y]), 0};

  // Where each candidate's path ends on the unit's real points, and whether it can go there.
  static TPoint walkEnd[MoveCandidateListSize];
  static bool feasible[MoveCandidateListSize];
  for (int c = 0; c < MoveCandidateCount; ++c) {
    const TScoredHex& h = MoveCandidates[c];
    walkEnd[c] = WalkPath(u.X, u.Y, points, 0, PathGrid[h.X][h.Y]);
    feasible[c] = std::int64_t{MP} - ReachGrid[walkEnd[c].X][walkEnd[c].Y] <= points;
  }

  const TPoint objective{u.ObjectiveX, u.ObjectiveY};
  std::int32_t best = u.Posture == kHoldPosture ? kHoldStart : kAttackStart;
  bool chosen = false;
  auto offer = [&](std::int32_t score) {
    if (score < best) {
      best = score;
      chosen = true;
    }
  };

  // Postures up to kAttackPosture score the hex terms alone; kHoldPosture adds its own terms and
  // counts the hex's encirclement twice more; other postures score nothing.
  if (u.Posture <= kHoldPosture) {
    const bool holding = u.Posture == kHoldPosture;
    const int perObjectiveHex = holding ? kHoldPerObjectiveHex : kAttackPerObjectiveHex;
    // The front commander, its direction and the two rays from the objective do not depend on
    // the candidate: worked out once, at the first candidate that is scored.
    bool lineReady = false;
    int j = -1;
    static TMask line;
    for (int c = 0; c < MoveCandidateCount; ++c) {
      if (!feasible[c]) continue;
      TScoredHex& h = MoveCandidates[c];
      const TPoint E = walkEnd[c];
      std::int32_t s = h.Score;
      s = WrapSub(s, std::int64_t{perObjectiveHex} * (kNear - HexDistance({h.X, h.Y}, objective)));
      const int encirclement = EncirclementScore(h.X, h.Y, ComputerSide);
      if (holding) {
        if (h.X != u.X || h.Y != u.Y) {
          TUnitSlotList units;
          FindUnitsAt(h.X, h.Y, units);
          for (int i = 0; i < units.Count; ++i) {
            const TUnitRecord& k = Units[units.Items[i]];
            if (k.CanMove == 0 && k.ObjectiveX == u.ObjectiveX && k.ObjectiveY == u.ObjectiveY)
              s = WrapSub(s, kSameObjective);
          }
        }
        if (trunk[h.X][h.Y] > 0) s = WrapSub(s, kOnTrunk);
        if (!lineReady) {
          lineReady = true;
          j = FrontCommander(u.X, u.Y);
          if (j != -1) {
            const int a = TurnDirectionTwice(FindFrontDirection(j));
            const int b = TurnDirectionTwice(a);
            ClearMask();
            AddMaskRay(objective.X, objective.Y, b);
            AddMaskRay(objective.X, objective.Y, a);
            line.Take();
          }
          ClearMask();
        }
        if (ForceRatioNear({h.X, h.Y}, PlayerSide) > kOutnumbered) s = WrapAdd(s, kOutnumberedPenalty);
        if (j != -1 && line.Marked(h.X, h.Y)) {
          const int D = HexDistance(objective, {h.X, h.Y});
          if (D % 2 == 0) s = WrapSub(s, std::int64_t{kLineGap} * (kLineReach - D));
          else s = WrapAdd(s, std::int64_t{kLineHole} * (kLineReach - D));
        }
        s = WrapSub(s, encirclement);
      }
      s = LessTheHexTerms(s, {h.X, h.Y}, E, unit, encirclement);
      if (holding) s = WrapSub(s, encirclement);
      h.Score = s;
      offer(s);
    }
  }
  ClearSupplyGrid();

  if (u.Superior >= 0 && u.Superior <= MaxUnitSlot) {
    const TUnitRecord& superior = Units[u.Superior];
    for (int c = 0; c < MoveCandidateCount; ++c)
      if (MoveCandidates[c].X == superior.X && MoveCandidates[c].Y == superior.Y) {
        u.StayScore = MoveCandidates[c].Score;
        break;
      }
  }

  int pick = -1;
  if (chosen)
    for (int c = 0; c < MoveCandidateCount && pick == -1; ++c)
      if (feasible[c] && MoveCandidates[c].Score == best) pick = c;
  if (pick != -1) {
    const TPoint E = walkEnd[pick];
    u.ActionPointsMax = u.ActionPoints;
    u.ActionPoints = WrapSub(u.ActionPoints, std::int64_t{MP} - ReachGrid[E.X][E.Y]);
    SetUnitDestination(u, E.X, E.Y);
    u.MoveScore = MoveCandidates[pick].Score;
  } else {
    // No hex is worth the move: the unit stays where it is.
    u.Path.Assign("0");
    u.DestX = u.X;
    u.DestY = u.Y;
  }
  ResetMoveGrids();
}

TPoint WalkPath(int X, int Y, int points, int row, std::string_view path) {
  bool onRoad = false;
  for (const char digit : path) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, digit - '0', nx, ny);
    if (!OnMapHex(X, Y) || !OnMapHex(nx, ny)) break;
    const int cost = MoveCost(nx, ny, row, std::string_view(&digit, 1), onRoad);
    if (points - cost < 0) break;
    X = nx;
    Y = ny;
    points -= cost;
  }
  return {X, Y};
}

int FindFrontDirection(int enemy) {
  const TUnitsAtSnapshot unitsStayPut;
  const TUnitRecord& j = Units[enemy];
  const int jx = j.X, jy = j.Y;

  // Whether j stands outside a unit's facing sector, worked out once per unit.
  signed char outsideFacing[MaxUnitSlot + 1];
  std::memset(outsideFacing, -1, sizeof outsideFacing);

  int sum[7] = {0, -1, -1, -1, -1, -1, -1};
  for (int d = 1; d <= 6; ++d) {
    MaskSector(jx, jy, d);
    TMask sector;
    sector.Take();
    MaskRay(jx, jy, d);
    TMask ray;
    ray.Take();
    for (int X = 0; X < MapSize; ++X)
      for (int Y = 0; Y < MapSize; ++Y) {
        if (!sector.Marked(X, Y) || FirstUnitAt(X, Y) == -1) continue;
        TUnitSlotList units;
        FindUnitsAt(X, Y, units);
        int t = 0;
        for (int i = 0; i < units.Count; ++i) {
          const int k = units.Items[i];
          const TUnitRecord& friendUnit = Units[k];
          if (friendUnit.Side != PlayerSide || HexDistance({X, Y}, {jx, jy}) >= kFriendDistance) continue;
          if (outsideFacing[k] == -1) {
            MaskSector(X, Y, friendUnit.Facing);
            outsideFacing[k] = OnMapHex(jx, jy) && SectorMask[jx][jy] != 0 ? 0 : 1;
          }
          if (outsideFacing[k] == 1) t = kOutOfFacing;
          // On the ray the distance to the marked hexes is 0.
          const int w = ray.Marked(X, Y) ? kPerRayNearness * kFar : 0;
          sum[d] += t + kFriend + w;
          if (j.TargetX == X && j.TargetY == Y) sum[d] += t + kFriendOnTarget + w;
        }
      }
  }

  int best = -1;
  for (int d = 1; d <= 6; ++d) best = std::max(best, sum[d]);
  int result = j.Facing;
  for (int d = 1; d <= 6; ++d)
    if (sum[d] == best && sum[d] != -1) result = d;
  return result == 6 ? 1 : result + 1;
}
