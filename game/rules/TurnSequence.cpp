#include "game/rules/TurnSequence.h"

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
