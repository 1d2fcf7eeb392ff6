#pragma once
// The computer opponent's judgement of hexes: the local ratio of a side's strength to the
// enemy's, the terms of the destination score, and two tests on commands. They read the live
// state and change nothing. Hexes passed as P or (X, Y) lie on the map.
#include "model/Records.h"

// Strength of side S's units within 2 hexes of P against the enemy's within 4 hexes, weighed by
// the hex's terrain or city, rivers in front of S, fortification, leaders and air support.
double ForceRatioAround(TPoint P, int S);
// The same with the enemy counted within 2 hexes.
double ForceRatioNear(TPoint P, int S);

// 7 for each enemy stack next to (X, Y) that a unit of S standing on (X, Y) would close in on
// every side.
int EncirclementScore(int X, int Y, int S);
// n = the neighbours held by a side other than S: 10 - 2n when n > 0, else 0.
int AdjacentEnemyScore(int X, int Y, int S);
// Weight of the enemy stacks next to (X, Y) by the direction they lie in, toward the front of S.
int FrontScore(int X, int Y, int S);
// For each neighbour held by a side other than the computer's: -3 when (X, Y) has a river on
// the side facing it, else +3. The third argument is not used.
int RiverEdgeScore(int X, int Y, int side);
// 10 for each unit on (X, Y) that unit u could join; 0 during phAttack and on a hex that is
// empty or held by the other side.
int StackJoinScore(int X, int Y, int u);
// True when more than half of unit u's command (u and its subordinates) is confused.
bool IsMostlyShaken(int u);
// False when a top-level unit of the computer's side on the hex is fortified, else true.
bool NoFortifiedCommanderAt(int X, int Y);
