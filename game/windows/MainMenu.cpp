// The main window's menus and the commands outside the map: the file commands, the phase end,
// the version window, leaving the program; the music player and its repeat timer; the dialogs
// through which the rules ask the player.
#include "game/windows/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "game/rules/Header.h"
#include "game/windows/BattleWindow.h"
#include "game/windows/dialogs/AmountDialog.h"
#include "game/windows/dialogs/AmountDialog2.h"
#include "game/windows/dialogs/EndingWindow.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/windows/dialogs/UnitWindow.h"
#include "game/windows/dialogs/VersionWindow.h"
#include "game/windows/dialogs/VictoryWindow.h"
#include "game/rules/GameCommands.h"
#include "game/rules/Music.h"
#include "game/rules/TurnSequence.h"
#include "platform/core/FluidPlayer.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialog.h"

namespace {

QAction* AddItem(QWidget* menu, const std::string& cp932Caption, std::function<void()> handler) {
  auto* action = new QAction(plat::ToQt(cp932Caption), menu);
  menu->addAction(action);
  if (handler) QObject::connect(action, &QAction::triggered, menu, [h = std::move(handler)] { h(); });
  return action;
}

}  // namespace

void TForm1::CreateMenus() {
  QMenuBar* bar = MenuBar();
  K3 = bar->addMenu(plat::ToQt(SJ("ファイル")));
  K5 = AddItem(K3, SJ("新規"), [this] { K5Click(); });
  N2 = K3->addMenu(plat::ToQt(SJ("セーブ")));
  N11 = AddItem(N2, SJ("データ1"), [this] { N11Click(); });
  N21 = AddItem(N2, SJ("データ2"), [this] { N21Click(); });
  N31 = AddItem(N2, SJ("データ3"), [this] { N31Click(); });
  N41 = AddItem(N2, SJ("データ4"), [this] { N41Click(); });
  N51 = AddItem(N2, SJ("データ5"), [this] { N51Click(); });
  N3 = K3->addMenu(plat::ToQt(SJ("ロード")));
  N12 = AddItem(N3, SJ("データ1"), [this] { N12Click(); });
  N22 = AddItem(N3, SJ("データ2"), [this] { N22Click(); });
  N32 = AddItem(N3, SJ("データ3"), [this] { N32Click(); });
  N42 = AddItem(N3, SJ("データ4"), [this] { N42Click(); });
  N52 = AddItem(N3, SJ("データ5"), [this] { N52Click(); });
  Exit2 = AddItem(K3, SJ("終了"), [this] { Exit2Click(); });
  N1 = AddItem(bar, SJ("フェイズ終了"), [this] { N1Click(); });
  Help1 = AddItem(bar, SJ("バージョン"), [this] { Help1Click(); });
  N6 = AddItem(bar, SJ("勝利条件"), [this] { N6Click(); });
  // The supply-line view: greyed for good, so neither of its entries can be chosen.
  N7 = bar->addMenu(plat::ToQt(SJ("補給線確認")));
  N8 = AddItem(N7, SJ("自軍"), nullptr);
  N9 = AddItem(N7, SJ("敵軍"), nullptr);
  N7->menuAction()->setEnabled(false);
  // The bar's height is known now that it has its entries: the window grows by it.
  Relayout();

  // Opened by the right mouse button on the map.
  PopupMenu1 = new QMenu(this);
  N4 = AddItem(PopupMenu1, SJ("フェイズ終了"), [this] { N4Click(); });
  N5 = AddItem(PopupMenu1, SJ("キャンセル"), nullptr);

  OpenDialog1 = [this] { return plat::ExecuteOpenDialog(this, SJ("マップファイル(*.dat)|*.dat")); };
}

void TForm1::CreateMusic() {
  MPlayer = std::make_unique<plat::TFluidPlayer>();
  SetMusicPlayer(MPlayer.get());
  Timer2 = new plat::TTimer(this, 1000);
  Timer2->OnTimer = [this] { Timer2Timer(); };
  Timer2->SetEnabled(true);
}

void TForm1::ReleaseMusic() {
  StopMusic();
  if (MusicPlayer() == MPlayer.get()) SetMusicPlayer(nullptr);
  MPlayer.reset();
}

// ---- Commands ----

