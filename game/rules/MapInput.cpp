#include "game/rules/MapInput.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/rules/Busy.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/MoveRules.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"

namespace {

// Orders cost these action points.
constexpr std::int32_t kRecoverCost = 2;
constexpr std::int32_t kFortifyCost = 2;
constexpr std::int32_t kLongestReinforceWait = 3;
constexpr std::int32_t kCheapAttackCost = 1;
constexpr std::int32_t kFullBattleCost = 3;
// Odds from which an attack is a single round at the cheap cost.
constexpr double kCheapAttackOdds = 3.0;
// Units of this type take two replacement points a step.
constexpr std::int32_t kDoubleCostType = 2;
// Terrain codes from this one up are city chips.
constexpr std::int32_t kFirstCityTerrain = 8;

// A pending order that the unit window's buttons write into Phase.
bool IsOrderCode(int phase) {
  return phase == phMove || phase == phAttackSelect || phase == phRecoverOrder || phase == phFortifyOrder ||
         phase == phReinforceWaitOrder;
}

// A click that ends without carrying out an order puts back the phase it began in; a phase set by
// 行動終了 stays.
void DropOrder(int startPhase) {
  if (IsOrderCode(Phase)) Phase = startPhase;
}

// The unit window on the commanders of MouseHex. False when the hex holds none (the click ends
// there); otherwise unit is the window's answer, -1 for none.
bool ChooseCommander(int& unit) {
  TUnitSlotList list;
  FindCommandersAt(MouseHex.X, MouseHex.Y, list);
  if (list.Count == 0) return false;
  unit = GameUi().SelectUnit(list.Count, list.Items);
  if (unit != -1 && !IsRealUnitSlot(unit)) unit = -1;
  return true;
}

// Phase 2: steps from the side's replacement points for a unit in supply and away from the enemy.
void Replenish() {
  ReachHighlight = 0;
  GameUi().UpdateStatusLine();
  int unit;
  if (!ChooseCommander(unit) || unit == -1) return;
  TUnitRecord& u = Units[unit];
  if (u.Supplied == 0) {
    GameUi().ShowNotice(SJ("補充不可"), SJ("このユニットは補給線が途絶しています"));
    return;
  }
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    HexNeighbour(u.X, u.Y, d, nx, ny);
    if (!OnMapHex(nx, ny)) continue;
    if (const int near = FirstUnitAt(nx, ny); near != -1 && Units[near].Side == ComputerSide) return;
  }
  MovingUnit = unit;
  if (PlayerSide < 0 || PlayerSide > 2) return;
  const std::int64_t missing = std::int64_t{u.MaxSteps} - u.Steps;
  const std::int64_t points = ReplacementPoints[PlayerSide];
  const bool doubleCost = u.UnitType == kDoubleCostType;
  const std::int64_t wanted = doubleCost ? missing * 2 : missing;
  constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
  const int limit = static_cast<int>(std::max(std::min(wanted, points), kLowest));
  int amount = 0;
  if (!GameUi().AskAmount(TGameUi::AmountDialog::Replenishment, SJ("補充"), SJ("補充ポイントを消費し部隊を補充します"),
                          amount, limit, doubleCost))
    return;
  if (points < amount) return;
  u.Steps += amount;
  RecomputeStrength(u);
  ReplacementPoints[PlayerSide] -= doubleCost ? amount * 2 : amount;
  GameUi().UpdateStatusLine();
}

// 移動: the unit's range from the clicked hex is shown for the destination click.
void StartMove(int unit) {
  MovingUnit = unit;
  SelectedUnit = unit;
  const TUnitRecord& u = Units[unit];
  MoveRangeOwnWithPorts(MouseHex.X, MouseHex.Y, u.ActionPoints, u.UnitType, 0);
  ReachHighlight = 1;
  GameUi().RedrawMap();
  Phase = phMove;
  ShowMoveCost = 1;
}

// 援軍待機: up to three hexes (and no more than the points) that reinforcements come from.
// otherwise is the phase after a cancel.
void AskReinforceWait(int unit, int otherwise) {
  TUnitRecord& u = Units[unit];
  int amount = 0;
  if (!GameUi().AskAmount(TGameUi::AmountDialog::ReinforcementWait, SJ("援軍待機"),
                          SJ("援軍待機へクスを指定してください。"), amount, std::min(u.ActionPoints, kLongestReinforceWait),
                          false)) {
    Phase = otherwise;
    return;
  }
  Phase = phCorpsSelected;
  MovingUnit = unit;
  SelectedUnit = unit;
  u.ReinforceRange = amount;
  u.ActionPoints -= amount;
}

bool OnCityHex(TPoint hex) { return OnMapHex(hex.X, hex.Y) && HexMap[hex.X][hex.Y].Terrain >= kFirstCityTerrain; }

