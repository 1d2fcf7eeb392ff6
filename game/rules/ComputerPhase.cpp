#include "game/rules/ComputerPhase.h"

void RunComputerPhase() {
  // Comes with the computer opponent.
}
