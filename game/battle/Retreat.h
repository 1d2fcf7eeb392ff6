#pragma once
// Falling back from a battle: the two-hex route away from the enemy, the attackers' losses when
// they may fall back (the computer's rule and the player's question), and the computer's judgement
// whether its defenders should give ground.
#include <cstdint>
#include "model/Records.h"

// A hex lies in the enemy's zone for a side when a neighbour on the map holds a first unit of
// another side that a step from the hex could enter (the probe price of cost row 8 below 20).
bool InEnemyZone(TPoint hex, int side);

// The route from H for units of the side: a free first hex F next to H (on the map, without
// units, passable, outside the enemy's zone), drawn at random among those found, and a final hex
// R next to F (FindSecondRetreatStep). Every free first hex gets its retreat mark in the battle
// view. True when both were found; false with F and R at the first hex when only that was found,
// and with F and R untouched when there was none. The hex occupied (when on the map) counts as
// holding units, as the battle hex does for attackers falling back from it.
bool FindRetreatPath(TPoint H, int side, TPoint& R, TPoint& F, TPoint occupied = {-1, -1});
// A final hex next to F that is on the map, without units (nor the hex occupied), passable, not
// next to H and outside the enemy's zone, drawn at random among those found; false (R untouched)
// when there is none.
bool FindSecondRetreatStep(TPoint H, TPoint F, int side, TPoint& R, TPoint occupied = {-1, -1});

// The computer's attackers of the hex take their shares (one per entry of Attackers): unless the
// battle has escalated, each that finds a route falls back (a commander onto the route's final
// hex, its subordinates after it) and takes half its share; the others take theirs in place with
// the confusion roll.
void RetreatAttackersAutomatic(TPoint hex, bool escalated, const std::int32_t* shares);
// The player's attackers of the hex: unless the battle has escalated the player is asked whether
// they fall back (a broken force falls back whatever the answer); those that find a route take
// half their shares there, the others take them in place with the confusion roll.
void ResolveAttackerLossesInteractive(TPoint hex, bool escalated, const std::int32_t* shares);

// True when the computer's defenders on the hex should retreat to R: at once when the round's
// loss exceeds their steps, else when side 1's supplied hexes and the computer's encirclement
// score, counted over the whole map with the defenders moved to R, exceed those with them in place.
// Leaves SupplyGrid cleared. A hex R off the map is no retreat.
bool DefenderShouldRetreat(TPoint hex, TPoint R);
