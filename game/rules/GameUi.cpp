#include "game/rules/GameUi.h"

#include "game/rules/Header.h"

namespace {
TGameUi g_silentUi;
TGameUi* g_ui = &g_silentUi;

// The windows once the main window has been closed (Closing): what only shows the state still
// reaches them, but nobody answers any more. Every question is refused at once, and nothing that
// would wait for the player (a notice, the unit window, the file dialog, a line of narration, the
// popup menu) is shown.
class TClosingUi : public TGameUi {
public:
  void FillCommanderList() override { g_ui->FillCommanderList(); }
  void UpdateStatusLine() override { g_ui->UpdateStatusLine(); }
  void RedrawMap() override { g_ui->RedrawMap(); }
  void RedrawAroundHex(int x, int y) override { g_ui->RedrawAroundHex(x, y); }
  void DrawMinimap() override { g_ui->DrawMinimap(); }
  void SetScrollBarPositions(int horizontal, int vertical) override { g_ui->SetScrollBarPositions(horizontal, vertical); }
  void RunMoveAnimation(const std::function<bool()>& step) override { g_ui->RunMoveAnimation(step); }
  void CloseMainWindow() override { g_ui->CloseMainWindow(); }
  void ShowNotice(const std::string&, const std::string&) override {}
  bool AskConfirm(const std::string&, const std::string&) override { return false; }
  bool AskChoice(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  bool AskAmount(AmountDialog, const std::string&, const std::string&, int&, int, bool) override { return false; }
  std::string AskScenarioFile() override { return {}; }
  void ShowGameDisplay() override { g_ui->ShowGameDisplay(); }
  void CloseBattleWindow() override { g_ui->CloseBattleWindow(); }
  int SelectUnit(int, const std::int32_t*) override { return -1; }
  void ShowEndingWindow(int) override {}
  void ShowMessageLine(const std::string&) override {}
  void CloseEndingWindow() override { g_ui->CloseEndingWindow(); }
  void SetUnitWindowButtons(UnitButtons set) override { g_ui->SetUnitWindowButtons(set); }
  void ShowMapPopupMenu(int, int) override {}
};
TClosingUi g_closingUi;
}  // namespace

void TGameUi::RunMoveAnimation(const std::function<bool()>& step) {
  while (step()) {
  }
}

TGameUi& GameUi() { return Closing != 0 ? static_cast<TGameUi&>(g_closingUi) : *g_ui; }
void SetGameUi(TGameUi* ui) { g_ui = ui ? ui : &g_silentUi; }
