#include "game/rules/Supply.h"

#include <string>

#include "game/rules/StartRoutines.h"
#include "game/rules/GameUi.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveRules.h"
#include "game/rules/WrapInt.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"

namespace {

// The probe price into an enemy's hex at and above which that enemy exerts no zone of control on
// supply.
constexpr int kSupplyZocProbeLimit = 40;

int SideOrOne(int side) { return side == 0 ? 0 : 1; }

// The recursion of SupplyFlood; path holds the path to (X, Y) and is as it was on return.
void Flood(int X, int Y, std::string& path, int side, int row, int e, int range) {
  if (!OnMapHex(X, Y)) return;
  if (!(SupplyGrid[X][Y] < range)) return;
  if (HexHeldAgainst(X, Y, side)) return;
  const int city = FindCityAt(X, Y);
  if (city != -1 && Cities[city].Side != side) return;
  if (SupplyZocBlocked(X, Y, path, row, range)) return;
  bool onRoad = false;
  const int left = range - MoveCost(X, Y, row, path, onRoad);
  if (left < 0) return;
  SupplyGrid[X][Y] = left;
  PathGrid[X][Y] = path;
  const int back = e >= 1 && e <= 6 ? Opposite(e) : 0;
  for (int d = 1; d <= 6; ++d) {
    if (d == back) continue;
    int NX = X, NY = Y;
    HexNeighbour(X, Y, d, NX, NY);
    path.push_back(static_cast<char>('0' + d));
    Flood(NX, NY, path, side, row, d, left);
    path.pop_back();
  }
}

// The six floods out of a start hex on the map.
void FloodOut(int X, int Y, int side, int row, int range) {
  std::string path;
  path.reserve(64);
  for (int d = 1; d <= 6; ++d) {
    int NX = X, NY = Y;
    HexNeighbour(X, Y, d, NX, NY);
    path.assign(1, static_cast<char>('0' + d));
    Flood(NX, NY, path, side, row, d, range);
  }
}

void SetStart(int X, int Y, int value) {
  SupplyGrid[X][Y] = value;
  PathGrid[X][Y].assign(1, '0');
}

}  // namespace

void ClearSupplyGrid() {
  for (auto& column : SupplyGrid)
    for (std::int32_t& value : column) value = -1;
}

bool EnemyZoneProbe(int X, int Y, int side, int priceLimit) {
  for (int i = 1; i <= 6; ++i) {
    int NX = X, NY = Y;
    HexNeighbour(X, Y, i, NX, NY);
    if (!OnMapHex(NX, NY)) continue;
    const int there = FirstUnitAt(NX, NY);
    if (there == -1 || Units[there].Side == side) continue;
    bool onRoad = false;
    const char probe[1] = {static_cast<char>('0' + i)};
    if (MoveCost(NX, NY, ZocProbeRow, std::string_view(probe, 1), onRoad) < priceLimit) return true;
  }
  return false;
}

bool SupplyZocBlocked(int X, int Y, std::string_view /*path*/, int /*row*/, int /*range*/) {
  return EnemyZoneProbe(X, Y, ActiveSide, kSupplyZocProbeLimit) && FirstUnitAt(X, Y) == -1;
}

void SupplyFlood(int X, int Y, std::string_view path, int side, int row, int e, int range) {
  const TUnitsAtSnapshot unitsStayPut;
  std::string buffer(path);
  Flood(X, Y, buffer, side, row, e, range);
}

void SupplyFloodSide(int X, int Y, std::string_view path, int side, int row, int e, int range) {
  SupplyFlood(X, Y, path, side, row, e, range);
}

void SupplyFloodFrom(int X, int Y, int side, int row, int range) {
  if (!OnMapHex(X, Y)) return;
  const TUnitsAtSnapshot unitsStayPut;
  FloodOut(X, Y, side, row, range);
  SetStart(X, Y, range);
}

void SupplyFloodFromSide(int X, int Y, int side, int row, int range) {
  if (!OnMapHex(X, Y)) return;
  const TUnitsAtSnapshot unitsStayPut;
  FloodOut(X, Y, side, row, range);
  SetStart(X, Y, range - UnitTypeTable[row].TerrainCosts[HexMap[X][Y].Terrain]);
}

void CalcSupply(int side) {
  side = SideOrOne(side);
  const TUnitsAtSnapshot unitsStayPut;
  ClearSupplyGrid();
  const TPoint source = SupplySource[side];
  SupplyFloodFrom(source.X, source.Y, side, SupplyTrunkRow, SupplyTrunkRange);
  // The scan reads the grid that its own extensions change: a road hex that an earlier extension
  // reached starts one of its own when the scan gets to it.
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      if (SupplyGrid[x][y] > 0 && HasRoad(x, y))
        SupplyFloodFrom(x, y, side, SupplyExtensionRow, SupplyExtensionRange);
      if (HexMap[x][y].Terrain >= 8) SupplyGrid[x][y] = 1;
    }
  // An extension found later in the scan can lower a city hex that the scan has already passed;
  // a city hex is always in supply.
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      if (HexMap[x][y].Terrain >= 8 && SupplyGrid[x][y] < 1) SupplyGrid[x][y] = 1;
}

void CalcSupplyTrunk(int side) {
  side = SideOrOne(side);
  ClearSupplyGrid();
  if (side == 0) ActiveSide = 0;
  const TPoint source = SupplySource[side];
  SupplyFloodFromSide(source.X, source.Y, side, SupplyTrunkRow, SupplyTrunkRange);
}

void ApplySupplyAttrition(int side) {
  side = SideOrOne(side);
  CalcSupply(side);
  const std::int32_t loss = side == 0 ? OutOfSupplyLoss : 3;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (u.OnMap == 0 || u.Side != side) continue;
    if (OnMapHex(u.X, u.Y) && SupplyGrid[u.X][u.Y] > 0) {
      u.Supplied = 1;
      continue;
    }
    u.Supplied = 0;
    u.Steps = WrapSub(u.Steps, loss);  // wraps as the stored counts do, whatever the loss
    if (u.Steps > 0) {
      RecomputeStrength(u);
      continue;
    }
    u.OnMap = 0;
    GameUi().AskConfirm(SJ("補給切れ除去"), UnitLabel(u) + SJ("が") + "\r" + SJ("補給切れにより全滅します。"));
    StartRoutines().CheckCommanderKilled(i);
  }
  ClearSupplyGrid();
  ResetMoveGrids();
}
