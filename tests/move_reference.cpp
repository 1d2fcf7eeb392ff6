/*
 * Works out which hexes a unit can reach with its movement points, by plain depth-first recursion
 * over the 30 by 30 map. The public range functions check the start, clear the global grids
 * (except the adding one), then let Range start a flood from each neighbour and, in the port
 * variants, open up the port hexes. Results are left in NotReachable, PathGrid and ReachGrid, so a
 * later call overwrites or extends them. A path is a string of direction digits, and its last
 * digit tells the cost functions which hex the unit came from. The own flag chooses between moving
 * the active side and moving its opponents.
 */
#include "move_reference.h"

#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveRules.h"

namespace moveref {

// Counts each entry into Flood, including those that return at once. Nothing here sets it back to
// 0.
std::int64_t CallCount = 0;

namespace {

void ResetGrids() {
  for (int x = 0; x <= 29; ++x)
    for (int y = 0; y <= 29; ++y) {
      NotReachable[x][y] = 1;
      PathGrid[x][y] = "";
      // -1 lies below every possible remainder, so a hex can still be entered for the first time
      // by a path with 0 points.
      ReachGrid[x][y] = -1;
    }
}

// The last character of the path as a direction, 0 for none.
int LastDigit(const std::string& path) {
  if (path.empty()) return 0;
  char c = path[path.size() - 1];
  // The path "0" of a starting hex falls through to 0 and so counts as having no last step.
  if (c >= '1' && c <= '6') return c - '0';
  return 0;
}

// The opposite direction. Anything outside 1 to 6 gives 0, which matches no direction in Flood's
// loop.
int Back(int d) {
  switch (d) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 6;
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
  }
  return 0;
}

bool InMap(int x, int y) { return x >= 0 && x <= 29 && y >= 0 && y <= 29; }

// True if the unit must end its move on (X, Y) because an enemy unit or city lies next to it. In
// that case the hex has also been recorded, unless it already held as many points.
bool ZocStop(int X, int Y, const std::string& path, int row, int MP, bool own) {
  bool flag = false;
  int c = MoveCost(X, Y, row, path, flag);
  // Must follow MoveCost, which sets flag when the step runs along a road; the river extra is then
  // left out. Otherwise it comes on top of the river point that MoveCost may already have added.
  c = c + RiverCrossingExtra(X, Y, row, path, flag);
  // False means only that there is no stop here. Flood then does its own cost check, without the
  // extra.
  if (MP - c < 0) return false;
  for (int i = 1; i <= 6; ++i) {
    int NX = 0, NY = 0;
    HexNeighbour(X, Y, i, NX, NY);
    if (!InMap(NX, NY)) continue;
    bool enemy = false;
    int city = FindCityAt(NX, NY);
    if (city != -1) {
      if (own && Cities[city].Side != ActiveSide) enemy = true;
      if (!own && Cities[city].Side == ActiveSide) enemy = true;
    }
    TUnitSlotList list;
    FindUnitsAt(NX, NY, list);
    for (int k = 0; k < list.Count; ++k) {
      int side = Units[list.Items[k]].Side;
      if (own && side != ActiveSide) enemy = true;
      if (!own && side == ActiveSide) enemy = true;
    }
    if (!enemy) continue;
    bool probeFlag = false;
    std::string probePath = std::to_string(i);
    // The one-digit path makes (X, Y) the hex of origin. An enemy counts only if a type of row 8
    // could cross to its hex for less than 20, whichever type is moving.
    if (MoveCost(NX, NY, 8, probePath, probeFlag) < 20) {
      // The move stops even when the grid already holds an equal or better value; only the
      // recording is skipped.
      if (ReachGrid[X][Y] >= MP - c) return true;
      NotReachable[X][Y] = 0;
      PathGrid[X][Y] = path;
      ReachGrid[X][Y] = MP - c;
      return true;
    }
  }
  return false;
}

void Flood(int X, int Y, std::string path, int row, int carried, int e, int MP, bool own) {
  ++CallCount;
  if (X < 0 || X > 29 || Y < 0 || Y > 29) return;
  // MP is what the unit holds before paying for this hex, while the grid holds what is left after
  // paying. A hex stored with 3 points is therefore tried again by a path arriving with 4.
  if (!(ReachGrid[X][Y] < MP)) return;
  TUnitSlotList list;
  FindUnitsAt(X, Y, list);
  if (list.Count > 0) {
    int side = Units[list.Items[0]].Side;
    if (own && side != ActiveSide) return;
    if (!own && side == ActiveSide) return;
  }
  int city = FindCityAt(X, Y);
  if (city != -1) {
    if (own && Cities[city].Side != ActiveSide) return;
    if (!own && Cities[city].Side == ActiveSide) return;
  }
  if (own) {
    // ZocStopOwn takes the points by reference, so it gets a copy and the cost below is still
    // taken from the original MP.
    int mp = MP;
    if (ZocStopOwn(X, Y, path, row, carried, mp)) return;
  } else {
    if (ZocStopOther(X, Y, path, row, carried, MP)) return;
  }
  bool flag = false;
  int c = MoveCost(X, Y, row, path, flag);
  if (MP - c < 0) return;
  // Comes after the stop check, so this hex is neither recorded nor passed through from here on.
  if (HexMap[X][Y].Terrain == 5) return;
  ReachGrid[X][Y] = MP - c;
  NotReachable[X][Y] = 0;
  PathGrid[X][Y] = path;
  for (int d = 1; d <= 6; ++d) {
    // e is the direction by which this hex was entered, so the step straight back is skipped.
    if (d == Back(e)) continue;
    int NX = 0, NY = 0;
    HexNeighbour(X, Y, d, NX, NY);
    Flood(NX, NY, path + std::to_string(d), row, carried, d, MP - c, own);
  }
}

void Range(int X, int Y, int MP, int carried, int row, bool own) {
  int penalty = 0;
  for (int d = 1; d <= 6; ++d) {
    int NX = 0, NY = 0;
    HexNeighbour(X, Y, d, NX, NY);
    if (!InMap(NX, NY)) continue;
    TUnitSlotList list;
    FindUnitsAt(NX, NY, list);
    if (list.Count == 0) continue;
    int side = Units[list.Items[0]].Side;
    // Set, not added: one enemy neighbour or several cost 4 in all. With MP 10 the floods start
    // with 6; with MP 3 they start with -1, which does not exceed the cleared grid, and only the
    // start is reachable.
    if (own && side != ActiveSide) penalty = 4;
    if (!own && side == ActiveSide) penalty = 4;
  }
  for (int d = 1; d <= 6; ++d) {
    int NX = 0, NY = 0;
    HexNeighbour(X, Y, d, NX, NY);
    if (!InMap(NX, NY)) continue;
    Flood(NX, NY, std::to_string(d), row, carried, d, MP - penalty, own);
  }
  // Written last because a flood can come back over the starting hex and store a longer path
  // there.
  NotReachable[X][Y] = 0;
  PathGrid[X][Y] = std::string(1, '0');
  ReachGrid[X][Y] = MP;
}

// From a port held by the moving side, every hex of terrain 12 becomes reachable, whoever holds
// it. The path "0" has no steps to walk, and ReachGrid is left as it was.
void Ports(int X, int Y, bool own) {
  if (HexMap[X][Y].Terrain != 12) return;
  int city = FindCityAt(X, Y);
  if (city == -1) return;
  if (own && Cities[city].Side != ActiveSide) return;
  if (!own && Cities[city].Side == ActiveSide) return;
  for (int x = 0; x <= 29; ++x)
    for (int y = 0; y <= 29; ++y)
      if (HexMap[x][y].Terrain == 12) {
        NotReachable[x][y] = 0;
        PathGrid[x][y] = std::string(1, '0');
      }
}

}  // namespace

