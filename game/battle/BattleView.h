#pragma once
// The battle window's pictures: the side panels with the units' icons and the local view of the
// 11 x 11 hexes around the battle hex, composed into the battle's own map picture
// (BattleMapBitmap) as the main map is composed, and copied from there into the view. Each routine
// asks the window to show the pictures again (TBattleUi::ShowBattlePictures).
#include <cstdint>
#include "model/Records.h"

// Sizes of the pictures.
constexpr int BattleViewWidth = 300, BattleViewHeight = 360;
constexpr int AttackerPanelWidth = 161, AttackerPanelHeight = 361;
constexpr int DefenderPanelWidth = 161, DefenderPanelHeight = 377;
constexpr int BattleMapExtent = 2000;

// Both side panels grey (128, 128, 128).
void ClearSidePanels();
// The ReadyIcon of unit unitSlot at ((slot mod 3) x 50 + 5, (slot div 3) x 50) of the attacker
// panel when flag is set and the unit is of side 0 or flag is clear and it is of side 1, else of
// the defender panel. An icon index without an image draws nothing.
void DrawUnitIcon(int slot, int unitSlot, bool flag);
// Where the arrow of an attack in direction dir (1..6) lies inside the attacked hex's tile; any
// other direction leaves dx and dy as they were.
void ArrowOffset(int dir, std::int32_t& dx, std::int32_t& dy);

// The view black, then the hexes around (X, Y) composed into BattleMapBitmap; the view is not
// copied.
void RenderBattleMap(int X, int Y);
// The hexes around (X, Y) composed into BattleMapBitmap and the view copied (ShowBattleView).
void RenderBattleView(int X, int Y);
// Copies (X x 60 - 95, Y x 44 - 160)-(X x 60 + 205, Y x 44 + 200) of BattleMapBitmap into the
// view unscaled (the half-hex shift of odd rows is ignored); what lies outside the map picture
// is black.
void ShowBattleView(int X, int Y);
// The view black, then RenderBattleView of the hex: after units have moved in a battle.
void RefreshBattleView(TPoint hex);
