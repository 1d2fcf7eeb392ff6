#include "game/rules/ForceRatios.h"

#include <algorithm>
#include <cstdint>

#include "game/rules/AttackOdds.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "model/HexGeometry.h"
#include "platform/core/Round.h"

namespace {

// Own units count within this many hexes of the point.
constexpr int OwnRadius = 2;
// The movement class whose step costs tell which terrain closes a hex side (the supply probe).
constexpr int ClosingCostClass = 8;
// A step dearer than this cannot be taken.
constexpr int ImpassableCost = 20;

// A river runs along the side of hex `from` that faces its neighbour `to`.
bool RiverFacing(TPoint from, TPoint to) {
  for (int d = 1; d <= 6; ++d) {
    int nx = from.X, ny = from.Y;
    HexNeighbour(from.X, from.Y, d, nx, ny);
    if (nx == to.X && ny == to.Y) return HexMap[from.X][from.Y].River[d - 1] == 1;
  }
  return false;
}

double ForceRatio(TPoint P, int S, int enemyRadius) {
  std::int64_t D = 0, A = 0;
  std::int32_t maxD = 0, maxA = 0;
  long double fort = 1.0L;
  long double riverMul = 1.5L;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap == 0) continue;
    const TPoint at{u.X, u.Y};
    const int distance = HexDistance(at, P);
    if (u.Side != S) {
      if (distance > enemyRadius) continue;
      D += CountedStrength(u);
      if (u.Superior == -1) maxD = std::max(maxD, u.CombatModifier);
      if (u.Fortified != 0) fort = 1.2L;
    } else {
      if (distance > OwnRadius) continue;
      A += CountedStrength(u);
      if (u.Superior == -1) maxA = std::max(maxA, u.CombatModifier);
      // One own unit next to P with no river in between is enough to lose the river's factor.
      if (distance == 1 && !RiverFacing(at, P)) riverMul = 1.0L;
    }
  }
  const int city = FindCityAt(P.X, P.Y);
  if (city != -1) D += Cities[city].Strength;

  // The terrain factor is held in double precision; every other factor stays extended.
  const double tm =
      city != -1 ? 1.0
                 : static_cast<double>((100 + TerrainTable[HexMap[P.X][P.Y].Terrain].DefenceBonus) / 100.0L);
  const std::int64_t D1 = plat::Round(
      (static_cast<long double>(tm) + AirSupportFactor + riverMul - 2) * static_cast<long double>(D));

  const long double leader = static_cast<long double>(maxA - maxD + 10) / 10;
  const std::int64_t A1 = plat::Round(static_cast<long double>(A) * leader);
  const std::int64_t D2 = plat::Round(static_cast<long double>(D1) * leader);
  const std::int64_t D3 = plat::Round(static_cast<long double>(D2) * fort);

  if (D3 == 0) return A1 == 0 ? 0.0 : static_cast<double>(A1);
  return static_cast<double>(static_cast<long double>(A1) / static_cast<long double>(D3));
}

}  // namespace

double ForceRatioAround(TPoint P, int S) { return ForceRatio(P, S, 4); }

double ForceRatioNear(TPoint P, int S) { return ForceRatio(P, S, 2); }

int EncirclementScore(int X, int Y, int S) {
  const std::int32_t* closingCost = UnitTypeTable[ClosingCostClass].TerrainCosts;
  int score = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (!HexHeldAgainst(nx, ny, S)) continue;
    bool closed[8] = {};  // sides 1..6, with 0 and 7 standing for 6 and 1
    for (int j = 1; j <= 6; ++j) {
      int mx = nx, my = ny;
      HexNeighbour(nx, ny, j, mx, my);
      if (!OnMapHex(mx, my)) {  // the map's edge closes that side
        closed[j] = true;
        continue;
      }
      if ((mx == X && my == Y) || HexHeldBy(mx, my, S)) closed[j - 1] = closed[j] = closed[j + 1] = true;
      if (closingCost[HexMap[mx][my].Terrain] > ImpassableCost) closed[j] = true;
    }
    closed[6] = closed[6] || closed[0];
    closed[1] = closed[1] || closed[7];
    if (std::all_of(closed + 1, closed + 7, [](bool c) { return c; })) score += 7;
  }
  return score;
}

int AdjacentEnemyScore(int X, int Y, int S) {
  int n = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (HexHeldAgainst(nx, ny, S)) ++n;
  }
  return n > 0 ? 10 - 2 * n : 0;
}

int FrontScore(int X, int Y, int S) {
  // Weight of an enemy by direction 1..6: side 1 faces north-east, side 0 south-west.
  static constexpr int kSide1[7] = {0, 20, 5, 0, 0, 0, 5};
  static constexpr int kOther[7] = {0, 0, 0, 5, 20, 5, 0};
  const int* weight = S == 1 ? kSide1 : kOther;
  int score = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (HexHeldAgainst(nx, ny, S)) score += weight[d];
  }
  return score;
}

int RiverEdgeScore(int X, int Y, int /*side*/) {
  int score = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (!HexHeldAgainst(nx, ny, ComputerSide)) continue;
    score += HexMap[X][Y].River[d - 1] == 1 ? -3 : 3;
  }
  return score;
}

int StackJoinScore(int X, int Y, int u) {
  if (Phase == phAttack) return 0;
  TUnitSlotList list;
  FindUnitsAt(X, Y, list);
  const TUnitRecord& joiner = Units[u];
  if (list.Count == 0 || Units[list.Items[0]].Side != joiner.Side) return 0;
  int score = 0;
  for (int i = 0; i < list.Count; ++i) {
    const TUnitRecord& k = Units[list.Items[i]];
    if (joiner.Rank < k.Rank && joiner.Leadership > k.Leadership && k.SubordinateCount - 1 < k.Leadership)
      score += 10;
  }
  return score;
}

bool IsMostlyShaken(int u) {
  const TUnitRecord& unit = Units[u];
  int confused = IsInOrder(unit) ? 0 : 1;
  ForEachSubordinate(unit, [&confused](int s) {
    if (!IsInOrder(Units[s])) ++confused;
  });
  const int n = unit.SubordinateCount;
  return n > 0 ? confused > n / 2 : confused > 0;
}

bool NoFortifiedCommanderAt(int X, int Y) {
  TUnitSlotList list;
  FindCommandersAt(X, Y, list);
  for (int i = 0; i < list.Count; ++i) {
    const TUnitRecord& c = Units[list.Items[i]];
    if (c.Side == ComputerSide && c.Fortified != 0) return false;
  }
  return true;
}
