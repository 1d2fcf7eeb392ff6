#include "game/ai/AiMask.h"

#include <algorithm>
#include <cstring>

#include "game/rules/Header.h"
#include "model/HexGeometry.h"

namespace {

// No two hexes of the map are further apart than this.
constexpr int NothingMarked = 50;
// Steps of a ray: more than any straight line across the map.
constexpr int RaySteps = 31;
// Rows a wedge reaches above or below its apex.
constexpr int WedgeRows = 21;
// Columns a row mark reaches beyond its start: more than the map is wide.
constexpr int RowReach = 40;

void MarkRow(int fromX, int toX, int Y) {
  if (Y < 0 || Y >= MapSize) return;
  for (int x = std::max(fromX, 0); x <= std::min(toX, MapSize - 1); ++x) SectorMask[x][Y] = 1;
}

// WedgeRows steps from (X, Y) in direction d, marking a row at each hex reached.
template <class MarkRowAt>
void WalkLine(int X, int Y, int d, MarkRowAt markRow) {
  for (int i = 0; i < WedgeRows; ++i) {
    HexNeighbour(X, Y, d, X, Y);
    markRow(X, Y);
  }
}

}  // namespace

void ClearMask() { std::memset(SectorMask, 0, sizeof SectorMask); }

void MaskRay(int X, int Y, int d) {
  ClearMask();
  AddMaskRay(X, Y, d);
}

void AddMaskRay(int X, int Y, int d) {
  for (int i = 0; i < RaySteps; ++i) {
    int nx = X, ny = Y;
    HexNeighbour(X, Y, d, nx, ny);
    if (!OnMapHex(nx, ny)) continue;
    SectorMask[nx][ny] = 1;
    X = nx;
    Y = ny;
  }
}

void MaskRowWest(int X, int Y) { MarkRow(X - RowReach, X, Y); }

void MaskRowEast(int X, int Y) { MarkRow(X, X + RowReach, Y); }

void MaskWestOfLine(int X, int Y, int d) { WalkLine(X, Y, d, MaskRowWest); }

void MaskEastOfLine(int X, int Y, int d) { WalkLine(X, Y, d, MaskRowEast); }

void MaskSector(int X, int Y, int d) {
  // Per direction: the side of its boundary walks on which the wedge lies, and the walks (0 none).
  struct Wedge {
    bool east;
    int walks[2];
  };
  static constexpr Wedge kWedges[7] = {
      {}, {true, {6, 0}}, {true, {1, 3}}, {true, {4, 0}},
      {false, {3, 0}}, {false, {6, 4}}, {false, {1, 0}},
  };
  ClearMask();
  if (d < 1 || d > 6) return;
  const Wedge& w = kWedges[d];
  w.east ? MaskRowEast(X, Y) : MaskRowWest(X, Y);
  for (int walk : w.walks) {
    if (walk == 0) continue;
    w.east ? MaskEastOfLine(X, Y, walk) : MaskWestOfLine(X, Y, walk);
  }
}

int DistanceToMask(int X, int Y) {
  int best = NothingMarked;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      if (SectorMask[x][y] == 1) best = std::min(best, HexDistance({X, Y}, {x, y}));
  return best;
}
