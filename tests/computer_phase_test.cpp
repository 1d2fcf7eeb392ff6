// The computer side's phase: its stages one by one on hand-made stacks, single commanders on
// corridors and boxed-in hexes whose moves and attacks can be followed by hand, and whole turns
// of small skirmishes played through the phase end with recorded battles and a seeded generator,
// every computer move and phase checked by the turn watch of the test kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/rules/AiTargets.h"
#include "game/rules/Busy.h"
#include "game/rules/ComputerPhase.h"
#include "game/rules/GameCommands.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/Startup.h"
#include "game/rules/Supply.h"
#include "game/rules/TurnSequence.h"
#include "model/HexGeometry.h"
#include "platform/core/Random.h"
#include "support/GameState.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"
#include "support/TurnHarness.h"

namespace {

using testsupport::FillTerrain;
using testsupport::TBattleRecorder;
using testsupport::TRecordedBattle;

// A unit in order with the strength and the points (as rolled: also its turn-start and own
// points), the allowance, no target, Posture 1.
TUnitRecord& Place(int slot, int side, int x, int y, int strength, int points, int allowance = 10) {
  TUnitRecord& u = testsupport::PlaceUnit(slot, side, x, y);
  u.Strength = u.MaxStrength = strength;
  u.Steps = u.MaxSteps = 4;
  u.InOrder = 1;
  u.Supplied = 1;
  u.CanMove = 1;
  u.Morale = 3;
  u.ActionAllowance = allowance;
  u.ActionPoints = u.TurnStartPoints = u.OwnPoints = points;
  u.ActionPointsMax = allowance;
  u.TargetX = u.TargetY = -1;
  u.Posture = 1;
  u.ArrivalTurn = 0;
  return u;
}

void Attach(int sub, int commander) {
  TUnitRecord& c = Units[commander];
  c.Subordinates[c.SubordinateCount++] = sub;
  Units[sub].Superior = commander;
}

std::vector<int> List(const std::int32_t* items, int count) { return std::vector<int>(items, items + count); }

std::vector<int> Subordinates(int unit) { return List(Units[unit].Subordinates, Units[unit].SubordinateCount); }

std::vector<int> ActingOrder() {
  std::vector<int> order;
  for (int i = 0; i < ActingCommanderCount; ++i) order.push_back(ActingCommanders[i].Unit);
  return order;
}

class ComputerPhaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetGameState();
    InitialiseGameState();
    NextCityIndex = 1;
    CounterOffensiveRatio = 1.0;
    LastTurn = 25;
    Turn = 1;
    SetGameUi(&ui);
    ComputerPlays(1);
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // The computer plays `side` and its phase runs.
  static void ComputerPlays(int side) {
    ComputerSide = side;
    PlayerSide = 1 - side;
    ActiveSide = side;
    Phase = phEnemyMove;
  }

  // Only row 15 can be entered.
  static void Corridor() {
    FillTerrain(5);
    for (int x = 0; x < MapSize; ++x) HexMap[x][15].Terrain = 1;
  }

  // The hex and the neighbour in direction `open` can be entered, nothing else around it.
  static void BoxIn(int x, int y, int open = 0) {
    for (int d = 1; d <= 6; ++d) {
      int nx = x, ny = y;
      HexNeighbour(x, y, d, nx, ny);
      if (OnMapHex(nx, ny)) HexMap[nx][ny].Terrain = d == open ? 1 : 5;
    }
  }

  // Runs the phase and returns the faults the turn watch's checks find after it.
  std::vector<std::string> Run() {
    testsupport::TTurnWatch watch(ui);
    StartRoutines().RunComputerPhase();
    return watch.faults;
  }

  testsupport::TScriptedUi ui;
};

// ---------------------------------------------------------------------------------------------
// A commander's attacks

