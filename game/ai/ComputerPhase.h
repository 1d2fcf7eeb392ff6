#pragma once
// The computer opponent's phase: the computer side's whole unit-action phase in one call. A
// snapshot of its units, the posture of the whole side, the order in which its units act, the
// reorganisation of its stacks under their strongest commanders, the strategic targets shared out
// (side 0), then commander by commander: objective, destination and move, the subordinates kept
// or let go, rallying, attacks with supporters through the battle window, and at the end of each
// turn points banked for reinforcement readiness and field fortification.
#include <cstdint>
#include "game/rules/Header.h"

// One entry of the commander lists: a unit slot and its sort key.
struct TCommanderEntry {
  std::int32_t Unit;
  std::int32_t Key;
};

// The order of action of this phase: every unit listed at the start, and every subordinate that
// leaves its commander during the phase appended behind (each unit leaves at most once).
constexpr int ActingCommanderListSize = 2 * MaxUnitSlot;
extern TCommanderEntry ActingCommanders[ActingCommanderListSize];
extern std::int32_t ActingCommanderCount;
// The units still waiting for a strategic target, nearest to one target first.
extern TCommanderEntry ObjectiveCommanders[MaxUnitSlot];
extern std::int32_t ObjectiveCommanderCount;
// The computer side's units as the phase found them (nothing reads them back).
extern TUnitRecord UnitsBackup[UnitStoreSize];

// The whole phase. Runs while Phase is phEnemyMove, after the turn start has rolled the computer
// side's action points; returns when every unit has acted, or at the next check once Closing is
// set (the main window is closed then). Every attack target that the phase declares is cleared
// again before it returns, unless it ends because of Closing.
void RunComputerPhase();

// The stages before the units act, in the order the phase runs them.
// Every alive unit of the computer side is copied into UnitsBackup and records its hex as
// PhaseStartX, PhaseStartY.
void SnapshotComputerUnits();
// The side's posture from its strength against the enemy's: Posture 0 (attack) above
// CounterOffensiveRatio, else 4 (hold) for a side-0 computer; no change without enemy strength.
void SetComputerPosture();
// Each hex held by the computer side, row by row: its units regrouped under the commanders of
// highest Leadership + ActionPoints, as far as their ranks and leadership allow.
void ReorganiseStacks();
// Side 0 only: the strategic targets scored (ScoreAITargets) and shared out.
void AllocateStrategicTargets();
// The targets of AITargets shared out among the computer side's alive units with points left, by
// each target's weight (its force ratio, 0.2 for none): first to units near a target, then to
// units far from every target they are offered. Every alive unit waits for a target first
// (AwaitingObjective); one given a target takes the whole entry as its AIObjective.
void ShareOutStrategicTargets();

// The order of action: every alive unit of the computer side with points left that may move,
// nearest to the enemy first (of equal keys the last one listed goes first).
void BuildCommanderList(std::int32_t& count, TCommanderEntry* list);
// The alive units of the computer side with points left that wait for a target, nearest to
// (X, Y) first, with the same tie rule.
void BuildCommandersByDistance(std::int32_t& count, TCommanderEntry* list, int X, int Y);
// The count unit slots of stack into sorted by Leadership + ActionPoints, highest first (of equal
// keys the last one of the stack goes first); keys and counts (SubordinateCount - 1) follow the
// same order.
void SortStack(int count, const std::int32_t* stack, std::int32_t* keys, std::int32_t* counts, std::int32_t* sorted);

// The rest of the turn of the unit ActingCommanders[index].Unit: move, attack and battle while it
// is alive, its own commander and has points, then the end-of-turn steps (banking points for
// reinforcement readiness, fortifying); every attack target of the computer side is cleared when
// it returns.
void ContinueCommanderTurn(int index);

// The neighbour of the unit's hex that it would attack with the best odds (enemy stacks before
// enemy cities, lower directions first, at any odds), or (-1, -1). The unit's target is (-1, -1)
// afterwards.
TPoint ChooseAttackHex(int unit);
// The computer side's commanders that could join an attack on target from the attacker's hex
// (X, Y): unspent, without a target, within 3 hexes of it, able to reach (X, Y); best odds first.
// Each candidate's ArrivalPoints records the points it would have left there.
void SelectSupporters(TPoint target, int X, int Y, std::int32_t& count, std::int32_t* list);