void PrevHexOnPath(int X, int Y, const std::string& path, int& PX, int& PY) {
  // Set first, so that a path without a last step gives the hex itself.
  PX = X;
  PY = Y;
  int d = LastDigit(path);
  if (d == 0) return;
  HexNeighbour(X, Y, Back(d), PX, PY);
}

// Price of the last step of path into (X, Y). OnRoad is only ever set to true here, so the caller
// has to start it as false.
int MoveCost(int X, int Y, int row, const std::string& path, bool& OnRoad) {
  int PX = 0, PY = 0;
  PrevHexOnPath(X, Y, path, PX, PY);
  int d = LastDigit(path);
  if (d == 0) return 0;
  if (HexMap[PX][PY].Road[d - 1] == 1) {
    OnRoad = true;
    return 1;
  }
  // Off the road, leaving terrain 3 costs that terrain's price, whatever is being entered and with
  // no river point.
  if (HexMap[PX][PY].Terrain == 3) return UnitTypeTable[row].TerrainCosts[3];
  int price = UnitTypeTable[row].TerrainCosts[HexMap[X][Y].Terrain];
  if (HexMap[PX][PY].River[d - 1] == 1 && !OnRoad) price = price + 1;
  return price;
}

int RiverCrossingExtra(int X, int Y, int, const std::string& path, bool OnRoad) {
  int PX = 0, PY = 0;
  PrevHexOnPath(X, Y, path, PX, PY);
  int d = LastDigit(path);
  if (d == 0) return 0;
  if (HexMap[PX][PY].River[d - 1] == 1 && !OnRoad) return 1;
  return 0;
}

// The unnamed carried argument has no effect, and MP is not changed in spite of the reference.
bool ZocStopOwn(int X, int Y, const std::string& path, int row, int, int& MP) {
  return ZocStop(X, Y, path, row, MP, true);
}

bool ZocStopOther(int X, int Y, const std::string& path, int row, int, int MP) {
  return ZocStop(X, Y, path, row, MP, false);
}

void MoveFloodOwn(int X, int Y, std::string path, int row, int carried, int e, int MP) {
  Flood(X, Y, path, row, carried, e, MP, true);
}

void MoveFloodOther(int X, int Y, std::string path, int row, int carried, int e, int MP) {
  Flood(X, Y, path, row, carried, e, MP, false);
}

void MoveRangeOwn(int X, int Y, int MP, int carried, int row) {
  // Returns before the reset, so a start off the map leaves the previous results standing.
  if (!InMap(X, Y)) return;
  ResetGrids();
  Range(X, Y, MP, carried, row, true);
}

void MoveRangeOther(int X, int Y, int MP, int carried, int row) {
  if (!InMap(X, Y)) return;
  ResetGrids();
  Range(X, Y, MP, carried, row, false);
}

void MoveRangeOwnWithPorts(int X, int Y, int MP, int carried, int row) {
  if (!InMap(X, Y)) return;
  ResetGrids();
  Range(X, Y, MP, carried, row, true);
  Ports(X, Y, true);
}

void MoveRangeOtherWithPorts(int X, int Y, int MP, int carried, int row) {
  if (!InMap(X, Y)) return;
  ResetGrids();
  Range(X, Y, MP, carried, row, false);
  Ports(X, Y, false);
}

// Without the reset, this range is laid over what the grids already hold. A stored hex is
// reconsidered only by a path arriving with more points, but the starting hex is rewritten in any
// case.
void AddMoveRangeOwnWithPorts(int X, int Y, int MP, int carried, int row) {
  if (!InMap(X, Y)) return;
  Range(X, Y, MP, carried, row, true);
  Ports(X, Y, true);
}

}  // namespace moveref
