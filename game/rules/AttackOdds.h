#pragma once
// The odds of an attack declared against a hex.
#include "model/Records.h"

// The attack strength declared against the hex (every unit on the map not of the defending side
// whose target is the hex) divided by the hex's defence strength (every unit on it, of either
// side, and its city). Confused units count half; the better leader's margin scales both sides;
// a fortified defence counts 1.2 times. 0.0 when both are 0, the attack alone when the defence
// is 0.
double AttackOdds(TPoint hex, int defendingSide);
