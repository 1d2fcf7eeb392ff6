#include "game/rules/FallenCommanders.h"

void CheckCommanderKilled(int /*unit*/) {
  // Comes with the battle rules.
}

void CaptureCastle(int /*city*/) {
  // Comes with the battle rules.
}

void SurrenderCastle(int /*city*/, int /*count*/, const std::int32_t* /*units*/) {
  // Comes with the battle rules.
}
