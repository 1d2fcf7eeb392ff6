#pragma once
// The map tab: the composed map, the overview map, and the routines that turn view pixels into
// hexes.
#include "model/Corps.h"

namespace tessary {

// The scroll bars' ranges: the horizontal bar reaches the map's right edge, so that every column
// can be seen and clicked; the vertical bar keeps 0..1000.
constexpr int HorizontalScrollMax = 1244;
constexpr int VerticalScrollMax = 1000;
constexpr int ScrollSmallStep = 60;
constexpr int ScrollLargeStep = 120;
// The part of MinimapBitmap that the overview map uses.
constexpr int EditorMinimapExtent = 1000;

// Composes the map around the view into MapBitmap (cells, then the unit stacks of every hex),
// shows the view (EditorUi().ShowMapView(): PaintBox1 shows (ScrollX, ScrollY) of MapBitmap) and
// the overview map. During a drag the rubber shape is drawn again over the fresh view.
void RedrawMap();
// The overview map into MinimapBitmap, shown by EditorUi().ShowMinimap().
void DrawMinimap();
// Every unit of slots 1..140 whose ArrivalTurn is 0 or more standing on the hex, in slot order
// (slot 0 is carried in the file but never drawn or found).
void FindUnitsAt(int X, int Y, TUnitSlotList& list);
// The first city on the hex (1 .. NextCityIndex-1), else -1.
int FindCityAt(int X, int Y);
// The hex under paint-box pixel (x, y) by ViewMode: the top view's rule (always writes), the
// quarter view's (writes only on a hit); any other view mode writes nothing.
void PixelToHexView(int x, int y, int& HX, int& HY);
// The quarter view's hex under the pixel; HX, HY are written only on a hit (column 30 is possible
// on the last column).
void PixelToHexQuarter(int x, int y, int& HX, int& HY);
// 1 <-> 4, 2 <-> 5, 3 <-> 6.
int OppositeDirection(int direction);
// The river (ImageList3) and road (ImageList7) overlays of the hex's set sides into TileBitmap.
void DrawRiversOnTile(int X, int Y);
void DrawRoadsOnTile(int X, int Y);

// Events of the map tab. The scroll bars pass their new position.
void ScrollBar1Change(int position);
void ScrollBar2Change(int position);
void PaintBox1Paint();
// A click on the overview map at Image2 pixel (x, y), any button: the view moves there (clamped to
// the bars' ranges) through EditorUi().SetScrollBarPositions, whose change handlers redraw.
void Image2MouseDown(int x, int y);
// トップビュー and クォータービュー.
void N7Click();
void N8Click();
// Bound and doing nothing.
void FormResize();
void PageControl1Change();

} // namespace tessary
