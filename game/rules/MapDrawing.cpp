#include "game/rules/MapDrawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/rules/MapQueries.h"

namespace {

bool HasCity(int X, int Y) { return FindCityAt(X, Y) != -1; }

// What the composition wrote into MapBitmap since the picture was last filled black as a whole,
// so that the next full redraw needs to blacken only that. It holds while nothing else wrote into
// the picture in between (its change counter still reads what it read after our last write) and
// the picture was not replaced; otherwise the next full redraw fills the whole picture.
struct TMapDirt {
  const std::uint32_t* Pixels = nullptr;
  int Width = 0, Height = 0;
  std::uint64_t Version = 0;
  bool Valid = false;
  std::vector<plat::TRect> Rects;
};
TMapDirt g_dirt;
constexpr std::size_t kMaxDirtRects = 4096;

bool DirtIsCurrent() {
  return g_dirt.Valid && g_dirt.Pixels == MapBitmap.Bits() && g_dirt.Width == MapBitmap.Width() &&
         g_dirt.Height == MapBitmap.Height() && g_dirt.Version == MapBitmap.Version();
}

void NoteWritten(const plat::TRect& r) {
  if (g_dirt.Rects.size() >= kMaxDirtRects) g_dirt.Valid = false;
  else g_dirt.Rects.push_back(r);
}

// After the composition's own writes: the picture holds black plus what the rectangles cover.
void NoteCompositionDone() {
  g_dirt.Pixels = MapBitmap.Bits();
  g_dirt.Width = MapBitmap.Width();
  g_dirt.Height = MapBitmap.Height();
  g_dirt.Version = MapBitmap.Version();
}

// Black is all-zero pixels: whole row runs are cleared at once.
void Blacken(plat::TBitmap& bmp, const plat::TRect& r) {
  const int left = std::max(r.Left, 0), right = std::min(r.Right, bmp.Width());
  const int top = std::max(r.Top, 0), bottom = std::min(r.Bottom, bmp.Height());
  if (left < right)
    for (int y = top; y < bottom; ++y)
      std::memset(bmp.Scanline(y) + left, 0, static_cast<std::size_t>(right - left) * sizeof(plat::TColor));
  bmp.Changed();
}

// MapBitmap filled black over (0, 0)-(2000, 2000).
void FillMapBlack() {
  if (DirtIsCurrent() && MapBitmap.Width() <= 2000 && MapBitmap.Height() <= 2000) {
    for (const plat::TRect& r : g_dirt.Rects) Blacken(MapBitmap, r);
  } else {
    Blacken(MapBitmap, plat::Rect(0, 0, 2000, 2000));
  }
  g_dirt.Rects.clear();
  g_dirt.Valid = true;
}

void ComposeCellsIn(int firstColumn, int lastColumn, int firstRow, int lastRow) {
  for (int y = std::max(firstRow, 0); y <= std::min(lastRow, MapSize - 1); ++y)
    for (int x = std::max(firstColumn, 0); x <= std::min(lastColumn, MapSize - 1); ++x) ComposeMapCell(x, y);
}

// The units on the map of each hex, in slot order (what FindUnitsAt lists), gathered in one scan.
struct THexUnits {
  std::int32_t First[MapSize][MapSize];  // first slot of the hex's list, -1 for none
  std::int32_t Next[MaxUnitSlot + 1];    // the slot after this one on the same hex, -1 at the end
  void Gather() {
    for (auto& column : First)
      for (auto& v : column) v = -1;
    std::int32_t* last[MapSize][MapSize] = {};
    for (int slot = 0; slot <= MaxUnitSlot; ++slot) {
      Next[slot] = -1;
      const TUnitRecord& u = Units[slot];
      if (u.OnMap == 0 || u.X >= MapSize || u.Y >= MapSize) continue;
      std::int32_t*& tail = last[u.X][u.Y];
      *(tail ? tail : &First[u.X][u.Y]) = slot;
      tail = &Next[slot];
    }
  }
};

void DrawStack(int X, int Y, const std::int32_t* slots, int count) {
  if (count == 0) return;
  std::int32_t icons[MaxUnitSlot + 1];
  for (int k = 0; k < count; ++k) icons[k] = StackIcon(Units[slots[k]], PlayerSide);
  int px, py;
  HexToPixel(X, Y, px, py);
  DrawIconStack(MapBitmap, px, py, icons, count, ImageList1);
  NoteWritten(plat::Rect(px, py, px + TileSize, py + TileSize + 4 * (count - 1)));
}

void DrawStacksIn(int firstColumn, int lastColumn, int firstRow, int lastRow) {
  static THexUnits hexUnits;
  hexUnits.Gather();
  std::int32_t slots[MaxUnitSlot + 1];
  for (int y = std::max(firstRow, 0); y <= std::min(lastRow, MapSize - 1); ++y)
    for (int x = std::max(firstColumn, 0); x <= std::min(lastColumn, MapSize - 1); ++x) {
      int count = 0;
      for (int s = hexUnits.First[x][y]; s != -1; s = hexUnits.Next[s]) slots[count++] = s;
      DrawStack(x, y, slots, count);
    }
}

}  // namespace

