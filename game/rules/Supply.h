#pragma once
// Supply lines and attrition.
//
// Supply runs from a side's supply source along the roads (the trunk, cost row 9, which prices
// every step off the road at 100), spreads 3 hexes off every supplied road hex (cost row 8) and is
// always present in city hexes. SupplyGrid holds the range left at each hex, -1 where none
// arrived; above 0 is in supply. The floods write the path of every hex they reach into PathGrid.
// Enemy units and cities and the enemy's zone of control stop supply; the enemy is judged against
// ActiveSide, not against the side whose supply is traced.
#include <string_view>
#include "game/rules/Header.h"

// The cost rows and ranges of the two kinds of flood.
constexpr int SupplyTrunkRow = 9;
constexpr int SupplyTrunkRange = 45;
constexpr int SupplyExtensionRow = 8;
constexpr int SupplyExtensionRange = 3;

// Every hex of SupplyGrid := -1.
void ClearSupplyGrid();

// True when a neighbour of (X, Y) on the map has a first unit of a side other than side, and the
// probe of cost row 8 can enter that neighbour from (X, Y) for less than priceLimit.
bool EnemyZoneProbe(int X, int Y, int side, int priceLimit);

// True when the enemy's zone of control stops supply from entering (X, Y): the first unit of a
// neighbour belongs to a side other than ActiveSide, the probe of cost row 8 can enter that
// neighbour from (X, Y) for less than 40, and no unit stands on (X, Y). The path, the cost row
// and the range take no part.
bool SupplyZocBlocked(int X, int Y, std::string_view path, int row, int range);

// One step of the depth-first supply flood into (X, Y) along the path, entered in direction e
// with the range before the step; runs the whole recursion below it. SupplyFloodSide is the same.
void SupplyFlood(int X, int Y, std::string_view path, int side, int row, int e, int range);
void SupplyFloodSide(int X, int Y, std::string_view path, int side, int row, int e, int range);

// Floods from (X, Y) into its six neighbours, then gives (X, Y) the full range and the path "0".
// SupplyFloodFromSide gives the start hex the range less the row's price of its own terrain. A
// start hex off the map supplies nothing and writes nothing.
void SupplyFloodFrom(int X, int Y, int side, int row, int range);
void SupplyFloodFromSide(int X, int Y, int side, int row, int range);

// Recomputes SupplyGrid for the side (any side but 0 is side 1): the trunk from its supply source,
// an extension from every supplied road hex in the order of a scan over X then Y, and every city
// hex, of either side, in supply.
void CalcSupply(int side);
// The trunk of CalcSupply only; the source hex holds -55. For side 0 it sets ActiveSide to 0.
void CalcSupplyTrunk(int side);

// The side's units in supply are marked so; those out of supply lose steps (OutOfSupplyLoss for
// side 0, 3 for side 1) and are destroyed with a notice when none are left. Both the supply grid
// and the movement grids are cleared afterwards.
void ApplySupplyAttrition(int side);
