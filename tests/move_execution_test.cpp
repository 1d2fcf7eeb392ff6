// Playing a stored path: steps, facing, scrolling, subordinates, and closing mid-move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameState.h"
#include "support/ScriptedUi.h"
#include "game/rules/Header.h"
#include "game/rules/GameUi.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/Startup.h"

namespace {

// Runs the move rules against a scripted interface instead of a window: ui records the calls in
// log and counts the animation ticks, so no event loop or timer is needed.
class MoveExecutionTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetGameState();
    InitialiseGameState();
    // Must be in place before a move, which drives the bars, redraws and animation through
    // GameUi().
    SetGameUi(&ui);
    PlayerSide = 0;
    ComputerSide = 1;
    ActiveSide = 0;
  }
  // ui is a member and dies with the fixture after TearDown, so the global pointer must not keep
  // its address.
  void TearDown() override { SetGameUi(nullptr); }
  TUnitRecord& Place(int slot, int side, int x, int y, const std::string& path) {
    TUnitRecord& u = Units[slot];
    u.OnMap = 1;
    u.Side = static_cast<std::uint8_t>(side);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Path.Assign(path);
    return u;
  }
  testsupport::TScriptedUi ui;
};

TEST_F(MoveExecutionTest, PlaysEachDigitAsOneTickAndGathersSubordinates) {
  TUnitRecord& u = Place(1, 0, 10, 10, "2236");
  u.Fortified = 1;
  u.SubordinateCount = 2;
  // Subordinates are stored as slot numbers. Slot 3 starts far away at (4, 4) and still has to end
  // on the leader's hex.
  u.Subordinates[0] = 2;
  u.Subordinates[1] = 3;
  Place(2, 0, 10, 10, "").Fortified = 1;
  Place(3, 0, 4, 4, "");
  ExecuteMove(u, 1, 0, 0);
  // (10,10) E (11,10) E (12,10) SE (12,11) NW (12,10)
  EXPECT_EQ(u.X, 12);
  EXPECT_EQ(u.Y, 10);
  EXPECT_EQ(u.Facing, 6);
  EXPECT_EQ(u.Fortified, 0);
  EXPECT_EQ(ui.tick.ticks, 4);
  EXPECT_EQ(Units[2].X, 12);
  EXPECT_EQ(Units[3].Y, 10);
  EXPECT_EQ(Units[2].Fortified, 1) << "subordinates keep their fortification";
  // The bars are set once before the animation, and then each step redraws around the hex it
  // reached.
  const std::vector<std::string> expected = {"bars 300,220 quiet", "redraw", "animate", "around 11,10",
                                             "around 12,10", "around 12,11", "around 12,10"};
  EXPECT_EQ(ui.log, expected);
  EXPECT_EQ(RedrawOnScroll, 1);
  // The view puts the unit five hexes in: (10 - 5) * 60 = 300 and (10 - 5) * 44 = 220.
  EXPECT_EQ(ScrollX, 300);
  EXPECT_EQ(ScrollY, 220);
  // These values equal 300 / 8 = 37 and 220 / 5 = 44 in whole numbers. Counting 8 pixels per hex,
  // as after a click on the overview, would give 40 for both.
  EXPECT_EQ(MinimapFrame.X, 37);
  EXPECT_EQ(MinimapFrame.Y, 44);
}

