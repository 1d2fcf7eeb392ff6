#pragma once
// Playing a unit's stored path on the map, one hex per tick.
#include <string>
#include "game/rules/Header.h"

// The animation in progress.
extern std::string AnimPath;    // the digits being played
extern std::int32_t AnimPos;    // 1-based position of the next digit
extern std::int32_t AnimLength; // number of digits
extern std::int32_t AnimUnit;   // the unit being moved
// True while the animation timer should run.
extern bool AnimRunning;

// DestX/DestY := the hex; Path := PathGrid of the hex from the last range, cut to 100 bytes.
void SetUnitDestination(TUnitRecord& unit, int X, int Y);

// Plays the unit's stored Path: scrolls the view to it, moves it one hex per tick and waits
// until the animation has ended; then ends its fortification, gathers the player's
// subordinates on its hex and turns a computer unit that ended west of its start.
void ExecuteMove(TUnitRecord& unit, int unitIndex, int destX, int destY);

// One step of the animation (the timer's tick). Returns false when the animation has ended.
bool AnimationStep();

// The direction two steps clockwise: 1→3, 2→4, 3→5, 4→6, 5→1, 6→2. Anything outside 1..6 is
// returned as it is.
int TurnDirectionTwice(int d);
