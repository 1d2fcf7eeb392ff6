// Closing the main window while the computer's battle waits for the player, offscreen with the
// program's own windows: the battle and the phase stop, nothing more is asked, and the program's
// main loop ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <QApplication>
#include <QTimer>

#include "game/windows/MainWindow.h"
#include "game/windows/BattleWindow.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/rules/Header.h"
#include "game/rules/Music.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Random.h"
#include "platform/qt/Application.h"
#include "support/GameState.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

namespace {

// Counts the showings of a window.
class TShowCounter : public QObject {
public:
  int shows = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return QObject::eventFilter(watched, event);
  }
};

TEST(ClosingTest, ClosingTheMainWindowWhileTheComputersBattleWaitsEndsTheProgram) {
  QApplication& app = testsupport::TestApplication();
  testsupport::TempCurrentDir dir;
  testsupport::ResetGameState();
  dir.WriteCRT();
  std::filesystem::create_directories(dir.Path() / "image");
  ASSERT_TRUE(plat::TBitmap(60, 60).SaveToFile(dir.Path() / "image" / "mask.bmp"));
  testsupport::TFakePlayer music;
  SetMusicPlayer(&music);
  auto form1 = std::make_unique<TForm1>();
  ASSERT_TRUE(form1->StartedUp());
  // The same dice every run.
  plat::RandSeed(1);
  auto form2 = std::make_unique<TForm2>();
  auto form4 = std::make_unique<TForm4>();
  form1->show();

  // The human plays side 0 at the end of its unit actions; a strong corps of the computer stands
  // next to a weak one of the player and attacks it in a battle of three rounds, each of which
  // would ask the player whether to fall back.
  PlayerSide = 0;
  ComputerSide = 1;
  ActiveSide = 0;
  Turn = 1;
  LastTurn = 25;
  Phase = phMoveUnitSelect;
  SupplyIgnoreTurns = 5;  // nobody loses steps for lack of supply
  TUnitRecord& own = testsupport::PlaceUnit(1, 0, 10, 10);
  own.Steps = own.MaxSteps = 10;
  own.Strength = own.MaxStrength = 10;
  own.InOrder = own.Supplied = own.CanMove = 1;
  own.Morale = 7;
  TUnitRecord& enemy = testsupport::PlaceUnit(2, 1, 11, 10);
  enemy.Steps = enemy.MaxSteps = 10;
  enemy.Strength = enemy.MaxStrength = 25;
  enemy.InOrder = enemy.Supplied = enemy.CanMove = enemy.CanAttack = 1;
  enemy.Morale = 7;
  enemy.ActionAllowance = 12;
  enemy.Leadership = 1;
  // It has nowhere to go but into the player's hex.
  testsupport::SurroundHex(11, 10, 7, {testsupport::DirectionTo({11, 10}, {10, 10})});

  TShowCounter boxShows;
  form2->installEventFilter(&boxShows);
  bool closed = false, returned = false, timedOut = false;
  int boxShowsAtClose = -1;
  // Once the battle's message line waits, the main window is closed.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (closed || !form4->MessageWaiting) return;
    closed = true;
    boxShowsAtClose = boxShows.shows;
    form1->close();
  });
  poll.start(20);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    timedOut = true;
    plat::Application.Terminate();
  });
  watchdog.start(20000);
  QTimer::singleShot(0, [&] {
    form1->N1Click();
    returned = true;
  });
  app.exec();
  poll.stop();
  watchdog.stop();

  EXPECT_FALSE(timedOut) << "the program's loop ended by itself";
  EXPECT_TRUE(closed) << "the computer's battle waited for the player";
  EXPECT_TRUE(returned) << "the phase returned";
  EXPECT_EQ(Closing, 1);
  EXPECT_FALSE(form1->isVisible());
  EXPECT_EQ(boxShows.shows, boxShowsAtClose) << "no question after the close";
  EXPECT_NE(Phase, phReorganization) << "no turn of the player follows";
  EXPECT_EQ(Units[2].TargetX, -1);

  plat::Application.Terminated = false;
  SetMusicPlayer(nullptr);
  form4.reset();
  form2.reset();
  form1.reset();
  testsupport::ResetGameState();
}

}  // namespace
