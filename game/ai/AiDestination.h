#pragma once
// The computer opponent's plan for one unit: where it wants to go in the longer run (its
// objective) and where it goes this time (its destination, with the path and the points of that
// move). Both work on the live state and the work grids; they show nothing and move nothing.
#include <cstdint>
#include <string_view>
#include "game/rules/Header.h"

// Hexes of the unit's movement range (every hex of the map can be reached).
constexpr int MoveCandidateListSize = MapSize * MapSize;
// Possible objectives: a city once for each of its six neighbours, an enemy-held hex once, and
// the strategic target.
constexpr int ObjectiveCandidateListSize = 6 * (CityStoreSize - 1) + (MaxUnitSlot + 1) + 1;

extern TScoredHex MoveCandidates[MoveCandidateListSize];
extern std::int32_t MoveCandidateCount;
extern TScoredHex ObjectiveCandidates[ObjectiveCandidateListSize];
extern std::int32_t ObjectiveCandidateCount;

// Sets the unit's ObjectiveX, ObjectiveY: the enemy city or enemy stack next to its wider range,
// or (side 0) its allotted strategic target, that scores best; ObjectiveHex when none scores above
// -1. The unit's target is (-1, -1) afterwards and the movement grids are reset.
void ChooseObjective(int unit);

// False when the hex of the unit already stands among ObjectiveCandidates, else true.
bool IsNewObjectiveHex(int unit);

// Scores every hex of the unit's range by its Posture (lower is better) and sets its move to the
// best one that its real points can pay: Path, DestX, DestY, the points spent, MoveScore, and
// StayScore when its superior's hex is in range. When no hex scores below the starting best, the
// unit stays: Path "0", its own hex as destination, its points unchanged. The movement grids are
// reset afterwards and SupplyGrid cleared.
void ChooseMoveDestination(int unit);

// Follows the direction digits of the path from (X, Y) while the points pay each step (cost row
// `row`, one road flag for the whole walk) and returns the last hex reached. A step off the map
// ends the walk where it is.
TPoint WalkPath(int X, int Y, int points, int row, std::string_view path);

// The direction in which the friends of the enemy commander concentrate around it, turned one
// step clockwise (6 gives 1).
int FindFrontDirection(int enemy);
