#pragma once
// City ownership and the sieges of castles.
#include <cstdint>

// The city changes owner: side 0 becomes 1 and any other side 0. A city chip (terrain 8..13)
// becomes the chip of its pair for the new owner (the low bit is the owner); a city that becomes
// side 1 on terrain 9 adds 1 to VictoryPoints and on 11 adds 2, one that becomes side 0 on 8
// takes 1 and on 10 takes 2. A port, or a city on any other terrain, changes no points.
void ChangeCityOwner(int city);

// Every city 1 .. NextCityIndex-1 whose hex's first unit belongs to another side changes owner.
void UpdateCityOwnership();

// Adds 0..3 to the siege counter by a die roll and the garrison's best rank: the better the
// commander inside, the slower the siege.
void RollSiegeProgress(std::int32_t& counter, const std::int32_t* garrison, int count);

// Siege step for every named city on the map not owned by the besieging side (0, or 1 for any
// other value): where units of that side stand around it, a larger garrison lifts the siege
// counter back to 0, a smaller one lets it rise, and a die below the counter makes the city
// surrender with its garrison.
void CheckSieges(int side);