// Carries out the order the unit window left in Phase on the corps. An order its points do not
// pay for sets shortfall: phase 3 when the corps was chosen from phase 3, else 7. Recovering and
// fortifying select the corps only when it was chosen from phase 3 (from phase 7 it is selected).
void CarryOutOrder(int unit, int shortfall) {
  TUnitRecord& u = Units[unit];
  const bool chosenNow = shortfall == phMoveUnitSelect;
  auto done = [unit, chosenNow] {
    Phase = phCorpsSelected;
    if (!chosenNow) return;
    MovingUnit = unit;
    SelectedUnit = unit;
  };
  switch (Phase) {
    case phMove:
      StartMove(unit);
      break;
    case phAttackSelect:  // the next click chooses the target
      MovingUnit = unit;
      SelectedUnit = unit;
      break;
    case phRecoverOrder:
      if (u.ActionPoints < kRecoverCost) {
        Phase = shortfall;
        break;
      }
      StartRoutines().RollMoraleRecovery(unit);
      u.ActionPoints -= kRecoverCost;
      done();
      break;
    case phFortifyOrder:
      // A city gives no field fortification: the order ends one, for nothing.
      if (OnCityHex(MouseHex)) {
        u.Fortified = 0;
      } else if (u.ActionPoints >= kFortifyCost) {
        u.Fortified = 1;
        u.ActionPoints -= kFortifyCost;
      } else {
        Phase = shortfall;
        break;
      }
      done();
      break;
    case phReinforceWaitOrder:
      AskReinforceWait(unit, shortfall);
      break;
    default:  // the window closed without an order
      break;
  }
}

// Phase 3: a corps and the order its unit window left in Phase.
void ChooseCorps() {
  const int start = Phase;
  ReachHighlight = 0;
  int unit;
  if (!ChooseCommander(unit)) return;
  if (unit == -1) return DropOrder(start);
  if (Units[unit].CanMove == 0) {
    Phase = phMoveUnitSelect;
    return;
  }
  // The corps whose actions were not ended with 行動終了 comes first.
  if (IsRealUnitSlot(SelectedUnit) && Units[SelectedUnit].CanMove != 0) {
    GameUi().AskConfirm(SJ("行動未完了"),
                        Units[SelectedUnit].CommanderName.Str() + "\r" + SJ("の行動がまだ終了していません。"));
    return DropOrder(start);
  }
  CarryOutOrder(unit, phMoveUnitSelect);
}

// Phase 7: the next order of the selected corps.
void NextOrder() {
  const int start = Phase;
  ReachHighlight = 0;
  int unit;
  if (!ChooseCommander(unit)) return;
  // 行動終了 in the window has ended the corps' actions already: the click ends here.
  if (unit == -1 || unit != SelectedUnit || Units[unit].CanMove == 0) return DropOrder(start);
  CarryOutOrder(unit, phCorpsSelected);
}

// A move order is over, carried out, undone or dropped: the range and its grids go, and the corps
// stays selected.
void EndMoveOrder() {
  ResetMoveGrids();
  ReachHighlight = 0;
  ShowMoveCost = 0;
  Phase = phCorpsSelected;
  GameUi().RedrawMap();
}

// Phase 4: a reachable hex is the destination; any other click drops the move order.
void ChooseDestination() {
  if (!IsRealUnitSlot(MovingUnit) || !OnMapHex(MouseHex.X, MouseHex.Y) || NotReachable[MouseHex.X][MouseHex.Y] != 0)
    return EndMoveOrder();
  TUnitRecord& mover = Units[MovingUnit];
  UndoHex = {mover.X, mover.Y};
  SetUnitDestination(mover, MouseHex.X, MouseHex.Y);
  ExecuteMove(mover, MovingUnit, MouseHex.X, MouseHex.Y);
  // The range stays on show while the move waits for its confirmation.
  GameUi().RedrawMap();
  Phase = phMoveConfirm;
}

// The mover and its subordinates back on UndoHex.
void PutMoverBack(TUnitRecord& mover, bool canMoveAgain) {
  auto back = [canMoveAgain](TUnitRecord& u) {
    u.X = static_cast<std::uint8_t>(UndoHex.X);
    u.Y = static_cast<std::uint8_t>(UndoHex.Y);
    if (canMoveAgain) u.CanMove = 1;
  };
  // The map's orders pass over list entries naming slot 0.
  back(mover);
  ForEachSubordinate(mover, [&back](int s) { back(Units[s]); }, IsRealUnitSlot);
}

