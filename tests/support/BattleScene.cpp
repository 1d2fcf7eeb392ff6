/*
 * Sets up a small battlefield on the game's global state and takes it down again. Construction
 * resets that state, fills the tables and map, then installs the scripted windows; destruction
 * uninstalls them and resets once more. The helpers in between write straight into the global
 * unit, city and terrain arrays, so a scene has the game state to itself while it lives.
 */
#include "support/BattleScene.h"

#include "game/battle/BattleUi.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/MoveRules.h"
#include "model/HexGeometry.h"
#include "game/rules/Startup.h"
#include "platform/core/Text.h"
#include "support/GameState.h"
#include "support/MapPictures.h"

namespace testsupport {

namespace {
// A unit's morale above every face of a die.
constexpr int kSteadyMorale = 7;
constexpr int kSea = 7;
}  // namespace

// fresh_ is the first member, so this runs before draws is constructed; ResetGameState clears the
// random source and would otherwise remove the script.
TBattleScene::TFreshState::TFreshState() { ResetGameState(); }

TBattleScene::TBattleScene() {
  FillBuiltInTables();
  for (auto& column : HexMap)
    for (THexCell& cell : column) cell = THexCell{{}, {}, 1};
  ClearCommandTrees();
  NextCityIndex = 1;
  ResetMoveGrids();
  InstallPlainMapPictures();
  PlayerSide = ActiveSide = 0;
  ComputerSide = 1;
  Turn = 1;
  SetGameUi(&ui);
  SetBattleUi(&battle);
}

// The body runs before the members are destroyed, so the game lets go of ui and battle while both
// still exist.
TBattleScene::~TBattleScene() {
  SetGameUi(nullptr);
  SetBattleUi(nullptr);
  ResetGameState();
}

TUnitRecord& TBattleScene::Unit(int slot, int side, int x, int y, int steps, int strength) {
  TUnitRecord& u = PlaceUnit(slot, side, x, y);
  u.InOrder = 1;
  u.Fortified = 0;
  u.Steps = u.MaxSteps = steps;
  u.Strength = u.MaxStrength = strength;
  u.Morale = kSteadyMorale;
  u.TargetX = u.TargetY = -1;
  u.ArmyName = plat::EncodeCP932("第" + std::to_string(slot) + "軍");
  u.CommanderName = plat::EncodeCP932("将" + std::to_string(slot));
  return u;
}

TUnitRecord& TBattleScene::Attacker(int slot, int side, int x, int y, TPoint target, int steps, int strength) {
  TUnitRecord& u = Unit(slot, side, x, y, steps, strength);
  u.TargetX = target.X;
  u.TargetY = target.Y;
  return u;
}

// Attach only links the two records, so the position is copied separately; place the commander
// first.
void TBattleScene::Subordinate(int unit, int commander) {
  Attach(unit, commander);
  Units[unit].X = Units[commander].X;
  Units[unit].Y = Units[commander].Y;
}

void TBattleScene::SeaAround(TPoint hex, std::initializer_list<TPoint> except) {
  std::vector<int> open;
  // A hex that is no neighbour gives direction 0, which matches none of 1 to 6 and so keeps
  // nothing open.
  for (const TPoint& p : except) open.push_back(DirectionTo(hex, p));
  SurroundHex(hex.X, hex.Y, kSea, open);
}

int TBattleScene::City(const std::string& name, int x, int y, int side, int durability, int strength) {
  TCityRecord& c = AddCity(x, y, side, 8 + side, name.c_str());
  c.Durability = c.MaxDurability = durability;
  c.Strength = c.MaxStrength = strength;
  c.Morale = 0;
  return static_cast<int>(&c - Cities);
}

void TBattleScene::FillCombatResults(int loss) {
  // Die rows count from 1; row 0 is left as it was.
  for (int bracket = 0; bracket <= 13; ++bracket)
    for (int die = 1; die <= 6; ++die) CombatResultsTable[bracket][die] = loss;
}

std::vector<std::string> TBattleScene::Transcript() const {
  std::vector<std::string> lines;
  for (const std::string& entry : log) {
    // Entries that are not battle messages are kept only if they begin with a question's prefix;
    // the rest of the log is dropped.
    if (std::optional<std::string> text = BattleMessageText(entry)) lines.push_back(*text);
    else if (entry.rfind("confirm ", 0) == 0 || entry.rfind("choice ", 0) == 0) lines.push_back(entry);
  }
  return lines;
}

}  // namespace testsupport
