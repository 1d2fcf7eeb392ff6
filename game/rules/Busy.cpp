#include "game/rules/Busy.h"

#include "game/rules/Header.h"
#include "game/rules/MoveExecution.h"

namespace {
int g_busyDepth = 0;
}  // namespace

TBusyScope::TBusyScope() { ++g_busyDepth; }
TBusyScope::~TBusyScope() { --g_busyDepth; }

bool GameBusy() { return g_busyDepth > 0 || AnimRunning || Phase == phEnemyMove; }
