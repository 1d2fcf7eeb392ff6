#include "editor/rules/MapEditing.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "editor/rules/Cities.h"
#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/MapView.h"
#include "editor/rules/Units.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"

namespace tessary {

namespace {

constexpr int kChipCount = 14;
constexpr int kFirstCityChip = 8;

bool IsDragMode(int mode) { return mode >= emRoadDraw && mode <= emFill; }
bool DragInProgress() { return ViewMode == vmTopView && Dragging && IsDragMode(EditMode); }

TEditorUi::Rubber RubberShape() { return EditMode == emFill ? TEditorUi::Rubber::Rectangle : TEditorUi::Rubber::Line; }
void DrawRubberTo(TPoint end) { EditorUi().DrawRubber(RubberShape(), DragStart.X, DragStart.Y, end.X, end.Y); }

TPoint HexUnder(TPoint pixel) {
  TPoint hex = HoverHex;
  PixelToHexView(pixel.X, pixel.Y, hex.X, hex.Y);
  return hex;
}

// A city chip with the owner's bit: even for side 0, odd for side 1.
int WithOwnerBit(int chip, int side) { return side == 1 ? chip | 1 : chip & ~1; }

// Sets the flag of road side d (1..6) of the hex when it lies on the map.
void SetRoad(int X, int Y, int d, int v) {
  if (OnMapHex(X, Y)) HexMap[X][Y].Road[d - 1] = v;
}

// The column reached after k steps from (X, Y) down the south-west (direction 4) or south-east
// (direction 3) diagonal: the column moves by one every two rows.
int DiagonalColumn(int X, int Y, int k, int direction) {
  const bool oddStart = (Y & 1) != 0;
  if (direction == 4) return X - (oddStart ? k / 2 : (k + 1) / 2);
  return X + (oddStart ? (k + 1) / 2 : k / 2);
}

// A road line along one diagonal: `down` is the side towards the lower hex (4 or 3) and `up` its
// opposite (1 or 6).
bool RoadLine(int X1, int Y1, int X2, int Y2, int down, int v) {
  const bool firstIsUpper = Y1 < Y2;
  const int ux = firstIsUpper ? X1 : X2, uy = firstIsUpper ? Y1 : Y2;
  const int lx = firstIsUpper ? X2 : X1, ly = firstIsUpper ? Y2 : Y1;
  const long long n = static_cast<long long>(ly) - uy;
  if (n <= 0 || n > 1000000) return false;  // no line, or an end far beyond any view
  const int steps = static_cast<int>(n);
  if (DiagonalColumn(ux, uy, steps, down) != lx) return false;
  const int up = OppositeDirection(down);
  // Only the rows of the map can hold a written hex.
  const int firstK = std::max(0, -uy), lastK = std::min(steps, MapSize - 1 - uy);
  for (int k = firstK; k <= lastK; ++k) {
    const int x = DiagonalColumn(ux, uy, k, down), y = uy + k;
    if (k < steps) SetRoad(x, y, down, v);
    if (k > 0) SetRoad(x, y, up, v);
  }
  RedrawMap();
  return true;
}

// A road line along one row, from the smaller to the larger column.
void RowRoadLine(int XA, int XB, int Y, int v) {
  const int left = std::min(XA, XB), right = std::max(XA, XB);
  for (int x = std::max(left, 0); x <= std::min(right, MapSize - 1); ++x) {
    if (x < right) SetRoad(x, Y, 2, v);
    if (x > left) SetRoad(x, Y, 5, v);
  }
  RedrawMap();
}

void FinishRoadDrag(TPoint pixel, int v) {
  DrawRubberTo(DragCurrent);
  Dragging = false;
  const TPoint E = HexUnder(pixel), S = HexUnder(DragStart);
  const bool done = v == 1 ? DrawRoadLineSW(S.X, S.Y, E.X, E.Y) || DrawRoadLineSE(S.X, S.Y, E.X, E.Y)
                           : EraseRoadLineSW(S.X, S.Y, E.X, E.Y) || EraseRoadLineSE(S.X, S.Y, E.X, E.Y);
  if (!done && S.Y == E.Y && S.X != E.X) RowRoadLine(S.X, E.X, S.Y, v);
}

void FinishFill(TPoint pixel) {
  DrawRubberTo(DragCurrent);
  Dragging = false;
  const TPoint E = HexUnder(pixel), S = HexUnder(DragStart);
  const int left = std::max(std::min(S.X, E.X), 0), right = std::min(std::max(S.X, E.X), MapSize - 1);
  const int top = std::max(std::min(S.Y, E.Y), 0), bottom = std::min(std::max(S.Y, E.Y), MapSize - 1);
  for (int x = left; x <= right; ++x)
    for (int y = top; y <= bottom; ++y) HexMap[x][y].Terrain = SelectedChip;
  RedrawMap();
}

void PaintTerrain(TPoint H) {
  if (SelectedChip < 0 || SelectedChip >= kChipCount) return;
  THexCell& cell = HexMap[H.X][H.Y];
  if (SelectedChip < kFirstCityChip) {
    cell.Terrain = SelectedChip;
  } else if (const int city = FindCityAt(H.X, H.Y); city != -1) {
    // A second city on one hex would count twice in the game: the chip is repainted only.
    cell.Terrain = WithOwnerBit(SelectedChip, Cities[city].Side);
  } else {
    // The new-city dialog puts the chip on the city's own hex with its owner bit (the dialog may
    // have moved the city off H); declined or refused, H keeps its chip.
    Form9ShowForHex(H.X, H.Y);
  }
  RedrawMap();
}

void SetRivers(TPoint H) {
  for (int d = 1; d <= 6; ++d) {
    const int f = RiverSides[d] == 1 ? 1 : 0;
    HexMap[H.X][H.Y].River[d - 1] = f;
    int nx = H.X, ny = H.Y;
    HexNeighbour(H.X, H.Y, d, nx, ny);
    if (OnMapHex(nx, ny)) HexMap[nx][ny].River[OppositeDirection(d) - 1] = f;
  }
  RedrawMap();
}

void SetRiverSide(int d, int f) {
  RiverSides[d] = f;
  DrawRiverPreview();
}

std::string Decimal(int v) { return std::to_string(v); }

}  // namespace

void N1Click() {
  EditMode = emTerrain;
  EditorUi().ShowPalette();
}

void N3Click() { EditMode = emRoadDraw; }
void N4Click() { EditMode = emRoadErase; }
void N5Click() { EditMode = emFill; }

void N9Click() {
  for (int d = 1; d <= 6; ++d) RiverSides[d] = 0;
  EditMode = emRiver;
  DrawRiverPreview();
  EditorUi().ShowRiverWindow();
}

void N10Click() { EditMode = emPlaceUnit; }

void PaintBox1MouseDown(TMouseButton button, int x, int y) {
  if (ViewMode != vmTopView || button != TMouseButton::Left || !IsDragMode(EditMode)) return;
  DragStart = DragCurrent = {x, y};
  Dragging = true;
}

void PaintBox1MouseMove(int x, int y) {
  if (DragInProgress()) {
    DrawRubberTo(DragCurrent);
    DrawRubberTo({x, y});
    DragCurrent = {x, y};
    HoverHex = HexUnder({x, y});
    Controls.Caption = SJ("マップエディタ 座標(") + Decimal(HoverHex.X) + "," + Decimal(HoverHex.Y) + ")";
  } else {
    HoverHex = HexUnder({x, y});
    const std::string& chip = SelectedChip >= 0 && SelectedChip < kChipCount ? TerrainNames[SelectedChip] : "";
    Controls.Caption = SJ("マップエディタ 選択地形 ") + chip + SJ(" 座標") + "(" + Decimal(HoverHex.X) + "," +
                       Decimal(HoverHex.Y) + ")";
  }
  EditorUi().ControlsChanged();
}

void PaintBox1MouseUp(TMouseButton, int x, int y) {
  if (!DragInProgress()) {
    Dragging = false;  // a drag of a tool or view no longer chosen ends without effect
    return;
  }
  if (EditMode == emFill) FinishFill({x, y});
  else FinishRoadDrag({x, y}, EditMode == emRoadDraw ? 1 : 0);
}

void PaintBox1Click() {
  const TPoint H = HoverHex;
  if (!OnMapHex(H.X, H.Y)) return;
  switch (EditMode) {
    case emTerrain: PaintTerrain(H); break;
    case emRiver: SetRivers(H); break;
    case emPlaceUnit:
      Form8ShowForHex(H.X, H.Y);
      RedrawMap();
      break;
    default: break;
  }
}

bool DrawRoadLineSW(int X1, int Y1, int X2, int Y2) { return RoadLine(X1, Y1, X2, Y2, 4, 1); }
bool DrawRoadLineSE(int X1, int Y1, int X2, int Y2) { return RoadLine(X1, Y1, X2, Y2, 3, 1); }
bool EraseRoadLineSW(int X1, int Y1, int X2, int Y2) { return RoadLine(X1, Y1, X2, Y2, 4, 0); }
bool EraseRoadLineSE(int X1, int Y1, int X2, int Y2) { return RoadLine(X1, Y1, X2, Y2, 3, 0); }

void Form2Image1MouseDown(int x, int) {
  if (x < 0 || x >= kChipCount * HexTileSize) return;
  SelectedChip = x / HexTileSize;
  Controls.PaletteCaption = SJ("マップチップ");
  Controls.PaletteChipName = TerrainNames[SelectedChip];
  EditorUi().ControlsChanged();
}

void Form4Button1Click() { SetRiverSide(1, 1); }
void Form4Button2Click() { SetRiverSide(2, 1); }
void Form4Button3Click() { SetRiverSide(3, 1); }
void Form4Button4Click() { SetRiverSide(4, 1); }
void Form4Button5Click() { SetRiverSide(5, 1); }
void Form4Button6Click() { SetRiverSide(6, 1); }
void Form4Button8Click() { SetRiverSide(1, 0); }
void Form4Button9Click() { SetRiverSide(2, 0); }
void Form4Button10Click() { SetRiverSide(3, 0); }
void Form4Button11Click() { SetRiverSide(4, 0); }
void Form4Button12Click() { SetRiverSide(5, 0); }
void Form4Button13Click() { SetRiverSide(6, 0); }

void Form4Button7Click() {
  for (int d = 1; d <= 6; ++d) RiverSides[d] = 0;
  DrawRiverPreview();
}

void DrawRiverPreview() {
  plat::TBitmap& b = Form4Image1;
  if (b.Width() != 32 || b.Height() != 32) b = plat::TBitmap(32, 32);
  b.FillRect(plat::Rect(0, 0, 31, 31), plat::clWhite);
  static constexpr int sides[7][4] = {{0, 0, 0, 0},     {16, 2, 30, 8}, {30, 8, 30, 23}, {30, 23, 16, 29},
                                      {15, 29, 1, 23}, {1, 23, 1, 8},  {1, 8, 15, 1}};
  b.PenColor = plat::RGB(0, 0, 255);
  b.PenWidth = 2;
  b.PenMode = plat::pmCopy;
  for (int d = 1; d <= 6; ++d) {
    if (RiverSides[d] != 1) continue;
    b.MoveTo(sides[d][0], sides[d][1]);
    b.LineTo(sides[d][2], sides[d][3]);
  }
  EditorUi().ShowRiverPreview();
}

} // namespace tessary