TEST_F(ComputerPhaseTest, ACommanderMovesNextToAWeakEnemyAndAttacksOnceForOnePoint) {
  Corridor();
  ObjectiveHex = {0, 15};
  Place(1, 1, 10, 15, 10, 5);
  Place(2, 0, 14, 15, 1, 0);
  TBattleRecorder battles;
  int foughtFrom = -1;
  battles.during = [&] { foughtFrom = Units[1].X; };
  battles.outcome = TBattleRecorder::TOutcome::DefendersFall;

  EXPECT_TRUE(Run().empty());

  ASSERT_EQ(battles.battles.size(), 1u);
  const TRecordedBattle& b = battles.battles[0];
  EXPECT_EQ(b.Hex.X, 14);
  EXPECT_EQ(b.Hex.Y, 15);
  EXPECT_EQ(b.FullBattle, 0);
  EXPECT_EQ(b.Attackers, std::vector<int>{1});
  // Three steps along the corridor for 3 of its 5 points, then 1 for the attack at odds 10.
  EXPECT_EQ(b.AttackerPoints, std::vector<int>{1});
  EXPECT_EQ(foughtFrom, 13);
  EXPECT_DOUBLE_EQ(b.Odds, 10.0);
  EXPECT_EQ(ui.Count("close battle"), 1);
}


TEST_F(ComputerPhaseTest, WithTheOddsAtThreeOrMoreButNoPointsLeftAfterTheMoveNoBattleIsFought) {
  Corridor();
  ObjectiveHex = {0, 15};
  Place(1, 1, 10, 15, 10, 3);
  Place(2, 0, 14, 15, 1, 0);
  TBattleRecorder battles;

  EXPECT_TRUE(Run().empty());

  EXPECT_TRUE(battles.battles.empty());
  EXPECT_EQ(Units[1].X, 13);
  EXPECT_EQ(Units[1].ActionPoints, 0);
  EXPECT_EQ(Units[1].CanMove, 0);
}

// A commander boxed in next to the enemy on its east: it cannot move, so its points go to the
// attack and to the end of its turn only.
struct TAttackCase {
  int attack, defence, points, lastTurn, turn;
  std::vector<std::pair<int, int>> battles;  // FullBattle and the points left when it is fought
  int reinforceRange, pointsLeft, fortified;
};

TEST_F(ComputerPhaseTest, TheOddsDecideWhetherAndHowTheBoxedInCommanderAttacks) {
  const TAttackCase cases[] = {
      // Odds 10: a single battle for 1 point in the first pass; 4 points bank 2 and fortify.
      {10, 1, 5, 25, 1, {{0, 4}}, 2, 0, 1},
      // Odds 2.5: supporters are sought, the first pass leaves the targets, the rest of the turn
      // fights a full battle for 3 points.
      {5, 2, 5, 25, 1, {{1, 2}}, 1, 1, 0},
      // Odds 2.5 without the 3 points: no battle.
      {5, 2, 2, 25, 1, {}, 1, 1, 0},
      // Odds 2.0 are the threshold: called off.
      {4, 2, 5, 25, 1, {}, 2, 1, 1},
      // After Trunc(0.7 x LastTurn) the threshold is 0.7.
      {4, 2, 5, 25, 17, {}, 2, 1, 1},
      {4, 2, 5, 25, 18, {{1, 2}}, 1, 1, 0},
      {4, 2, 5, 10, 7, {}, 2, 1, 1},
      {4, 2, 5, 10, 8, {{1, 2}}, 1, 1, 0},
  };
  for (const TAttackCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attack << ":" << c.defence << " with " << c.points << " points, turn "
                                    << c.turn << "/" << c.lastTurn);
    SetUp();
    BoxIn(10, 15, 2);
    ObjectiveHex = {10, 15};
    LastTurn = c.lastTurn;
    Turn = c.turn;
    Place(1, 1, 10, 15, c.attack, c.points);
    Place(2, 0, 11, 15, c.defence, 0);
    TBattleRecorder battles(TBattleRecorder::TOutcome::DefendersFall);

    EXPECT_TRUE(Run().empty());

    std::vector<std::pair<int, int>> fought;
    for (const TRecordedBattle& b : battles.battles) {
      EXPECT_EQ(b.Hex.X, 11);
      EXPECT_EQ(b.Attackers, std::vector<int>{1});
      fought.push_back({b.FullBattle, b.AttackerPoints.at(0)});
    }
    EXPECT_EQ(fought, c.battles);
    EXPECT_EQ(Units[1].X, 10);
    EXPECT_EQ(Units[1].ReinforceRange, c.reinforceRange);
    EXPECT_EQ(Units[1].ActionPoints, c.pointsLeft);
    EXPECT_EQ(Units[1].Fortified, c.fortified);
  }
}

