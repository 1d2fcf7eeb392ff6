#include "game/rules/Supply.h"

void ClearSupplyGrid() {
  // Filled in with the supply rules.
}

void CalcSupply(int /*side*/) {
  // Filled in with the supply rules.
}

void CalcSupplyTrunk(int /*side*/) {
  // Filled in with the supply rules.
}

void ApplySupplyAttrition(int /*side*/) {
  // Filled in with the supply rules.
}
