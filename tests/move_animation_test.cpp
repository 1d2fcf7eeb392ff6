// The main window's timer plays a move one hex per tick inside a nested loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <QTimer>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "game/rules/MoveExecution.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class MoveAnimationTest : public ::testing::Test {
protected:
  // Run once, before the first test of the suite, since widgets need the application object to
  // exist.
  static void SetUpTestSuite() { testsupport::TestApplication(); }
  void SetUp() override {
    temp_.WriteCRT();
    testsupport::ResetGameState();
  }
  // Uses slot 1, the same number the tests hand to ExecuteMove. The digits of path are directions
  // from 1 to 6.
  TUnitRecord& Place(int x, int y, const std::string& path) {
    TUnitRecord& u = Units[1];
    u.OnMap = 1;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Path.Assign(path);
    return u;
  }
  testsupport::TempCurrentDir temp_;
};

TEST_F(MoveAnimationTest, TimerPlaysThePathAndTheMoveWaitsForIt) {
  TForm1 form;
  ASSERT_TRUE(form.StartedUp());
  form.show();
  // Three steps east lead to (13, 10), and the step southeast from an even row keeps the column:
  // (13, 11), facing 3.
  TUnitRecord& u = Place(10, 10, "2223");
  int ticksSeen = 0;
  QTimer probe;
  // ExecuteMove does not return until the move is over, so this can run during the move only if a
  // nested event loop delivers timer events.
  QObject::connect(&probe, &QTimer::timeout, [&] { ticksSeen = AnimPos; });
  probe.start(1);
  ExecuteMove(u, 1, 0, 0);
  EXPECT_EQ(u.X, 13);
  EXPECT_EQ(u.Y, 11);
  EXPECT_EQ(u.Facing, 3);
  EXPECT_FALSE(form.Timer1->Enabled());
  EXPECT_GE(ticksSeen, 2) << "events ran while the move waited";
}

TEST_F(MoveAnimationTest, ClosingTheWindowStopsTheMove) {
  TForm1 form;
  ASSERT_TRUE(form.StartedUp());
  form.show();
  // Played to the end, the 25 steps east would reach column 25. The checks allow a range because a
  // few ticks may still run before the flag is noticed.
  TUnitRecord& u = Place(0, 10, std::string(25, '2'));
  // Close once the unit has taken three steps.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (AnimPos > 3) Closing = 1;
  });
  watcher.start(0);
  ExecuteMove(u, 1, 0, 0);
  EXPECT_LT(u.X, 25) << "stopped before the end of the path";
  EXPECT_GE(u.X, 3);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
