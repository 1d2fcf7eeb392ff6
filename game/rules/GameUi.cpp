#include "game/rules/GameUi.h"

namespace {
TGameUi g_silentUi;
TGameUi* g_ui = &g_silentUi;
}  // namespace

void TGameUi::RunMoveAnimation(const std::function<bool()>& step) {
  while (step()) {
  }
}

TGameUi& GameUi() { return *g_ui; }
void SetGameUi(TGameUi* ui) { g_ui = ui ? ui : &g_silentUi; }
