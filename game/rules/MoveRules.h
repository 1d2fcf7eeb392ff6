#pragma once
// Movement: step prices, zones of control and the range floods that fill ReachGrid,
// NotReachable and PathGrid.
#include <string>
#include "game/Header.h"

// Every hex: NotReachable 1, PathGrid empty, ReachGrid -1.
void ResetMoveGrids();
