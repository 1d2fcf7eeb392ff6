#include "game/rules/TurnSequence.h"

#include "game/rules/Header.h"

void EndPhase() {
  // The phase sequence comes with the turn rules.
}

void PlaceReinforcements(int /*side*/) {
  // Comes with the turn rules.
}

void AllocateReplacementsAI() {
  // Comes with the turn rules.
}

void RollActionPoints(int /*side*/) {
  // Comes with the turn rules.
}

int SideOf(bool isComputer) { return isComputer ? ComputerSide : PlayerSide; }

void ClearAttackTargets() {
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    Units[i].TargetX = -1;
    Units[i].TargetY = -1;
  }
}

void CheckVictory() {
  // Comes with the turn rules.
}
