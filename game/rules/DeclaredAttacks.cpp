#include "game/rules/DeclaredAttacks.h"

void ResolveDeclaredBattles() {
  // Comes with the battle rules.
}
