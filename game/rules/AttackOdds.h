#pragma once
// The odds of an attack declared against a hex.
#include "model/Records.h"

// Attack strength declared against the hex divided by its defence strength (still to come).
double AttackOdds(TPoint hex, int defendingSide);
