#include "game/battle/BattleView.h"

#include <algorithm>

#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapDrawing.h"
#include "game/rules/MapQueries.h"

using plat::Rect;

namespace {

// How far the local view reaches from the battle hex, in columns and in rows.
constexpr int kViewReach = 5;
// The unit stacks of the local view lie this much below their tile origins.
constexpr int kStackDrop = 5;
// The square from the battle hex's tile origin that is blackened before the cells are composed.
constexpr int kClearedSquare = 120;
constexpr plat::TColor kPanelGrey = plat::RGB(128, 128, 128);

// A picture made at its size the first time it is drawn into.
void Prepare(plat::TBitmap& picture, int width, int height, plat::TColor fill) {
  if (picture.Width() != width || picture.Height() != height) picture = plat::TBitmap(width, height, fill);
}

void PreparePanels() {
  Prepare(AttackerPanelPicture, AttackerPanelWidth, AttackerPanelHeight, plat::clWhite);
  Prepare(DefenderPanelPicture, DefenderPanelWidth, DefenderPanelHeight, plat::clWhite);
}

void FillViewBlack() {
  Prepare(BattleViewPicture, BattleViewWidth, BattleViewHeight, plat::clBlack);
  BattleViewPicture.FillRect(Rect(0, 0, BattleViewWidth, BattleViewHeight), plat::clBlack);
}

// The cells, then the unit stacks of the hexes within reach of (X, Y), into BattleMapBitmap.
void ComposeBattleMap(int X, int Y) {
  Prepare(BattleMapBitmap, BattleMapExtent, BattleMapExtent, plat::clBlack);
  int px, py;
  HexToPixel(X, Y, px, py);
  BattleMapBitmap.FillRect(Rect(px, py, px + kClearedSquare, py + kClearedSquare), plat::clBlack);

  const int firstColumn = std::max(X - kViewReach, 0), lastColumn = std::min(X + kViewReach, MapSize - 1);
  const int firstRow = std::max(Y - kViewReach, 0), lastRow = std::min(Y + kViewReach, MapSize - 1);
  const TMapPictures pictures = GameMapPictures();
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      HexToPixel(c, r, px, py);
      const TCellLook look =
          ChooseCellLook(ActiveSide, PlayerSide, ComputerSide, ReachHighlight != 0, NotReachable[c][r]);
      ComposeCell(BattleMapBitmap, px, py, HexMap[c][r], FindCityAt(c, r) != -1, look, pictures, TileBitmap,
                  HexMask);
    }

  TUnitSlotList units;
  std::int32_t icons[MaxUnitSlot + 1];
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      FindUnitsAt(c, r, units);
      for (int k = 0; k < units.Count; ++k) icons[k] = StackIcon(Units[units.Items[k]], PlayerSide);
      HexToPixel(c, r, px, py);
      DrawIconStack(BattleMapBitmap, px, py + kStackDrop, icons, units.Count, ImageList1);
    }
}

}  // namespace

void ClearSidePanels() {
  PreparePanels();
  AttackerPanelPicture.FillRect(Rect(0, 0, 300, 400), kPanelGrey);
  DefenderPanelPicture.FillRect(Rect(0, 0, 300, 400), kPanelGrey);
  BattleUi().ShowBattlePictures();
}

void DrawUnitIcon(int slot, int unitSlot, bool flag) {
  if (unitSlot < 0 || unitSlot > MaxUnitSlot) return;
  PreparePanels();
  const TUnitRecord& unit = Units[unitSlot];
  const bool attackerPanel = (flag && unit.Side == 0) || (!flag && unit.Side == 1);
  plat::TBitmap& panel = attackerPanel ? AttackerPanelPicture : DefenderPanelPicture;
  ImageList1.Draw(panel, (slot % 3) * 50 + 5, (slot / 3) * 50, unit.ReadyIcon);
  BattleUi().ShowBattlePictures();
}

void ArrowOffset(int dir, std::int32_t& dx, std::int32_t& dy) {
  static constexpr std::int32_t kOffsets[6][2] = {{4, 18}, {0, 13}, {4, 4}, {17, 4}, {22, 13}, {17, 18}};
  if (dir < 1 || dir > 6) return;
  dx = kOffsets[dir - 1][0];
  dy = kOffsets[dir - 1][1];
}

void RenderBattleMap(int X, int Y) {
  FillViewBlack();
  ComposeBattleMap(X, Y);
  BattleUi().ShowBattlePictures();
}

void RenderBattleView(int X, int Y) {
  ComposeBattleMap(X, Y);
  ShowBattleView(X, Y);
}

void ShowBattleView(int X, int Y) {
  // Whatever of the rectangle lies outside the map picture stays black.
  FillViewBlack();
  const int left = X * TileSize - 95, top = Y * HexRowHeight - 160;
  CopyViewRect(BattleViewPicture, 0, 0, BattleMapBitmap, Rect(left, top, left + BattleViewWidth, top + BattleViewHeight));
  BattleUi().ShowBattlePictures();
}

void RefreshBattleView(TPoint hex) {
  FillViewBlack();
  RenderBattleView(hex.X, hex.Y);
}
