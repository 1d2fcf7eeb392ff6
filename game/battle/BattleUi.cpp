#include "game/battle/BattleUi.h"

#include "game/battle/BattleState.h"
#include "game/rules/Busy.h"
#include "game/rules/Header.h"
#include "platform/core/Text.h"

namespace {
TBattleUi g_silentUi;
TBattleUi* g_ui = &g_silentUi;
}  // namespace

TBattleUi& BattleUi() { return *g_ui; }
void SetBattleUi(TBattleUi* ui) { g_ui = ui ? ui : &g_silentUi; }

void ShowBattleMessage(const std::string& text) {
  // Nobody reads it once the main window has been closed.
  if (Closing != 0) return;
  TBusyScope busy;
  BattleUi().ShowBattleMessage(text);
}

void WaitForReinforcementChoice() {
  TBusyScope busy;
  if (Closing == 0) BattleUi().WaitForReinforcementChoice();
  if (ReinforcementChoice == 0 || Closing != 0) ReinforcementChoice = 2;
}

void ChooseReinforcement(int row) {
  if (row < 0 || row >= CandidateCount || row > MaxUnitSlot) return;
  ReinforcementChoice = 1;
  ChosenCandidate = Candidates[row];
}

void RefuseReinforcement() { ReinforcementChoice = 2; }

std::string MessageLineText(std::string_view text, int revealCount) {
  std::string shown(plat::CutCP932(text, revealCount > 0 ? static_cast<std::size_t>(revealCount) : 0));
  // A CR is never a trail byte (those are 0x40 and above).
  for (char& c : shown)
    if (c == '\r') c = ' ';
  return shown;
}
