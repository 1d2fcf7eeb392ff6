// The main window's menus offscreen: the menu tree, a new game through the file dialog, the save
// and load slots, the notices through the real message box, the version window, the music and
// the end of the program.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/windows/dialogs/VersionWindow.h"
#include "game/rules/Busy.h"
#include "game/rules/Music.h"
#include "platform/core/MediaPlayer.h"
#include "platform/core/Text.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

// Drives the main window as a player would, by triggering its menu actions, and then reads the
// global game state, the widgets and the files on disk. The fixture builds the window in a
// temporary directory, with a fake music player that logs its calls and a real message box. A file
// dialog is replaced by a function that returns a path or nothing. Notices block until they are
// answered, so a test queues the answer before it triggers the action that raises one.
Names Captions(const QList<QAction*>& actions) {
  Names names;
  for (QAction* a : actions) names.push_back(a->text().toStdString());
  return names;
}

// The order of the members matters: dir_ is read from temp_, so temp_ comes first, and music_
// comes last and would be destroyed before the window. TearDown therefore detaches the player and
// drops both windows itself while everything still exists.
class MainMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Qt widgets need an application object, so this comes before the windows are built.
    testsupport::TestApplication();
    fs::create_directories(dir_ / "image");
    testsupport::ResetGameState();
    temp_.WriteCRT();
    // The mask picture has to be on disk before TForm1 is constructed, the step whose success
    // StartedUp reports.
    ASSERT_TRUE(plat::TBitmap(60, 60).SaveToFile(dir_ / "image" / "mask.bmp"));
    form_ = std::make_unique<TForm1>();
    ASSERT_TRUE(form_->StartedUp());
    box_ = std::make_unique<TForm2>();
    SetMusicPlayer(&music_);
  }
  void TearDown() override {
    SetMusicPlayer(nullptr);
    box_.reset();
    form_.reset();
  }
  // A scenario with the human on side 1 and no pictures.
  fs::path WriteScenario(const std::string& name, int turn) {
    // The record is filled as raw bytes and written out as it lies in memory, so zeroing it first
    // also gives the padding and the unset fields fixed values.
    auto r = std::make_unique<TScenarioRecord>();
    std::memset(r.get(), 0, sizeof(TScenarioRecord));
    // City indices in use end at NextCityIndex - 1, so 1 means a scenario without cities.
    r->NextCityIndex = 1;
    r->PlayerSide = 1;
    r->ActiveSide = 1;
    r->Turn = turn;
    r->LastTurn = 25;
    // Zero is a valid slot and would make unit 0 everybody's superior; -1 stands for none.
    for (auto& u : r->Units) {
      u.Superior = -1;
      u.ArrivalTurn = -1;
    }
    return temp_.Write(name, std::string_view(reinterpret_cast<const char*>(r.get()), sizeof *r));
  }
  // Answers the next notice with its OK button, noting its caption and text.
  void AnswerNotice(std::string& seen) {
    // A zero timer fires once the event loop runs, which here is the loop of the open notice, so
    // this must be called before the notice appears. The string is captured by reference and has
    // to live until then. Captions are CP932 and are decoded to compare with the literals; the bar
    // separates caption from text.
    QTimer::singleShot(0, [this, &seen] {
      seen = plat::DecodeCP932(box_->Caption()) + "|" + plat::DecodeCP932(box_->Label1->Caption());
      box_->Button1->click();
    });
  }
  testsupport::TempCurrentDir temp_;
  const fs::path dir_ = temp_.Path();
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm2> box_;
  testsupport::TFakePlayer music_;
};

TEST_F(MainMenuTest, TheMenusHoldEveryCommandInOrder) {
  TForm1& f = *form_;
  EXPECT_EQ(Captions(f.MenuBar()->actions()), (Names{"ファイル", "フェイズ終了", "バージョン", "勝利条件", "補給線確認"}));
  EXPECT_EQ(Captions(f.K3->actions()), (Names{"新規", "セーブ", "ロード", "終了"}));
  const Names dataSlots = {"データ1", "データ2", "データ3", "データ4", "データ5"};
  EXPECT_EQ(Captions(f.N2->actions()), dataSlots);
  EXPECT_EQ(Captions(f.N3->actions()), dataSlots);
  EXPECT_EQ(Captions(f.N7->actions()), (Names{"自軍", "敵軍"}));
  EXPECT_FALSE(f.N7->menuAction()->isEnabled()) << "補給線確認 stays greyed";
  EXPECT_TRUE(f.N7->menuAction()->isVisible());
  EXPECT_EQ(Captions(f.PopupMenu1->actions()), (Names{"フェイズ終了", "キャンセル"}));
  // Ties the member names to their places in the menus: the first digit is the slot, the second 1
  // for saving and 2 for loading, so N52 loads slot 5.
  EXPECT_EQ(f.N2->menuAction(), f.K3->actions()[1]);
  EXPECT_EQ(f.N11, f.N2->actions()[0]);
  EXPECT_EQ(f.N52, f.N3->actions()[4]);
  ASSERT_NE(f.Timer2, nullptr);
  EXPECT_TRUE(f.Timer2->Enabled());
  EXPECT_EQ(f.Timer2->Interval(), 1000);
}