void TForm1::K5Click() { NewGameCommand(); }
void TForm1::N11Click() { SaveSlotCommand(1); }
void TForm1::N21Click() { SaveSlotCommand(2); }
void TForm1::N31Click() { SaveSlotCommand(3); }
void TForm1::N41Click() { SaveSlotCommand(4); }
void TForm1::N51Click() { SaveSlotCommand(5); }
void TForm1::N12Click() { LoadSlotCommand(1); }
void TForm1::N22Click() { LoadSlotCommand(2); }
void TForm1::N32Click() { LoadSlotCommand(3); }
void TForm1::N42Click() { LoadSlotCommand(4); }
void TForm1::N52Click() { LoadSlotCommand(5); }

void TForm1::Exit2Click() { close(); }

// フェイズ終了, from the menu bar and from the map's popup menu (nothing while a command runs).
void TForm1::N1Click() { EndPhase(); }
void TForm1::N4Click() { EndPhase(); }

namespace {
// While the ending is typed the menus do nothing.
bool EndingShown() { return Form7 && Form7->isVisible(); }
}  // namespace

void TForm1::Help1Click() {
  if (!Form6 || EndingShown()) return;
  Form6->show();
  Form6->raise();
}

void TForm1::N6Click() {
  if (!Form10 || EndingShown()) return;
  Form10->ShowVictoryConditions();
}

void TForm1::FormClose() {
  Closing = 1;
  // Closing the main window ends the program, also while other windows are still open (the
  // version window, the battle window) and while a battle or the computer's phase waits: every
  // wait and open question ends at once as a refusal, the rules stop, and the main loop leaves
  // once they have returned.
  plat::Application.Terminate();
}

void TForm1::PlayMusic(const std::string& name) { ::PlayMusic(name); }
void TForm1::StopMusic() { ::StopMusic(); }
void TForm1::Timer2Timer() { ::Timer2Timer(); }

// ---- What the rules ask of the player ----

void TForm1::ShowNotice(const std::string& caption, const std::string& text) {
  if (Form2) Form2->ShowNotice(caption, text);
}

bool TForm1::AskConfirm(const std::string& caption, const std::string& text) {
  return Form2 && Form2->AskConfirm(caption, text);
}

bool TForm1::AskChoice(const std::string& caption, const std::string& text, const std::string& first,
                       const std::string& second) {
  return Form2 && Form2->AskChoice(caption, text, first, second);
}

bool TForm1::AskAmount(AmountDialog which, const std::string& caption, const std::string& text, int& amount,
                       int max, bool halve) {
  TAmountForm* form = which == AmountDialog::Replenishment ? static_cast<TAmountForm*>(Form5) : Form9;
  return form && form->AskAmount(caption, text, amount, max, halve);
}

std::string TForm1::AskScenarioFile() {
  if (!OpenDialog1) return {};
  auto file = OpenDialog1();
  return file ? file->string() : std::string();
}

void TForm1::CloseBattleWindow() {
  // Closing hides it, which also ends a message wait in progress.
  if (Form4) Form4->close();
}

void TForm1::ShowEndingWindow(int winner) {
  if (!Form7 || winner < 0 || winner > 1) return;
  // The winner's 790 x 417 half; the ending picture is 412 high, the rows below it are black.
  constexpr int kWidth = 790, kHeight = 417;
  plat::TBitmap& picture = Form7->Image1->Picture();
  picture = plat::TBitmap(kWidth, kHeight, plat::clBlack);
  picture.CopyRect(plat::Rect(0, 0, kWidth, kHeight), EndingBitmap,
                   plat::Rect(kWidth * winner, 0, kWidth * winner + kWidth, kHeight));
  Form7->Image1->Invalidate();
  Form7->SetCaption(SideNames[winner]);
  // The narration is typed without dispatching events: the window is on the screen first.
  Form7->ShowOnScreen();
}

void TForm1::ShowMessageLine(const std::string& text) {
  if (Form7) Form7->ShowMessageLine(text);
}

void TForm1::CloseEndingWindow() {
  if (Form7) Form7->close();
}

int TForm1::SelectUnit(int count, const std::int32_t* units) { return Form3 ? Form3->SelectUnit(count, units) : -1; }

void TForm1::SetUnitWindowButtons(UnitButtons set) {
  if (Form3) Form3->SetButtons(set);
}
