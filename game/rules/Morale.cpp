#include "game/rules/Morale.h"

void RollMoraleRecovery(int /*unit*/) {
  // Comes with the morale rules.
}
