#pragma once
// The turn and phase sequence: the phase end command and the turn-start steps that it, a new
// game and a load run.

// The phase end command (the menu's フェイズ終了); the sequence itself is still to come.
void EndPhase();
// Puts the side's reinforcements due this turn on the map (still to come).
void PlaceReinforcements(int side);
// The computer side spends its replacement points (still to come).
void AllocateReplacementsAI();
// The side's start-of-turn roll of action points (still to come).
void RollActionPoints(int side);
// ComputerSide when isComputer, else PlayerSide.
int SideOf(bool isComputer);
// TargetX, TargetY := -1 for unit slots 0..140.
void ClearAttackTargets();
// Ends the game when a victory condition holds (still to come).
void CheckVictory();
