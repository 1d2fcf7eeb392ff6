#include "game/rules/TurnSequence.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "game/rules/Busy.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/Music.h"
#include "game/rules/SelectionSort.h"
#include "platform/core/Random.h"

namespace {

constexpr std::int32_t kReplacementPointCap = 50;
constexpr int kReplacementTurns = 30;
// A unit farther than this from every enemy counts as this far.
constexpr int kFarthestEnemy = 50;
// Units of this type take replacements first, at two points a step.
constexpr std::int32_t kDoubleCostType = 2;
constexpr int kDoubleCostBonus = 20;
// The computer side's units start their turn with these action points before the roll.
constexpr std::int32_t kComputerTurnPoints = 10;

bool ValidSide(int side) { return side >= 0 && side <= 2; }

// ReplacementPoints[side] += ReplacementsDue(side), the sum at most cap.
void AddReplacementPoints(int side, std::int64_t cap) {
  if (!ValidSide(side)) return;
  const std::int64_t sum = std::int64_t{ReplacementPoints[side]} + ReplacementsDue(side);
  ReplacementPoints[side] = static_cast<std::int32_t>(std::min(sum, cap));
}

// The computer side's points get no cap of their own; they stay within the range a loaded game may
// have, so that every save of the game loads again.
void AddComputerReplacementPoints(int side) { AddReplacementPoints(side, kMaxReplacementPoints); }

// The human side's replenishment (2) is over: its formation phase (27).
void OpenFormation() {
  Phase = phFormation;
  ActiveSide = PlayerSide == 1 ? PlayerSide : 0;
  GameUi().SetUnitWindowButtons(TGameUi::UnitButtons::Formation);
}

// The formation phase (27) is over: the unit actions (3).
void OpenUnitActions() {
  Phase = phMoveUnitSelect;
  ActiveSide = PlayerSide == 1 ? PlayerSide : 0;
  GameUi().CloseBattleWindow();
  ClearAttackTargets();
  GameUi().UpdateStatusLine();
  ReachHighlight = 0;
  GameUi().RedrawMap();
  GameUi().SetUnitWindowButtons(TGameUi::UnitButtons::Actions);
  GameUi().FillCommanderList();
}

// The closing steps of both hand-overs, once the human side's replenishment phase is open.
void ShowPlayerReplenishment() {
  GameUi().FillCommanderList();
  GameUi().UpdateStatusLine();
  GameUi().CloseBattleWindow();
  ClearAttackTargets();
  ReachHighlight = 0;
  GameUi().RedrawMap();
  GameUi().SetUnitWindowButtons(TGameUi::UnitButtons::Replenishment);
  ReachHighlight = 0;
  GameUi().RedrawMap();
}

// The map and status line before the computer's moves.
void ShowComputerTurn() {
  GameUi().UpdateStatusLine();
  ReachHighlight = 0;
  GameUi().RedrawMap();
  GameUi().UpdateStatusLine();
}

// The hand-over when the human plays side 1.
void HandOverFromSide1() {
  TStartRoutines& r = StartRoutines();
  r.UpdateCityOwnership();
  Phase = phEnemyMove;
  ActiveSide = PlayerSide;
  ClearAttackTargets();
  if (Turn > SupplyIgnoreTurns) r.ApplySupplyAttrition(PlayerSide);
  r.CheckVictory();
  if (Phase == phScenarioSelect) return;
  if (Turn == 0) Turn = 1;
  Turn += 1;
  r.PlaceReinforcements(ComputerSide);
  AddComputerReplacementPoints(ComputerSide);
  TopUpPlayerReplacementPoints(PlayerSide);
  r.AllocateReplacementsAI();
  GameUi().FillCommanderList();
  r.CheckSieges(ComputerSide);
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (u.Side != ComputerSide || u.OnMap != 1) continue;
    u.CanMove = 1;
    u.ActionPoints = kComputerTurnPoints;
    u.ActionPointsMax = kComputerTurnPoints;
  }
  ActiveSide = ComputerSide;
  r.RollActionPoints(ComputerSide);
  ShowComputerTurn();
  r.RunComputerPhase();
  // The main window was closed during the computer's phase: the program ends, no turn follows.
  if (Closing) return;
  r.UpdateCityOwnership();
  r.ApplySupplyAttrition(ComputerSide);
  GameUi().UpdateStatusLine();
  Phase = phReorganization;
  ActiveSide = PlayerSide;
  r.PlaceReinforcements(PlayerSide);
  r.CheckSieges(PlayerSide);
  r.RollActionPoints(PlayerSide);
  ShowPlayerReplenishment();
}

