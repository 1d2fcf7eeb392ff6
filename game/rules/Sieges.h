#pragma once
// City ownership and the sieges of castles.
#include <cstdint>

// Every city whose hex is held by the other side changes owner (still to come).
void UpdateCityOwnership();
// Adds 0..3 to the siege counter by a die roll and the garrison's best rank (still to come).
void RollSiegeProgress(std::int32_t& counter, const std::int32_t* garrison, int count);
// Siege step for every city not owned by the besieging side (still to come).
void CheckSieges(int side);