TEST_F(ComputerPhaseTest, ACommanderDestroyedInItsBattleActsNoMoreAndIsNotFortified) {
  BoxIn(10, 15, 2);
  ObjectiveHex = {10, 15};
  SupplySource[1] = {27, 15};
  Place(1, 1, 10, 15, 5, 8);
  Place(2, 0, 11, 15, 2, 0);
  // The battle of the rest of its turn (odds 2.5) is lost; it would have the points for two more.
  TBattleRecorder battles(TBattleRecorder::TOutcome::AttackerFalls);

  EXPECT_TRUE(Run().empty());

  ASSERT_EQ(battles.battles.size(), 1u);
  EXPECT_EQ(battles.battles[0].FullBattle, 1);
  EXPECT_EQ(Units[1].OnMap, 0);
  EXPECT_EQ(Units[1].Fortified, 0);
  EXPECT_EQ(Units[1].ReinforceRange, 0);
}

TEST_F(ComputerPhaseTest, ABattleThatChangesNothingEndsTheTurnAfterABoundedNumberOfPasses) {
  ObjectiveHex = {10, 15};
  // Surrounded by the enemy it cannot move, whatever its points; it attacks the first neighbour.
  Place(1, 1, 10, 15, 10, 120, 120);
  for (int d = 1; d <= 6; ++d) {
    int x = 10, y = 15;
    HexNeighbour(10, 15, d, x, y);
    Place(1 + d, 0, x, y, 1, 0);
  }
  TBattleRecorder battles;

  EXPECT_TRUE(Run().empty());

  // One in the first pass and one in each of the 100 passes of the rest of its turn, though the
  // points would pay for 19 more; the rest is banked and pays for the fortification.
  ASSERT_EQ(battles.battles.size(), 101u);
  EXPECT_EQ(battles.battles.back().Hex.X, 11);
  EXPECT_EQ(battles.battles.back().Hex.Y, 14);
  EXPECT_EQ(Units[1].ActionPoints, 120 - 101 - 3 - 2);
  EXPECT_EQ(Units[1].Fortified, 1);
}

// The end of a turn with no enemy around: the points left are banked, then the unit fortifies.
struct TBankingCase {
  int points;
  bool fortifiedCommanderThere, alreadyFortified;
  int reinforceRange, pointsLeft, fortified;
};

TEST_F(ComputerPhaseTest, PointsLeftAreBankedAsReinforcementRangeThenTheUnitFortifies) {
  const TBankingCase cases[] = {
      {5, false, false, 2, 1, 1}, {6, false, false, 3, 1, 1}, {7, false, false, 3, 2, 1},
      {1, false, false, 0, 1, 0}, {5, true, false, 2, 3, 0},  {5, false, true, 2, 3, 1},
  };
  for (const TBankingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.points << " points" << (c.fortifiedCommanderThere ? ", a fortified commander" : "")
                                    << (c.alreadyFortified ? ", fortified" : ""));
    SetUp();
    BoxIn(10, 15);
    ObjectiveHex = {10, 15};
    Place(1, 1, 10, 15, 5, c.points).Fortified = c.alreadyFortified ? 1 : 0;
    if (c.fortifiedCommanderThere) Place(2, 1, 10, 15, 5, 0).Fortified = 1;
    Place(3, 0, 25, 25, 5, 0);

    EXPECT_TRUE(Run().empty());

    EXPECT_EQ(Units[1].ReinforceRange, c.reinforceRange);
    EXPECT_EQ(Units[1].ActionPoints, c.pointsLeft);
    EXPECT_EQ(Units[1].Fortified, c.fortified);
  }
}

}  // namespace
