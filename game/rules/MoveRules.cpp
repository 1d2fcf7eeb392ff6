#include "game/rules/MoveRules.h"

void ResetMoveGrids() {
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      NotReachable[x][y] = 1;
      PathGrid[x][y].clear();
      ReachGrid[x][y] = -1;
    }
}
