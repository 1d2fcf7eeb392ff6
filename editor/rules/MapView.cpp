/*
 * Draws the map and the overview from the editor's state and turns mouse pixels back into hexes.
 * RedrawMap is the centre: it repaints MapBitmap from hexes, cities and units, has the window show
 * it, restores a rubber shape in progress and ends with DrawMinimap. The scroll and view handlers
 * store their new value before they redraw, since the drawing reads it from the shared state.
 */
#include "editor/rules/MapView.h"

#include <algorithm>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "model/HexGeometry.h"
#include "model/TileDrawing.h"

namespace tessary {

namespace {

TMapPictures EditorMapPictures() {
  TMapPictures p;
  p.Chips = &Image6;
  p.HexShape = &Image7;
  p.Rivers = &ImageList3;
  p.Roads = &ImageList7;
  return p;
}

// A unit's icon on the editor's map: ready while it may move, else moved, whatever its side; an
// icon whose picture name is empty draws nothing (-1).
std::int32_t EditorStackIcon(const TUnitRecord& u) {
  // A -1 is still counted as an entry of the stack that RedrawMap builds.
  if (u.CanMove != 0) return u.ReadyPicture.IsEmpty() ? -1 : u.ReadyIcon;
  return u.MovedPicture.IsEmpty() ? -1 : u.MovedIcon;
}

bool DragShowsRubber() {
  return Dragging && ViewMode == vmTopView && EditMode >= emRoadDraw && EditMode <= emFill;
}

}  // namespace

void FindUnitsAt(int X, int Y, TUnitSlotList& list) {
  std::fill(std::begin(list.Items), std::end(list.Items), -1);
  list.Count = 0;
  // Slots are visited upwards, so the list begins with the lowest one. A negative ArrivalTurn
  // keeps a unit out, as it does in both drawing passes.
  for (int s = 1; s <= MaxUnitSlot; ++s) {
    const TUnitRecord& u = Units[s];
    if (u.ArrivalTurn >= 0 && u.X == X && u.Y == Y) list.Items[list.Count++] = s;
  }
}

// NextCityIndex is one past the last city; the cap keeps the search inside the 51 slots. The
// result is -1 when the hex has no city.
int FindCityAt(int X, int Y) { return FindCityIn(Cities, std::min(NextCityIndex, EditorCitySlots), X, Y); }

void RedrawMap() {
  MapBitmap.FillRect(plat::Rect(0, 0, 2000, 2000), plat::clBlack);
  const TMapPictures pictures = EditorMapPictures();
  TCellLook look;
  look.Shade = TCellShade::Composed;
  const TCellRange cells = MapRedrawCells(ScrollX, ScrollY);
  for (int Y = cells.FirstRow; Y <= cells.LastRow; ++Y) {
    for (int X = cells.FirstColumn; X <= cells.LastColumn; ++X) {
      int px, py;
      HexToPixel(X, Y, px, py);
      ComposeCell(MapBitmap, px, py, HexMap[X][Y], FindCityAt(X, Y) != -1, look, pictures, TileBitmap, HexMask);
    }
  }

  // The unit stacks: the lowest slot on top, 5 pixels below the tile origin, each further unit 4
  // pixels lower. One pass over the slots links the units of each hex in slot order.
  int first[MapSize][MapSize];
  int next[MaxUnitSlot + 1];
  std::fill(&first[0][0], &first[0][0] + MapSize * MapSize, -1);
  // Going down the slots and linking each unit in front leaves every chain in ascending order.
  // With slots 3, 7 and 9 on one hex, first ends as 3, next[3] is 7, next[7] is 9 and next[9] is
  // -1.
  for (int s = MaxUnitSlot; s >= 1; --s) {
    const TUnitRecord& u = Units[s];
    if (u.ArrivalTurn < 0 || u.X >= MapSize || u.Y >= MapSize) continue;
    next[s] = first[u.X][u.Y];
    first[u.X][u.Y] = s;
  }
  std::int32_t icons[MaxUnitSlot + 1];
  for (int Y = 0; Y < MapSize; ++Y) {
    for (int X = 0; X < MapSize; ++X) {
      int count = 0;
      for (int s = first[X][Y]; s != -1; s = next[s]) icons[count++] = EditorStackIcon(Units[s]);
      if (count == 0) continue;
      int px, py;
      HexToPixel(X, Y, px, py);
      DrawIconStack(MapBitmap, px, py + 5, icons, count, ImageList1);
    }
  }
  MapBitmap.Changed();

  EditorUi().ShowMapView();
  // Showing the map paints over the rubber shape. It is put back because the next mouse move draws
  // the old shape again to remove it, which would otherwise leave a stray one. Code that ends a
  // drag clears Dragging before it redraws.
  if (DragShowsRubber())
    EditorUi().DrawRubber(EditMode == emFill ? TEditorUi::Rubber::Rectangle : TEditorUi::Rubber::Line, DragStart.X,
                          DragStart.Y, DragCurrent.X, DragCurrent.Y);
  DrawMinimap();
}

void DrawMinimap() {
  // The table outlives the call, but the loops below set every hex's owner and side afresh.
  static TMinimapMarks marks;
  for (int X = 0; X < MapSize; ++X)
    for (int Y = 0; Y < MapSize; ++Y) {
      const int city = FindCityAt(X, Y);
      marks.CityOwner[X][Y] = city == -1 ? -1 : Cities[city].Side;
      marks.UnitSide[X][Y] = -1;
    }
  // The first listed unit of a hex is the one of its lowest slot.
  for (int s = MaxUnitSlot; s >= 1; --s) {
    const TUnitRecord& u = Units[s];
    if (u.ArrivalTurn >= 0 && u.X < MapSize && u.Y < MapSize) marks.UnitSide[u.X][u.Y] = u.Side;
  }
  DrawMinimapPicture(MinimapBitmap, EditorMinimapExtent, HexMap, marks, MinimapFrame);
  EditorUi().ShowMinimap();
}

void PixelToHexView(int x, int y, int& HX, int& HY) {
  if (ViewMode == vmTopView) PixelToHexScrolled(ScrollX, ScrollY, HX, HY, x, y);
  else if (ViewMode == vmQuarterView) PixelToHexQuarter(x, y, HX, HY);
}

// HX and HY stay unchanged when no hex is hit, so the caller must set them first; the mouse code
// passes in the last HoverHex.
void PixelToHexQuarter(int x, int y, int& HX, int& HY) {
  for (int i = 0; i < MapSize; ++i) {
    for (int a = 0; a < MapSize; ++a) {
      // With both scroll positions 0, column 2 of row 3 has its corner at x = 80 - 60 + 350 + 20 =
      // 390 and y = 45 + 20 + 30 + 5 = 100.
      const int left = a * 40 - i * 20 + 350 - ScrollX + (i % 2 != 0 ? 20 : 0);
      const int top = i * 15 + a * 10 + 30 - ScrollY + (i % 2 != 0 ? 5 : 0);
      // The strict comparisons leave bx in 1..49 and by in 1..19, inside the bounds of
      // QuarterMask.
      if (!(left < x && x < left + 50 && top < y && y < top + 20)) continue;
      const int bx = x - left, by = y - top;
      if (QuarterMask[bx][by] == 1) {
        HX = a;
        HY = i;
        return;
      }
      // The lower right corner outside the shape counts as the next column. From the last column
      // this gives MapSize, so the result needs a map check before it indexes HexMap.
      if (by > 10 && bx > 39) {
        HX = a + 1;
        HY = i;
        return;
      }
    }
  }
}

int OppositeDirection(int direction) { return Opposite(direction); }

void DrawRiversOnTile(int X, int Y) { DrawRiverOverlays(TileBitmap, 0, 0, HexMap[X][Y], ImageList3); }
void DrawRoadsOnTile(int X, int Y) { DrawRoadOverlays(TileBitmap, 0, 0, HexMap[X][Y], ImageList7); }

void ScrollBar1Change(int position) {
  ScrollX = position;
  RedrawMap();
}

void ScrollBar2Change(int position) {
  ScrollY = position;
  RedrawMap();
}

void PaintBox1Paint() { RedrawMap(); }

void Image2MouseDown(int x, int y) {
  const TMinimapClick c = MinimapClickAt(x, y, HorizontalScrollMax + VerticalScrollMax);
  MinimapFrame = c.Frame;
  // Both positions are stored before the bars move, so a redraw by the first bar's handler already
  // uses the new position of the other.
  ScrollX = std::clamp(c.ScrollX, 0, HorizontalScrollMax);
  ScrollY = std::clamp(c.ScrollY, 0, VerticalScrollMax);
  EditorUi().SetScrollBarPositions(ScrollX, ScrollY);
  // Draws the new frame whether or not a scroll bar handler ran.
  DrawMinimap();
}

void N7Click() {
  ViewMode = vmTopView;
  RedrawMap();
}

// While this view is chosen, a drag begun in the top view shows no rubber shape, and releasing the
// button drops it without effect.
void N8Click() {
  ViewMode = vmQuarterView;
  RedrawMap();
}

void FormResize() {}
void PageControl1Change() {}

} // namespace tessary
