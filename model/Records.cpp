#include "model/Records.h"

#include "platform/core/Round.h"

void RecomputeStrength(TUnitRecord& u) {
  if (u.MaxSteps == 0) {  // nothing to scale by: no strength rather than a division by zero
    u.Strength = 0;
    return;
  }
  long double q = static_cast<long double>(u.Steps) / static_cast<long double>(u.MaxSteps);
  u.Strength = static_cast<std::int32_t>(plat::Round(q * static_cast<long double>(u.MaxStrength)));
}

std::string UnitLabel(const TUnitRecord& u) { return u.ArmyName.Str() + " " + u.CommanderName.Str(); }
