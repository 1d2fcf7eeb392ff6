#include "game/rules/GameUi.h"

#include "game/rules/MoveExecution.h"

namespace {
TGameUi g_silentUi;
TGameUi* g_ui = &g_silentUi;
}  // namespace

void TGameUi::RunMoveAnimation() {
  while (AnimationStep()) {
  }
}

TGameUi& GameUi() { return *g_ui; }
void SetGameUi(TGameUi* ui) { g_ui = ui ? ui : &g_silentUi; }
