#include "game/rules/Supply.h"

void ClearSupplyGrid() {
  // Filled in with the supply rules.
}
