/*
 * Brings at most one corps for each side into the battle, first the computer's, then the player's.
 * Both choices run over ForEachReinforcementCandidate, which filters the units, measures their
 * movement and stores ArrivalPoints; JoinBattle then spends that value, so a unit has to be
 * visited before it joins. The movement grids are shared scratch space, and the attackers' list
 * must already be filled when the attacking side is reinforced.
 */
#include "game/battle/BattleReinforcements.h"

#include <algorithm>

#include "game/rules/AttackOdds.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveRules.h"
#include "platform/core/Text.h"

namespace {

// A reinforcement of the attack must stand this close to the battle hex.
constexpr int kAttackReach = 3;
// Every range of the battle is priced with this cost row.
constexpr int kCostRow = 0;

bool Attacking(int side) { return side == AttackerSide; }

// Needs at least one attacker, since Attackers[0] is -1 in an empty list; both callers test
// AttackerCount first.
TPoint GatheringHex() { return TPoint{Units[Attackers[0]].X, Units[Attackers[0]].Y}; }

void ComputerReinforcement(TPoint hex, double baseOdds) {
  const bool attacking = Attacking(ComputerSide);
  double best = baseOdds;
  int chosen = -1;
  ForEachReinforcementCandidate(hex, ComputerSide, [&](int unit) {
    // The candidate's corps is aimed at the hex only for the length of the odds calculation, to
    // measure the battle as if it had joined.
    SetCorpsTarget(unit, hex);
    const double odds = AttackOdds(hex, attacking ? PlayerSide : ComputerSide);
    if (odds > best) {
      best = odds;
      chosen = unit;
    }
    // Without this, the next candidate's odds would be measured with this corps still aimed at the
    // hex.
    SetCorpsTarget(unit, TPoint{-1, -1});
  });
  if (best != baseOdds && chosen != -1) JoinBattle(chosen, hex);
}

void PlayerReinforcement(TPoint hex) {
  const bool attacking = Attacking(PlayerSide);
  const TBattlePanel panel = attacking ? TBattlePanel::Attacker : TBattlePanel::Defender;
  BattleUi().EnableReinforcementButtons(TBattlePanel::Attacker, attacking);
  BattleUi().EnableReinforcementButtons(TBattlePanel::Defender, !attacking);
  // Must be 0 before the wait, which ends as soon as the choice is anything else.
  ReinforcementChoice = 0;
  CandidateCount = 0;
  BattleUi().ClearCandidateRows(panel);
  ForEachReinforcementCandidate(hex, PlayerSide, [&](int unit) {
    BattleUi().AddCandidateRow(panel, Units[unit].CommanderName.Str());
    // Stored in the same step as the row is added, so that the row number the player picks is also
    // the index into Candidates.
    Candidates[CandidateCount++] = unit;
  });
  if (CandidateCount >= 1) {
    BattleUi().SelectFirstCandidateRow(panel);
    WaitForReinforcementChoice();
    // ChosenCandidate is written only with choice 1; after a refusal it still holds an earlier
    // value.
    if (ReinforcementChoice == 1 && IsUnitSlot(ChosenCandidate)) JoinBattle(ChosenCandidate, hex);
  }
  BattleUi().EnableReinforcementButtons(TBattlePanel::Attacker, false);
  BattleUi().EnableReinforcementButtons(TBattlePanel::Defender, false);
  BattleUi().ClearCandidateRows(panel);
}

}  // namespace

void ForEachReinforcementCandidate(TPoint hex, int side, const std::function<void(int unit)>& visit) {
  const bool attacking = Attacking(side);
  if (attacking && AttackerCount <= 0) return;
  const bool player = side == PlayerSide;
  const TPoint target = attacking ? GatheringHex() : hex;
  if (!OnMapHex(target.X, target.Y)) return;
  ResetMoveGrids();
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (u.OnMap == 0 || u.Superior != -1 || u.Side != side || !OnMapHex(u.X, u.Y)) continue;
    const TPoint at{u.X, u.Y};
    if (attacking) {
      if (u.TargetX != -1 || u.ActionPoints != u.TurnStartPoints || HexDistance(hex, at) > kAttackReach) continue;
      if (player) AddMoveRangeOwnWithPorts(at.X, at.Y, u.ActionPoints, u.UnitType, kCostRow);
      else MoveRangeOwn(at.X, at.Y, u.ActionPoints, u.UnitType, kCostRow);
    } else {
      if ((at.X == hex.X && at.Y == hex.Y) || HexDistance(hex, at) > u.ReinforceRange) continue;
      if (player) MoveRangeOtherWithPorts(at.X, at.Y, u.ActionPoints, u.UnitType, kCostRow);
      else MoveRangeOther(at.X, at.Y, u.ActionPoints, u.UnitType, kCostRow);
    }
    // A path recorded at the target marks it as reached. ReachGrid alone would not do, because it
    // can hold a negative value there, which the next line raises to 0.
    const bool reached = !PathGrid[target.X][target.Y].empty();
    if (reached) u.ArrivalPoints = std::max(ReachGrid[target.X][target.Y], 0);
    // Cleared before visit is called, so the callback and the next unit's range both start from
    // empty grids; the result is already saved in reached and ArrivalPoints.
    ResetMoveGrids();
    if (reached) visit(i);
  }
}

void JoinBattle(int unit, TPoint hex) {
  const bool attacking = Attacking(Units[unit].Side) && AttackerCount > 0;
  const TPoint destination = attacking ? GatheringHex() : hex;
  ShowBattleMessage(Units[unit].CommanderName.Str() + SJ("指揮下の軍勢が") + "\r" + SJ("援軍として到着しました"));
  // Only the corps' top unit has its points replaced here; the units below it are just moved.
  Units[unit].ActionPoints = Units[unit].ArrivalPoints;
  if (attacking) SetCorpsTarget(unit, hex);
  ForCorps(unit, [&](int u) { SetUnitPosition(u, destination.X, destination.Y); });
}

void ReinforceBattle(TPoint hex, double baseOdds) {
  ComputerReinforcement(hex, baseOdds);
  PlayerReinforcement(hex);
}