TEST_F(MoveExecutionTest, ScrollOffsets) {
  // The cases run in order on the same bars: the offsets end as the bars leave them.
  struct Case { int x, y, sx, sy, barX, barY; };
  const Case cases[] = {
      {5, 5, 0, 0, 0, 0},
      {3, 20, 0, 660, 0, 660},
      // Both at least 1000: the bars go back to 0; only the vertical one moves, so ScrollX keeps
      // the unit's offset while ScrollY follows its bar.
      {25, 29, 1200, 0, 0, 0},
      {29, 10, 1400, 220, 1400, 220},  // 1440 is kept within the bars' range
  };
  for (const Case& c : cases) {
    ui.log.clear();
    // Path "0" moves nothing, but the view is still scrolled to the unit. For (3, 20) the column
    // gives -120 and becomes 0, and the row gives 15 * 44 = 660.
    TUnitRecord& u = Place(1, 0, c.x, c.y, "0");
    ExecuteMove(u, 1, 0, 0);
    EXPECT_EQ(ScrollX, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(ScrollY, c.sy) << c.x << "," << c.y;
    EXPECT_EQ(ui.log.front(), "bars " + std::to_string(c.barX) + "," + std::to_string(c.barY) + " quiet");
  }
}

TEST_F(MoveExecutionTest, PathZeroLeavesEverythingAsItWas) {
  // "0" is the path that the range search stores for the starting hex, so it stands for staying
  // put: no tick, no gathering, and the fortification is kept.
  TUnitRecord& u = Place(1, 0, 8, 8, "0");
  u.Fortified = 1;
  u.SubordinateCount = 1;
  u.Subordinates[0] = 2;
  Place(2, 0, 3, 3, "");
  ExecuteMove(u, 1, 8, 8);
  EXPECT_EQ(u.Fortified, 1);
  EXPECT_EQ(Units[2].X, 3);
  EXPECT_EQ(ui.tick.ticks, 0);
}

TEST_F(MoveExecutionTest, EmptyPathStillEndsFortificationAndGathers) {
  // An empty path is not the same as "0": nothing is animated, but the rest of the move is still
  // carried out.
  TUnitRecord& u = Place(1, 0, 8, 8, "");
  u.Fortified = 1;
  u.SubordinateCount = 1;
  u.Subordinates[0] = 2;
  Place(2, 0, 3, 3, "");
  ExecuteMove(u, 1, 8, 8);
  EXPECT_EQ(ui.tick.ticks, 0) << "no animation for an empty path";
  EXPECT_EQ(u.Fortified, 0);
  EXPECT_EQ(Units[2].X, 8);
}

TEST_F(MoveExecutionTest, ComputerUnitEndingWestTurnsTwice) {
  ActiveSide = 1;
  TUnitRecord& u = Place(1, 1, 10, 10, "55");
  u.SubordinateCount = 1;
  u.Subordinates[0] = 2;
  Place(2, 1, 10, 10, "");
  ExecuteMove(u, 1, 0, 0);
  EXPECT_EQ(u.X, 8);
  // Directions wrap after 6, so the turns go from 5 to 6 and then to 1.
  EXPECT_EQ(u.Facing, 1) << "5 turned twice clockwise";
  EXPECT_EQ(Units[2].X, 10) << "only the player's subordinates follow";

  TUnitRecord& v = Place(3, 1, 10, 10, "2");
  ExecuteMove(v, 3, 0, 0);
  EXPECT_EQ(v.Facing, 2) << "ending east keeps the last step's direction";
}

TEST_F(MoveExecutionTest, ClosingStopsAtTheNextTick) {
  TUnitRecord& u = Place(1, 0, 10, 10, "2222");
  // Two of the four steps are played before the closing, which leaves the unit at 10 + 2 = 12.
  ui.tick.closeAfterTicks = 2;
  ExecuteMove(u, 1, 0, 0);
  EXPECT_EQ(u.X, 12) << "the unit stays where it had reached";
  EXPECT_EQ(ui.Count("close window"), 2) << "tick and move both close the window";
}

TEST_F(MoveExecutionTest, StepOffTheMapEndsTheAnimation) {
  // The first step west reaches column 0 and the second would leave the map, so the rest of the
  // path is dropped and the last valid position stays.
  TUnitRecord& u = Place(1, 0, 1, 4, "555");
  ExecuteMove(u, 1, 0, 0);
  EXPECT_EQ(u.X, 0);
  EXPECT_EQ(u.Y, 4);
}

TEST_F(MoveExecutionTest, SetUnitDestinationCopiesTheRangePath) {
  TUnitRecord u{};
  // Longer than a unit's path can hold: of the 120 digits the first 100 are kept.
  PathGrid[4][7] = std::string(120, '3');
  SetUnitDestination(u, 4, 7);
  EXPECT_EQ(u.DestX, 4);
  EXPECT_EQ(u.DestY, 7);
  EXPECT_EQ(u.Path.Str(), std::string(100, '3'));
}

}  // namespace