// The hand-over when the human plays side 0: side 1 is then the computer's, whatever the sides
// held.
void HandOverFromSide0() {
  TStartRoutines& r = StartRoutines();
  r.UpdateCityOwnership();
  Phase = phEnemyMove;
  ActiveSide = 1;
  ClearAttackTargets();
  if (Turn > SupplyIgnoreTurns) r.ApplySupplyAttrition(1);
  r.CheckVictory();
  if (Phase == phScenarioSelect) return;
  Turn += 1;
  r.PlaceReinforcements(ComputerSide);
  AddComputerReplacementPoints(ComputerSide);
  r.AllocateReplacementsAI();
  GameUi().FillCommanderList();
  r.CheckSieges(1);
  r.RollActionPoints(ComputerSide);
  ShowComputerTurn();
  r.RunComputerPhase();
  // The main window was closed during the computer's phase: the program ends, no turn follows.
  if (Closing) return;
  r.UpdateCityOwnership();
  GameUi().UpdateStatusLine();
  TopUpPlayerReplacementPoints(PlayerSide);
  Phase = phReorganization;
  ActiveSide = 0;
  ComputerSide = 1;
  PlayerSide = 0;
  r.ApplySupplyAttrition(0);
  r.CheckSieges(0);
  r.PlaceReinforcements(PlayerSide);
  r.RollActionPoints(PlayerSide);
  ShowPlayerReplenishment();
}

// The winner's ending: the picture under the winner's name, the narration typed line by line,
// then the game is over.
void ShowEnding(int winner) {
  TBusyScope busy;
  GameUi().ShowEndingWindow(winner);
  for (const auto& line : EndingTexts[winner])
    if (!line.IsEmpty()) GameUi().ShowMessageLine(line.Str());
  GameUi().CloseEndingWindow();
  Phase = phScenarioSelect;
  StopMusic();
}

}  // namespace

void EndPhase() {
  // Not under a running battle, move, load, computer phase or ending.
  if (GameBusy()) return;
  TBusyScope busy;
  switch (Phase) {
    case phReorganization:
      OpenFormation();
      break;
    case phFormation:
      OpenUnitActions();
      break;
    case phMoveUnitSelect:
      if (PlayerSide == 1) HandOverFromSide1();
      else HandOverFromSide0();
      break;
    default:
      break;
  }
}

void PlaceReinforcements(int side) {
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    // A negative ArrivalTurn marks an empty slot (its hex is not checked on load): it never
    // arrives, even in a game whose stored turn is negative.
    if (u.ArrivalTurn < 0 || u.ArrivalTurn != Turn || u.OnMap != 0 || u.Side != side) continue;
    if (!ReinforcementHexFree(i)) continue;
    u.OnMap = 1;
    u.Supplied = 1;
    u.InOrder = 1;
    u.CanMove = 1;
  }
}

bool ReinforcementHexFree(int unit) {
  const int there = FirstUnitAt(Units[unit].X, Units[unit].Y);
  return there == -1 || Units[there].Side == Units[unit].Side;
}