// Phase 24: a click on the mover's new hex keeps the move and charges its points; any other
// click undoes it.
void ConfirmMove() {
  if (!IsRealUnitSlot(MovingUnit)) return;
  TUnitRecord& mover = Units[MovingUnit];
  const bool kept = MouseHex.X == mover.X && MouseHex.Y == mover.Y && OnMapHex(mover.X, mover.Y);
  // The points left on arrival, read before the grids go.
  if (kept) {
    mover.ActionPoints = ReachGrid[mover.X][mover.Y];
    mover.CanMove = 1;
  }
  if (!kept) PutMoverBack(mover, false);
  EndMoveOrder();
}

// Phase 5: the attacker chosen again (after the right button in phase 6).
void ChooseAttacker() {
  const int start = Phase;
  ReachHighlight = 0;
  GameUi().RedrawMap();
  int unit;
  if (!ChooseCommander(unit)) return;
  if (unit == -1) return DropOrder(start);
  if (Units[unit].CanAttack == 0) {
    GameUi().RedrawMap();
    return DropOrder(start);
  }
  MovingUnit = unit;
  GameUi().RedrawMap();
  Phase = phAttackSelect;
}

// Phase 6: the hex that the mover and its subordinates attack.
void ChooseTarget() {
  const TPoint target = MouseHex;
  if (!OnMapHex(target.X, target.Y) || !IsRealUnitSlot(MovingUnit)) return;
  const int moving = MovingUnit;
  TUnitRecord& mover = Units[moving];
  if (HexDistance(target, {mover.X, mover.Y}) != 1) {
    GameUi().ShowNotice(SJ("攻撃選択ミス"), SJ("隣接したへクスを攻撃して下さい"));
    return;
  }
  // Who holds the hex is told by its first unit, subordinate or not.
  const int held = FirstUnitAt(target.X, target.Y);
  const int city = FindCityAt(target.X, target.Y);
  if (held != -1 && Units[held].Side == PlayerSide) {
    GameUi().ShowNotice(SJ("攻撃選択ミス"), SJ("敵ユニットの存在するへクスを攻撃して下さい"));
    return;
  }
  if (held == -1 && city != -1 && Cities[city].Side == PlayerSide) {
    GameUi().ShowNotice(SJ("攻撃選択ミス"), SJ("敵の城を攻撃して下さい"));
    return;
  }
  const std::string question =
      SJ("へクス ") + std::to_string(target.X) + "," + std::to_string(target.Y) + SJ(" を攻撃しますか？");
  if (!GameUi().AskConfirm(SJ("攻撃選択"), question)) {
    Phase = phCorpsSelected;
    return;
  }
  Phase = phCorpsSelected;
  SetCorpsTarget(moving, target, IsRealUnitSlot);
  // The declarations just made count in the odds.
  const double odds = StartRoutines().AttackOdds(target, ComputerSide);
  const bool cheap = odds >= kCheapAttackOdds;
  const std::int32_t cost = cheap ? kCheapAttackCost : kFullBattleCost;
  FullBattle = cheap ? 0 : 1;
  if (mover.ActionPoints < cost) {
    SetCorpsTarget(moving, {-1, -1}, IsRealUnitSlot);
    return;
  }
  mover.ActionPoints -= cost;
  {
    TBusyScope battle;
    StartRoutines().FightBattle(target);
  }
  GameUi().CloseBattleWindow();
  Phase = phCorpsSelected;
}

// Phase 27: the unit window's 独立 and 編成 do the work.
void Reorganise() {
  ReachHighlight = 0;
  int unit;
  ChooseCommander(unit);
}

void RightButton(int x, int y) {
  switch (Phase) {
    case phMove:
      // The move order is dropped; the corps stays selected.
      EndMoveOrder();
      break;
    case phMoveConfirm:
      if (IsRealUnitSlot(MovingUnit)) PutMoverBack(Units[MovingUnit], true);
      EndMoveOrder();
      break;
    case phAttackSelect:
      Phase = phAttack;
      break;
    case phAttack:
      // Back to the selected corps' orders: phase 5 offers no other way out.
      Phase = phCorpsSelected;
      break;
    default:
      GameUi().ShowMapPopupMenu(x, y);
      break;
  }
}

}  // namespace

void MapMouseDown(bool rightButton, int x, int y) {
  if (GameBusy()) return;
  ScreenToHex(x, y, MouseHex.X, MouseHex.Y);
  if (rightButton) RightButton(x, y);
}

void MapClick() {
  if (GameBusy()) return;
  switch (Phase) {
    case phReorganization: return Replenish();
    case phMoveUnitSelect: return ChooseCorps();
    case phMove: return ChooseDestination();
    case phAttack: return ChooseAttacker();
    case phAttackSelect: return ChooseTarget();
    case phCorpsSelected: return NextOrder();
    case phMoveConfirm: return ConfirmMove();
    case phFormation: return Reorganise();
    default: return;  // phases 0 and 15 and those never entered: nothing
  }
}
