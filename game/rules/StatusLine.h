#pragma once
// What the main window tells the player: the status line's text, the values of the unit panel,
// the commander list and where a click on one of its rows moves the view.
#include <string>
#include <vector>
#include "game/rules/Header.h"

// The status line for the hovered hex: turn, side and phase, replacement points (replenishment
// only), victory points, the hex's coordinates, the move cost to it while a move is chosen, the
// city on it and the selected corps. False in phase 0, where the line keeps its text.
bool StatusLineText(TPoint hover, std::string& text);

// The texts of the unit panel's value labels for one unit slot (CP932).
struct TUnitStatusTexts {
  std::string SelectMode;       // selected or not
  std::string ArmyName, CommanderName;
  std::string Strength;         // halved (rounded, halves to even) while the unit is confused
  std::string MaxStrength, Steps, MaxSteps;
  std::string ActionPoints;     // "0" once the unit may no longer act
  std::string TurnStartPoints, ActionAllowance;
  std::string Morale, CombatModifier, Leadership, Rank;
  std::string MoveState, SupplyState, OrderState, FortifyState;
  std::string ReinforceRange;
};
// The panel's texts for unit slot unit (0 .. 160).
TUnitStatusTexts UnitStatusTexts(int unit);

// Rebuilds CommanderList and CommanderListCount from the corps commanders on the map (slots
// 0..140 in order, both sides) and returns each row's text: army name, a blank, commander name.
std::vector<std::string> BuildCommanderList();

// Where a commander-list row moves the view: the unit's hex four columns and rows from the
// view's top-left corner, the offsets within 0..MapScrollLimit and the frame at least 0.
struct TViewJump {
  int ScrollX = 0, ScrollY = 0;
  TPoint Frame{0, 0};
};
TViewJump CommanderViewJump(int unit);