void AllocateReplacementsAI() {
  struct TCandidate {
    int Slot;
    int Priority;
  };
  std::vector<TCandidate> list;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap != 1 || u.Side != ComputerSide) continue;
    int d = kFarthestEnemy;
    for (int j = 1; j <= MaxUnitSlot; ++j) {
      const TUnitRecord& e = Units[j];
      if (e.OnMap != 1 || e.Side != PlayerSide) continue;
      d = std::min(d, HexDistance({u.X, u.Y}, {e.X, e.Y}));
    }
    if (d == 1) continue;  // next to an enemy
    list.push_back({i, -d + (u.UnitType == kDoubleCostType ? kDoubleCostBonus : 0)});
  }

  // The swaps do not keep the slot order of equal priorities.
  SwapSelectionSortDescending(list, [](const TCandidate& c) { return c.Priority; });

  for (const TCandidate& c : list) {
    std::int32_t& points = ReplacementPoints[SideOf(true)];
    // A negative total, which only a stored game can hold, counts as spent.
    if (points <= 0) break;
    TUnitRecord& u = Units[c.Slot];
    const std::int64_t missing = std::int64_t{u.MaxSteps} - u.Steps;
    if (missing <= 0) continue;  // nothing to replace (more steps than its maximum included)
    const std::int64_t cost = u.UnitType == kDoubleCostType ? 2 * missing : missing;
    if (cost < points) {
      u.Steps = u.MaxSteps;
      points -= static_cast<std::int32_t>(cost);
    } else {
      if (u.UnitType == kDoubleCostType) points /= 2;
      u.Steps += points;
      points = 0;
    }
    RecomputeStrength(u);
  }
}

void RollActionPoints(int side) {
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    TUnitRecord& c = Units[i];
    if (c.OnMap != 1 || c.Side != side || c.Superior != -1) continue;
    const std::int32_t m = c.ActionAllowance;
    const std::int32_t h = m / 2;
    c.ActionPoints = h + plat::Random(m - h);
    c.ActionPointsMax = m;
    c.TurnStartPoints = c.ActionPoints;
    c.CanMove = 1;
    c.ReinforceRange = 0;
    // What the corps keeps should it be attached and detached again in this turn's formation.
    c.OwnPoints = c.ActionPoints;
    ForEachSubordinate(c, [m, h](int slot) {
      TUnitRecord& s = Units[slot];
      s.ActionPoints = h + plat::Random(m - h + 1);
      s.ActionPointsMax = m;
      s.TurnStartPoints = s.ActionPoints;
      s.CanMove = 1;
      const std::int32_t ms = s.ActionAllowance;
      const std::int32_t hs = ms / 2;
      s.OwnPoints = hs + plat::Random(ms - hs);
      s.ReinforceRange = 0;
    });
  }
}

int SideOf(bool isComputer) { return isComputer ? ComputerSide : PlayerSide; }

void ClearAttackTargets() {
  for (int i = 0; i <= MaxUnitSlot; ++i) SetTarget(Units[i], {-1, -1});
}

void CheckVictory() {
  MovingUnit = -1;
  SelectedUnit = -1;
  int winner = -1;
  // A city or large city of side 1 on the objective; an objective off the map holds none.
  if (OnMapHex(ObjectiveHex.X, ObjectiveHex.Y)) {
    const std::int32_t terrain = HexMap[ObjectiveHex.X][ObjectiveHex.Y].Terrain;
    if (terrain == 9 || terrain == 11) winner = 1;
  }
  if (winner < 0) {
    if (Turn < LastTurn) return;
    winner = VictoryPoints >= VictoryPointTarget ? 1 : 0;
  }
  ShowEnding(winner);
}

std::int32_t ReplacementsDue(int side) {
  if (!ValidSide(side)) return 0;
  const int t = Turn - 1;
  return t >= 0 && t < kReplacementTurns ? ReplacementTable[side][t] : 0;
}

void TopUpPlayerReplacementPoints(int side) { AddReplacementPoints(side, kReplacementPointCap); }
