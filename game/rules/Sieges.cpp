#include "game/rules/Sieges.h"

void CheckSieges(int /*side*/) {
  // Comes with the siege rules.
}