TEST_F(MainMenuTest, NewGameFromTheFileDialogShowsTheMapAndPlaysTheMusic) {
  TForm1& f = *form_;
  f.show();
  bool asked = false;
  // An empty optional is the cancelled dialog. The flag proves that the menu item did ask, since
  // nothing else changes.
  f.OpenDialog1 = [&]() -> std::optional<fs::path> {
    asked = true;
    return std::nullopt;
  };
  f.K5->trigger();  // cancelled: nothing changes
  EXPECT_TRUE(asked);
  EXPECT_EQ(Phase, phScenarioSelect);
  EXPECT_TRUE(f.Image3->isVisible());
  EXPECT_TRUE(music_.log.empty());

  const fs::path file = WriteScenario("first.dat", 4);
  f.OpenDialog1 = [&] { return std::optional<fs::path>(file); };
  f.K5->trigger();
  EXPECT_EQ(Phase, phReorganization);
  // The file says turn 4, yet a new game begins with turn 1.
  EXPECT_EQ(Turn, 1);
  EXPECT_FALSE(f.Image3->isVisible());
  EXPECT_TRUE(f.PaintBox1->isVisible());
  EXPECT_TRUE(f.ScrollBar1->isVisible());
  EXPECT_EQ(music_.log, (Names{"open orvessa.mid", "play"}));

  // The tune ends; the timer plays it again.
  music_.mode = plat::TMediaMode::Stopped;
  // Called directly, so the test need not wait for the one-second interval. The log gains a second
  // play but no second open: the piece stays loaded.
  f.Timer2Timer();
  EXPECT_EQ(music_.log, (Names{"open orvessa.mid", "play", "play"}));
}

