/*
 * Combines a nesting counter with the animation flag and the phase into one busy test.
 */
#include "game/rules/Busy.h"

#include "game/rules/Header.h"
#include "game/rules/MoveExecution.h"

int BusyDepth = 0;

TBusyScope::TBusyScope() { ++BusyDepth; }
TBusyScope::~TBusyScope() { --BusyDepth; }

bool GameBusy() { return BusyDepth > 0 || AnimRunning || Phase == phEnemyMove; }
