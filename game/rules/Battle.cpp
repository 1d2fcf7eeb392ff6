#include "game/rules/Battle.h"

void FightBattle(TPoint /*hex*/) {
  // Comes with the battle procedure.
}
