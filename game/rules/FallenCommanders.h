#pragma once
// Commanders and castles lost in battle, to supply or to a siege.
#include <cstdint>

// For a unit just destroyed (OnMap 0): it leaves the command tree, and either falls or returns
// later as a reinforcement (still to come).
void CheckCommanderKilled(int unit);
// The castle falls in battle (still to come).
void CaptureCastle(int city);
// The castle surrenders and the first count units of the list are destroyed (still to come).
void SurrenderCastle(int city, int count, const std::int32_t* units);
