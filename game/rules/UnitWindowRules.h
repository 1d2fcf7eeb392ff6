#pragma once
// The rules of the unit window (TForm3): the commander rows it lists with a copy of each row's
// subordinates, the unit it hands back, the attach (編成) and detach (独立) of the formation phase,
// the end of a corps' actions (行動終了), whose subordinates it may show and the texts of its
// information labels. The window shows what these decide; notices and the replenishment
// question go through TGameUi.
#include <cstdint>
#include <string>

#include "game/rules/Header.h"
#include "game/rules/StatusLine.h"

// The most commander rows the window holds; a row's subordinate copy holds as many entries as a
// unit has subordinates.
constexpr int UnitWindowRows = 21;

// The window's rows and its reorganisation state. Line r of the commander list shows row r.
struct TUnitRows {
  bool Cancelled = false;  // Cancel closed the window
  bool ReorgMode = false;  // 編成 waits for the click on its target row
  std::int32_t RowCount = 0;
  std::int32_t SubIndex = -1;  // the subordinate line last clicked since the list was filled, -1 none
  std::int32_t ReorgPos = 0;   // the row that 編成 attaches
  std::int32_t RowUnits[UnitWindowRows];
  std::int32_t RowSubordinates[UnitWindowRows][MaxSubordinates];

  TUnitRows();

  // A new showing: Cancelled and ReorgMode cleared, one row for each unit slot of
  // units[0 .. count-1] (the first 21; entries that name no unit slot are passed over), each
  // with a copy of its unit's subordinates.
  void Open(int count, const std::int32_t* units);
  // The unit of row r, -1 when r is no row.
  int UnitOfRow(int r) const;
  // Entry index of row r's subordinate copy, -1 when there is none.
  int SubordinateOfRow(int r, int index) const;
  // The first row whose unit is unit, 0 when none is.
  int RowOf(int unit) const;

  // 編成 pressed with row r selected: the window waits for the target when row r's unit may
  // still act (true); otherwise nothing happens.
  bool BeginAttach(int r);
  // The click on row k that follows 編成 ends the wait and attaches row ReorgPos's unit under row
  // k's: refused with a notice when row k's unit leads as many subordinates as its leadership
  // allows or its list is full ("統率力エラー"), or when its rank is not above the attached unit's
  // ("階級エラー", also for the unit itself). True when attached: row ReorgPos is then gone from
  // the rows (ReorgPos still names it, so that the window removes its line).
  bool AttachTo(int k);
  // 独立 with row r selected: the subordinate of the last clicked line becomes a corps of its
  // own in a new last row, carrying its subordinates. Nothing happens without a selected row or
  // subordinate, for a subordinate that has acted, or while every row is taken. True when the row
  // was added.
  bool Detach(int r);

  // What the window hands back after it closed with row r selected: -1 when cancelled, no row
  // is selected or the unit belongs to the computer side. In the replenishment phase a commander
  // with subordinates asks whether it or its selected subordinate is meant.
  int ChosenUnit(int r) const;
};

// A row's line: army name, a blank, commander name.
std::string UnitRowText(int unit);

// Whether the window lists the unit's subordinates: always for the player's units, for the
// computer side's only when a unit of the player's on the map stands within two hexes.
bool SubordinatesVisible(int unit);

// The texts of the window's information labels for a commander row: its action points as they
// stand, its strength halved while confused, and the selection mode naming the selected corps
// ("ユニット未選択" when none is).
TUnitStatusTexts CommanderInfoTexts(int unit);
// The same for a subordinate: its strength halved while out of supply.
TUnitStatusTexts SubordinateInfoTexts(int unit);

// 行動終了: in the corps-selected phase the selected corps and its subordinates end their
// actions, the phase goes back to choosing a corps and the map is redrawn (true); in every other
// phase nothing happens (false).
bool EndCorpsActions();
