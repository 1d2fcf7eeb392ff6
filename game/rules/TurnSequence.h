#pragma once
// The turn and phase sequence: the phase end command and the turn-start steps that it, a new
// game and a load run.
#include <cstdint>

// The phase end command (フェイズ終了, from the menu bar and the map's popup menu). In the
// replenishment phase it opens the formation phase, in the formation phase the unit actions; at
// the end of the unit actions it hands the turn over: the victory check, the turn advance, the
// computer side's whole turn and the human side's next replenishment phase. It does nothing in
// every other phase and while a command is running.
void EndPhase();

// Puts the side's reinforcements due this turn (ArrivalTurn = Turn) on the map, each on its own
// hex when ReinforcementHexFree allows it. One whose hex stays blocked through its turn never
// arrives.
void PlaceReinforcements(int side);
// Whether the reinforcement in the unit slot may enter its hex: no unit stands there, or the
// first one there is of its side.
bool ReinforcementHexFree(int unit);
// The computer side spends its replacement points on its units away from the enemy, the
// nearest to it and the units of type 2 first.
void AllocateReplacementsAI();
// The side's start-of-turn roll of action points for its corps and their subordinates.
void RollActionPoints(int side);
// ComputerSide when isComputer, else PlayerSide.
int SideOf(bool isComputer);
// TargetX, TargetY := -1 for unit slots 0..140.
void ClearAttackTargets();
// Ends the game when a victory condition holds: the winner's ending is shown and typed, the game
// goes back to phase 0 and the music stops.
void CheckVictory();

// The side's replacement points of this turn: its ReplacementTable entry for Turn, 0 for a turn
// outside the table's 30.
std::int32_t ReplacementsDue(int side);
// ReplacementPoints[side] += ReplacementsDue(side), the sum at most 50 (the human side's top-up).
void TopUpPlayerReplacementPoints(int side);
