#pragma once
// The computer opponent's strategic targets (side 0 only): hexes of side 0's road trunk worth
// holding or taking, scored, sorted and picked apart from one another on the objective's side of
// the front line. The phase driver shares the computer's units out among them.
#include <cstdint>
#include <string_view>
#include "game/rules/Header.h"

// Room for every hex of the map and the fixed extra hex.
constexpr int AITargetListSize = MapSize * MapSize + 1;

// Every scored hex, best first once ScoreAITargets is done.
extern TScoredHex AITargetCandidates[AITargetListSize];
extern std::int32_t AITargetCandidateCount;
// The chosen targets, in the order chosen.
extern TScoredHex AITargets[AITargetListSize];
extern std::int32_t AITargetCount;

// The fixed extra candidate and target.
constexpr TPoint AIFixedTarget{3, 6};

// Rebuilds both lists. Leaves the movement grids reset, SupplyGrid cleared and ActiveSide 0.
void ScoreAITargets();

// False when exactly one of the hex's six road flags is above 0 (a dead end), else true.
bool HexLinkCountNotOne(int X, int Y);

// The mountain and sea surroundings of a hex, from m, the number of its neighbours on the map
// with terrain 3 or 7: 20 for none, 10 for one, else 6 - m.
int ScoreTerrainRuns(int X, int Y);

// True when enemy units can reach (PathGrid not empty) neighbours of the hex such that two
// directions 120 degrees apart lie open (no unit of a side other than the computer's).
bool IsHexFlanked(int X, int Y);

// Adds the range of a unit standing on (X, Y) with MP points to the movement grids, without
// resetting them and without the start penalty; units on the way, of either side, do not stop it.
void FloodUnitReach(int X, int Y, int MP, int carried, int row);

// One step of that flood into (X, Y) along the path, entered in direction e with MP points before
// the step: the step of MoveFloodOwn without its test of the units on the hex.
void FloodReach(int X, int Y, std::string_view path, int row, int carried, int e, int MP);