TMapPictures GameMapPictures() {
  TMapPictures p;
  p.Chips = &Image6;
  p.HexShape = &Image7;
  p.Rivers = &ImageList3;
  p.Roads = &ImageList7;
  return p;
}

void DrawRiversOnTile(int X, int Y) { DrawRiverOverlays(TileBitmap, 0, 0, HexMap[X][Y], ImageList3); }
void DrawRoadsOnTile(int X, int Y) { DrawRoadOverlays(TileBitmap, 0, 0, HexMap[X][Y], ImageList7); }

void DrawRiversOnMap(int X, int Y) {
  int px, py;
  HexToPixel(X, Y, px, py);
  DrawRiverOverlays(MapBitmap, px, py, HexMap[X][Y], ImageList3);
}

void DrawRoadsOnMap(int X, int Y) {
  int px, py;
  HexToPixel(X, Y, px, py);
  DrawRoadOverlays(MapBitmap, px, py, HexMap[X][Y], ImageList7);
}

void DarkenTile() { DarkenInsideHexMask(TileBitmap, TileShadeAmount, HexMask); }
void BrightenTile() { BrightenBitmap(TileBitmap, TileShadeAmount); }

void ComposeMapCell(int X, int Y) {
  int px, py;
  HexToPixel(X, Y, px, py);
  const TCellLook look = ChooseCellLook(ActiveSide, PlayerSide, ComputerSide, ReachHighlight != 0, NotReachable[X][Y]);
  ComposeCell(MapBitmap, px, py, HexMap[X][Y], HasCity(X, Y), look, GameMapPictures(), TileBitmap, HexMask);
  NoteWritten(plat::Rect(px, py, px + TileSize, py + TileSize));
}

void DrawUnitStackAt(int X, int Y) {
  TUnitSlotList list;
  FindUnitsAt(X, Y, list);
  DrawStack(X, Y, list.Items, list.Count);
}

void ComposeMapPicture() {
  FillMapBlack();
  const TCellRange cells = MapRedrawCells(ScrollX, ScrollY);
  ComposeCellsIn(cells.FirstColumn, cells.LastColumn, cells.FirstRow, cells.LastRow);
  DrawStacksIn(0, MapSize - 1, 0, MapSize - 1);
  NoteCompositionDone();
}

void ComposeAroundHex(int X, int Y) {
  if (!DirtIsCurrent()) g_dirt.Valid = false;
  int px, py;
  HexToPixel(X, Y, px, py);
  Blacken(MapBitmap, plat::Rect(px, py, px + 120, py + 120));
  ComposeCellsIn(X - 3, X + 3, Y - 3, Y + 3);
  DrawStacksIn(X - 4, X + 4, Y - 4, Y + 4);
  NoteCompositionDone();
}

void ComposeMinimap() {
  static TMinimapMarks marks;
  static THexUnits hexUnits;
  hexUnits.Gather();
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const int city = FindCityAt(x, y);
      marks.CityOwner[x][y] = city != -1 ? Cities[city].Side : -1;
      const int first = hexUnits.First[x][y];
      marks.UnitSide[x][y] = first != -1 ? Units[first].Side : -1;
    }
  }
  DrawMinimapPicture(MinimapBitmap, MinimapExtent, HexMap, marks, MinimapFrame);
}
