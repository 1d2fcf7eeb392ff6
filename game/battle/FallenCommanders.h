#pragma once
// Units, commanders and castles lost in battle, to supply or to a siege.
#include <cstdint>

// For a unit just destroyed (OnMap 0; a unit still on the map is left alone): its subordinates
// become independent and it leaves its superior's list; then one die decides. A 3: its commander
// falls (a confirmation box says so) and it stays off the map for good. Otherwise it returns as
// a weak reinforcement at its side's supply source after 1, 2, 4, 5 or 6 turns (the computer's
// units after 1 to 3 turns when the computer plays side 0), with a third of its steps and
// strength.
void CheckCommanderKilled(int unit);
// The castle falls in battle: shown in the battle window (which stays open), CastleFell set, the
// castle restored in full and given to the attacking side unless it is already that side's.
void CaptureCastle(int city);
// The besieged castle surrenders to the other side: shown in the battle window, its strength
// restored (not its durability), the first count units of the list destroyed, the map redrawn and
// the window closed.
void SurrenderCastle(int city, int count, const std::int32_t* units);

// The unit is destroyed: off the map, the message «label»が全滅しました, then the commander-killed
// check.
void DestroyUnit(int unit);
