#pragma once
// A battlefield for the battle's tests, set up in one line.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Records.h"
#include "support/ScriptedDraws.h"
#include "support/ScriptedUi.h"

namespace testsupport {

// While it lives: the whole state reset (ResetGameState), the built-in tables, an open map of
// terrain 1 without rivers, roads or cities, the movement grids reset, the plain map pictures, side 0 the player's and active,
// side 1 the computer's, turn 1, an empty combat results table, the scripted windows installed on
// one log, and the random draws scripted (an empty script answers 0). The state is reset again
// when it goes.
class TBattleScene {
  // The reset comes first, before the scripted draws install themselves.
  struct TFreshState {
    TFreshState();
  } fresh_;

public:
  TBattleScene();
  ~TBattleScene();
  TBattleScene(const TBattleScene&) = delete;
  TBattleScene& operator=(const TBattleScene&) = delete;

  // A top-level unit of the side on the map at (x, y), in order, not fortified, with steps and
  // strength at their maxima, named 第<slot>軍 将<slot>, morale 7 (no die confuses it), no target.
  TUnitRecord& Unit(int slot, int side, int x, int y, int steps = 10, int strength = 10);
  // The same unit attacking the hex.
  TUnitRecord& Attacker(int slot, int side, int x, int y, TPoint target, int steps = 10, int strength = 10);
  // Makes the unit a subordinate of the commander, on the commander's hex.
  void Subordinate(int unit, int commander);
  // Every neighbour of the hex on the map becomes sea (no way through) but those listed.
  void SeaAround(TPoint hex, std::initializer_list<TPoint> except = {});
  // A city (the next slot) on its hex, its chip the owner's city chip (8 or 9); returns its slot.
  int City(const std::string& name, int x, int y, int side, int durability, int strength);

  // Every entry of die rows 1..6 of the combat results table in every column.
  void FillCombatResults(int loss);

  // The battle's messages (UTF-8) in order, with the questions asked among them as their log
  // entries (confirm CAPTION|TEXT, choice CAPTION|TEXT|FIRST|SECOND).
  std::vector<std::string> Transcript() const;

  TLog log;
  TScriptedUi ui{log};
  TScriptedBattleUi battle{log};
  TScriptedDraws draws;
};

}  // namespace testsupport
