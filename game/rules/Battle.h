#pragma once
// The battle for a hex.
#include "model/Records.h"

// Fights the battle for the hex against the units that target it, in the battle window
// (still to come). Hex (-1, -1) changes nothing.
void FightBattle(TPoint hex);
