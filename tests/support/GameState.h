#pragma once
// One reset of the whole game state between tests, and the pieces that tests put on the map.
#include <string_view>
#include <vector>
#include "model/Records.h"

namespace testsupport {

// Puts every global of the game back as the process starts it, before the main window's start-up:
// the state of Header zero-filled (with its initialised values: AirSupportFactor 1.0, the four
// side names), the battle's state zero-filled, every picture, work picture, image list and string
// list empty, no animation and no busy command, the game's own turn-start routines, no
// window (nor battle window) and no music player installed,
// and the random generator unscripted and seeded as at process start. The map drawing keeps no
// dirty area across it: MapBitmap is a new picture.
void ResetGameState();

// The floods run without their replays (SetFloodMemo) for the life of the object.
struct TFloodsWithoutReplays {
  TFloodsWithoutReplays();
  ~TFloodsWithoutReplays();
  TFloodsWithoutReplays(const TFloodsWithoutReplays&) = delete;
  TFloodsWithoutReplays& operator=(const TFloodsWithoutReplays&) = delete;
};

// The whole state reset, then the open ground of the rule tests and benchmarks: the built-in
// tables, every hex terrain 1, cities counted from 1, side 0 active, the movement grids reset and
// the supply grid cleared.
void ResetOpenGround();

// The whole state reset, then the game's own initialisation (InitialiseGameState: a plain map, no
// units on it, the built-in tables), cities counted from 1.
void ResetInitialisedState();

// Puts the unit of the slot on the map at (x, y) for the side, as a top-level unit (Superior -1);
// its other fields stay as they are.
TUnitRecord& PlaceUnit(int slot, int side, int x, int y);

// Makes the unit the commander's next subordinate (its Superior the commander); neither moves.
void Attach(int unit, int commander);

// Every unit top-level (Superior -1), without subordinates (every slot -1) and without a target
// (-1, -1).
void ClearCommandTrees();

// Every hex of the map gets the terrain.
void FillTerrain(int terrain);

// Every neighbour of (x, y) on the map gets the terrain but those in the open directions (1..6).
void SurroundHex(int x, int y, int terrain, const std::vector<int>& open = {});

// The direction (1..6) in which `to` neighbours `from`; 0 when it is no neighbour.
int DirectionTo(TPoint from, TPoint to);

// Only the row can be entered: every hex terrain 5, which no flood enters, but the row's hexes,
// terrain 1.
void Corridor(int row);

// A road from (x, y) along the direction digits of steps, flagged on both hexes of every step; the
// road's hexes get terrain roadTerrain. Returns the last hex.
TPoint LayRoad(int x, int y, std::string_view steps, int roadTerrain = 1);

// The next city slot (the first is 1) at (x, y) for the side; the hex gets the terrain. A name
// (UTF-8) is stored in CP932; without one the city's name stays as it is.
TCityRecord& AddCity(int x, int y, int side, int terrain, const char* name = nullptr);

}  // namespace testsupport