TEST_F(MainMenuTest, TheSampleScenarioStartsAGame) {
  const fs::path data = fs::path(CORVANE_SOURCE_DIR) / "data";
  if (!fs::exists(data / "shirasagi.dat")) GTEST_SKIP() << "no sample scenario";
  // The sample goes into the temporary directory, so nothing is written into the source tree.
  // Without overwrite_existing, a file SetUp has already written, such as the mask, would make the
  // copy throw if the sample holds one too.
  fs::copy(data, dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  form_->show();
  form_->OpenDialog1 = [&] { return std::optional<fs::path>(dir_ / "shirasagi.dat"); };
  form_->K5->trigger();
  EXPECT_EQ(Phase, phReorganization);
  EXPECT_EQ(ActiveSide, PlayerSide);
  EXPECT_FALSE(form_->Image3->isVisible());
  EXPECT_FALSE(SideNames[0].empty());
  EXPECT_EQ(music_.log, (Names{"open orvessa.mid", "play"}));
}

TEST_F(MainMenuTest, SaveSlotsAndLoadSlotsGoThroughTheMenu) {
  TForm1& f = *form_;
  const fs::path file = WriteScenario("first.dat", 4);
  f.OpenDialog1 = [&] { return std::optional<fs::path>(file); };
  f.K5->trigger();
  VictoryPoints = 23;
  f.N31->trigger();
  ASSERT_TRUE(fs::exists(dir_ / "Save3.dat"));
  // Cleared between saving and loading, so the 23 can come only from the file.
  VictoryPoints = 0;
  f.N32->trigger();
  EXPECT_EQ(VictoryPoints, 23);

  std::string seen;
  AnswerNotice(seen);
  // The slot has no file: loading must end in the notice and leave the running game as it was,
  // which the points show.
  f.N42->trigger();  // no fourth save yet
  EXPECT_EQ(seen, "エラー|このファイルはセーブファイルではありません。\rsave4.dat：ファイルがありません");
  EXPECT_EQ(VictoryPoints, 23);

  // Saving is refused in the middle of a move. The slot must then stay without a file, not just
  // raise the notice.
  Phase = phMove;
  AnswerNotice(seen);
  f.N11->trigger();
  EXPECT_EQ(seen, "セーブフェイズエラー|現在のフェイズを終了し\rセーブしてください。");
  EXPECT_FALSE(fs::exists(dir_ / "Save1.dat"));
}

TEST_F(MainMenuTest, TheVersionWindowOpensWithoutWaiting) {
  // The menu item shows this already built window, so it has to exist before the trigger.
  TForm6 version;
  form_->Help1->trigger();  // returns at once
  EXPECT_TRUE(version.isVisible());
  EXPECT_FALSE(version.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainMenuTest, ThePhaseEndOfTheMenuBarAndOfThePopupMenuEndTheHumanPhases) {
  TForm1& f = *form_;
  const fs::path file = WriteScenario("first.dat", 4);
  f.OpenDialog1 = [&] { return std::optional<fs::path>(file); };
  f.K5->trigger();
  ASSERT_EQ(Phase, phReorganization);
  // Two ways to end a phase are used in turn: the menu bar leads from reorganization to formation,
  // the popup menu from there to choosing a unit to move.
  f.N1->trigger();
  EXPECT_EQ(Phase, phFormation);
  f.N4->trigger();
  EXPECT_EQ(Phase, phMoveUnitSelect);
  {
    // While a busy scope lives, both ways must be ignored. Otherwise a phase could end in the
    // middle of a running battle.
    TBusyScope battle;
    f.N1->trigger();
    f.N4->trigger();
  }
  EXPECT_EQ(Phase, phMoveUnitSelect);
  EXPECT_EQ(Turn, 1);
}

TEST_F(MainMenuTest, CancelInThePopupMenuClosesItAndChangesNothingInAnyPhase) {
  TForm1& f = *form_;
  f.show();
  const fs::path file = WriteScenario("first.dat", 4);
  f.OpenDialog1 = [&] { return std::optional<fs::path>(file); };
  f.K5->trigger();
  ASSERT_EQ(Phase, phReorganization);
  // The game state, the status line and the view, as bytes.
  auto state = [&f] {
    // Comparing whole arrays as bytes also catches a change in a field this test does not know of.
    // The pixels of the view are included, so an unwanted redraw with another result shows too.
    std::string bytes(reinterpret_cast<const char*>(Units), sizeof Units);
    bytes.append(reinterpret_cast<const char*>(Cities), sizeof Cities);
    bytes.append(reinterpret_cast<const char*>(HexMap), sizeof HexMap);
    for (std::int32_t v : {Phase, Turn, ActiveSide, SelectedUnit, MovingUnit, VictoryPoints, ReplacementPoints[0],
                           ReplacementPoints[1], ScrollX, ScrollY})
      bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    bytes += f.Panel1->Caption();
    const plat::TBitmap& view = f.PaintBox1->Canvas();
    bytes.append(reinterpret_cast<const char*>(view.Bits()), sizeof(plat::TColor) * view.Width() * view.Height());
    return bytes;
  };
  // A window that waits for an answer is noted and closed.
  bool dialog = false;
  // A modal box would stop the test for good. The timer keeps firing inside the box's own event
  // loop, hides it and records that it appeared.
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [&dialog] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      dialog = true;
      box->hide();
    }
  });
  watchdog.start(5);
  for (int phase : {phReorganization, phMoveUnitSelect, phCorpsSelected, phFormation, phMoveConfirm}) {
    Phase = phase;
    const std::string before = state();
    f.PopupMenu1->popup(f.mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(f.PopupMenu1->isVisible());
    // Marking the entry and sending Return takes the keyboard path through the real menu;
    // sendEvent delivers at once, so the results can be checked directly afterwards.
    f.PopupMenu1->setActiveAction(f.N5);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.PopupMenu1, &enter);
    EXPECT_FALSE(f.PopupMenu1->isVisible()) << phase;
    // A plain comparison, because EXPECT_EQ would print both byte strings in full on a failure.
    EXPECT_TRUE(state() == before) << phase;
    EXPECT_FALSE(dialog) << phase;
  }
  EXPECT_FALSE(fs::exists(dir_ / "Save1.dat"));
}

TEST_F(MainMenuTest, WithoutItsMusicFileTheGameEnds) {
  // The window's own player: the piece is missing.
  SetMusicPlayer(form_->MPlayer.get());
  form_->show();
  const fs::path file = WriteScenario("first.dat", 4);
  form_->OpenDialog1 = [&] { return std::optional<fs::path>(file); };
  std::string seen;
  AnswerNotice(seen);
  form_->K5->trigger();
  // The scenario itself loads; the missing piece alone raises this notice, and after its OK the
  // window closes and Closing is set, as when the player quits.
  EXPECT_EQ(seen, "エラー|\\Midi\\orvessa.midがありません。\rMidi\\orvessa.mid：ファイルがありません");
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(Closing, 1);
  EXPECT_EQ(Phase, phMoveUnitSelect) << "the turn was not started";
}

TEST_F(MainMenuTest, QuittingClosesTheWindowAndSetsTheClosingFlag) {
  form_->show();
  form_->Exit2->trigger();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(Closing, 1);
}

}  // namespace
