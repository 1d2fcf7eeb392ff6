#include "game/rules/AttackOdds.h"

double AttackOdds(TPoint /*hex*/, int /*defendingSide*/) {
  return 0.0;  // Comes with the odds rules.
}
