#include "model/HexGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Floor division and the matching non-negative remainder, so that pixels left of or above the
// map fall into column or row -1 rather than being folded onto hex 0.
int FloorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }

bool IsOddRow(int y) { return (y & 1) != 0; }

}  // namespace

bool IsHexMaskPixel(int x, int y) {
  if (x < 0 || x > 59 || y < 0 || y > 59) return false;
  if (y >= 45) y = 59 - y;  // the lower point mirrors the upper one
  if (y >= 15) return true;
  return x >= 29 - 2 * y && x <= 30 + 2 * y;
}

void HexNeighbour(int X, int Y, int direction, int& NX, int& NY) {
  const int shift = IsOddRow(Y) ? 1 : 0;  // odd rows sit half a hex further right
  switch (direction) {
    case 0: NX = X;             NY = Y;     break;
    case 1: NX = X + shift;     NY = Y - 1; break;
    case 2: NX = X + 1;         NY = Y;     break;
    case 3: NX = X + shift;     NY = Y + 1; break;
    case 4: NX = X - 1 + shift; NY = Y + 1; break;
    case 5: NX = X - 1;         NY = Y;     break;
    case 6: NX = X - 1 + shift; NY = Y - 1; break;
    default: break;  // not a direction: the out values stay as they were
  }
}

void HexToPixel(int X, int Y, int& PX, int& PY) {
  PX = X * HexTileSize + (IsOddRow(Y) ? OddRowShift : 0);
  PY = Y * HexRowHeight;
}

int HexDistance(TPoint A, TPoint B) {
  if (A.X == B.X && A.Y == B.Y) return 0;
  // U is the upper hex, L the lower one. Hexes far off the map (a hostile file's) are measured in
  // 64 bits, and a distance beyond 32 bits is the largest one.
  TPoint U = B, L = A;
  if (A.Y < B.Y) {
    U = A;
    L = B;
  }
  const std::int64_t dy = std::int64_t{L.Y} - U.Y;
  const std::int64_t h = (dy + 1) / 2;
  // Columns of row L.Y reachable from U in dy steps going down-left and down-right only.
  // The row test is a truncating remainder: a row above the map (-1, -3, ...) counts as even
  // here, unlike in the neighbour table. Callers pass -1 for "no hex", so this must be exact.
  std::int64_t left, right;
  if (U.Y % 2 == 1) {
    right = U.X + h;
    left = right - dy;
  } else {
    left = U.X - h;
    right = left + dy;
  }
  std::int64_t d = dy;
  if (L.X > right) d += L.X - right;
  if (L.X < left) d += left - L.X;
  return static_cast<int>(std::min<std::int64_t>(d, std::numeric_limits<std::int32_t>::max()));
}

void PixelToHexScrolled(int scrollX, int scrollY, int& column, int& row, int px, int py) {
  const int mx = px + scrollX;
  const int my = py + scrollY;
  const int r = FloorDiv(my, HexRowHeight);
  const int off = IsOddRow(r) ? OddRowShift : 0;
  const int c = FloorDiv(mx - off, HexTileSize);
  const int rx = FloorMod(mx - off, HexTileSize);  // column inside the tile
  const int ry = FloorMod(my, HexRowHeight);  // row inside the band of the row
  if (IsHexMaskPixel(rx, ry)) {
    column = c;
    row = r;
    return;
  }
  // One of the tile's two top corners: it belongs to a hex of the row above.
  if (IsOddRow(r)) {
    if (IsHexMaskPixel(rx + OddRowShift, ry + HexRowHeight)) {
      column = c;
    } else {
      column = c + 1;
    }
  } else {
    column = (rx >= 30 && rx <= 60) ? c : c - 1;
  }
  row = r - 1;
}

int FindCityIn(const TCityRecord* cities, int nextCityIndex, int X, int Y) {
  if (nextCityIndex > CityStoreSize) nextCityIndex = CityStoreSize;
  for (int i = 1; i < nextCityIndex; ++i)
    if (cities[i].X == X && cities[i].Y == Y) return i;
  return -1;
}
