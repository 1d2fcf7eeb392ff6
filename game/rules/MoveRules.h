#pragma once
// Movement: step prices, zones of control and the range floods that fill ReachGrid,
// NotReachable and PathGrid.
//
// A path is a string of direction digits "1".."6", one per step from the start hex; the start
// hex itself holds "0". Friend and enemy follow ActiveSide: the floods named ...Own move a unit
// of ActiveSide, those named ...Other a unit of the other side. Every caller passes cost row 0
// and the moving unit's UnitType as the carried argument, which is handed down and never read.
#include <cstdint>
#include <string_view>
#include "game/rules/Header.h"

// The cost row of UnitTypeTable that probes the zone of control.
constexpr int ZocProbeRow = 8;

// The hex from which the last step of the path entered (X, Y): its neighbour opposite the last
// digit. An empty path, a last digit "0" or any character outside "0".."6" gives (X, Y) itself.
void PrevHexOnPath(int X, int Y, std::string_view path, int& PX, int& PY);

// Price of the last step of the path, the one into (X, Y), with the costs of the given row: 1
// along a road (and OnRoad is set), the row's terrain-3 price when leaving terrain 3 off the
// road, else the price of the entered terrain plus 1 across a river unless OnRoad is already set.
// OnRoad is only ever set here, never cleared. A step of direction 0 (or no step) costs 0 and
// reads no flag. Both hexes of the step must lie on the map.
int MoveCost(int X, int Y, int row, std::string_view path, bool& OnRoad);

// 1 when the last step of the path crosses a river and OnRoad is false, else 0.
int RiverCrossingExtra(int X, int Y, int row, std::string_view path, bool OnRoad);

// True when any of the hex's six road flags is above 0.
bool HasRoad(int X, int Y);
// How many of the hex's six road flags are above 0.
int RoadSideCount(int X, int Y);

// Every hex: NotReachable 1, PathGrid empty, ReachGrid -1.
void ResetMoveGrids();

// Zone-of-control test of one flood step into (X, Y): true when the hex lies next to the enemy
// (a city or a unit of the other side whose hex the road-or-open-ground probe can enter) and the
// points pay the step with its river extra counted twice; the hex is then stored as a stop when
// that leaves more points than the grid holds. The flood does not go on from a stop.
bool ZocStopOwn(int X, int Y, std::string_view path, int row, int carried, const int& MP);
bool ZocStopOther(int X, int Y, std::string_view path, int row, int carried, int MP);

// One step of the depth-first flood into (X, Y) along the path, entered in direction e with MP
// points before the step; runs the whole recursion below it.
void MoveFloodOwn(int X, int Y, std::string_view path, int row, int carried, int e, int MP);
void MoveFloodOther(int X, int Y, std::string_view path, int row, int carried, int e, int MP);

// The whole range of a unit standing on (X, Y) with MP points. A start hex off the map leaves
// the grids untouched.
void MoveRangeOwn(int X, int Y, int MP, int carried, int row);
void MoveRangeOther(int X, int Y, int MP, int carried, int row);

// The range followed by the port rule: from a terrain-12 hex whose city belongs to the moving
// side, every terrain-12 hex of the map becomes reachable with the path "0" (its ReachGrid stays
// as the flood left it).
void MoveRangeOwnWithPorts(int X, int Y, int MP, int carried, int row);
void MoveRangeOtherWithPorts(int X, int Y, int MP, int carried, int row);
// As MoveRangeOwnWithPorts, but adds to the grids as they are instead of resetting them first.
void AddMoveRangeOwnWithPorts(int X, int Y, int MP, int carried, int row);

// The floods of many points over even ground replay the runs that they would make again unchanged
// (on unless switched off; the results are the same either way). The count of replayed runs since
// the program started.
void SetFloodMemo(bool on);
std::int64_t FloodMemoReplays();
