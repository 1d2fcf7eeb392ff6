#pragma once
// The odds of an attack declared against a hex, and the strength a unit counts with in them.
#include <cstdint>
#include "model/Records.h"
#include "platform/core/Round.h"

// A unit's strength as the odds, the battle's totals and the force ratios count it: its Strength,
// halved and rounded half to even while it is not in order (InOrder other than 1).
inline std::int64_t CountedStrength(const TUnitRecord& u) {
  return plat::Round(static_cast<long double>(u.Strength) / (IsInOrder(u) ? 1 : 2));
}

// The attack strength declared against the hex (every unit on the map not of the defending side
// whose target is the hex) divided by the hex's defence strength (every unit on it, of either
// side, and its city). Confused units count half; the better leader's margin scales both sides;
// a fortified defence counts 1.2 times. 0.0 when both are 0, the attack alone when the defence
// is 0.
double AttackOdds(TPoint hex, int defendingSide);
