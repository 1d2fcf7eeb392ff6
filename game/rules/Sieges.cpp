#include "game/rules/Sieges.h"

void UpdateCityOwnership() {
  // Comes with the siege rules.
}

void RollSiegeProgress(std::int32_t& /*counter*/, const std::int32_t* /*garrison*/, int /*count*/) {
  // Comes with the siege rules.
}

void CheckSieges(int /*side*/) {
  // Comes with the siege rules.
}
