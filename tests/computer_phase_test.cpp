// The computer side's phase: its stages one by one on hand-made stacks, single commanders on
// corridors and boxed-in hexes whose moves and attacks can be followed by hand, and whole turns
// of small skirmishes played through the phase end with recorded battles and a seeded generator,
// every computer move and phase checked by the turn watch of the test kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/ai/AiTargets.h"
#include "game/rules/Busy.h"
#include "game/ai/ComputerPhase.h"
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
#include "support/ScriptedDraws.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"
#include "support/TurnHarness.h"

namespace {

using testsupport::Attach;
using testsupport::Corridor;
using testsupport::FillTerrain;
using testsupport::SurroundHex;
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
    testsupport::ResetInitialisedState();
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
  Corridor(15);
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
  Corridor(15);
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
    SurroundHex(10, 15, 5, {2});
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
  SurroundHex(10, 15, 5, {2});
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
    SurroundHex(10, 15, 5);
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


// ---------------------------------------------------------------------------------------------
// The stages before the units act

struct TPostureCase {
  int ownStrength, ownInOrder, enemyStrength, enemyInOrder, computerSide;
  int expected;  // -1: the postures stay
};

TEST_F(ComputerPhaseTest, TheSidesPostureFollowsItsStrengthAgainstTheEnemys) {
  const TPostureCase cases[] = {
      {16, 1, 12, 1, 1, 0},  {16, 1, 12, 1, 0, 0},
      // Exactly the counter-offensive ratio (1.25) is not above it.
      {15, 1, 12, 1, 1, -1}, {15, 1, 12, 1, 0, 4},
      // Confused units count half, rounded down: 31 div 2 = 15, 25 div 2 = 12.
      {31, 0, 12, 1, 0, 4},  {16, 1, 25, 0, 0, 0},
      // Anything but 1 is confused.
      {31, 2, 12, 1, 0, 4},  {16, 1, 25, 2, 0, 0},
      // Without enemy strength nothing changes.
      {13, 1, 0, 1, 0, -1},  {0, 1, 5, 1, 1, -1},
  };
  for (const TPostureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownStrength << (c.ownInOrder == 1 ? "" : " confused") << " against "
                                    << c.enemyStrength << (c.enemyInOrder == 1 ? "" : " confused") << ", computer side "
                                    << c.computerSide);
    SetUp();
    ComputerPlays(c.computerSide);
    CounterOffensiveRatio = 1.25;
    const int own = c.computerSide, enemy = 1 - own;
    Place(1, own, 5, 5, c.ownStrength, 5).InOrder = static_cast<std::uint8_t>(c.ownInOrder);
    Place(2, own, 6, 5, 0, 5).Posture = 2;
    Place(3, enemy, 20, 5, c.enemyStrength, 5).InOrder = static_cast<std::uint8_t>(c.enemyInOrder);
    // Units off the map count for nothing and keep their posture.
    Place(4, enemy, 21, 5, 100, 5).OnMap = 0;
    Place(5, own, 7, 5, 100, 5).OnMap = 0;

    SetComputerPosture();

    EXPECT_EQ(Units[1].Posture, c.expected == -1 ? 1 : c.expected);
    EXPECT_EQ(Units[2].Posture, c.expected == -1 ? 2 : c.expected);
    EXPECT_EQ(Units[3].Posture, 1);
    EXPECT_EQ(Units[5].Posture, 1);
  }

  // The ratio is formed in extended precision: 12 / 10 lies above the double nearest 1.2.
  SetUp();
  CounterOffensiveRatio = 1.2;
  Place(1, 1, 5, 5, 12, 5);
  Place(2, 0, 20, 5, 10, 5);
  SetComputerPosture();
  EXPECT_EQ(Units[1].Posture, 0);
}

TEST_F(ComputerPhaseTest, SortStackOrdersByLeadershipAndPointsTheLaterOfEqualKeysFirst) {
  struct TStackCase {
    std::vector<std::pair<int, int>> leadershipAndPoints;  // slots 1.. in this order
    std::vector<int> sorted, keys;
  };
  const TStackCase cases[] = {
      {{{0, 1}, {2, 3}, {1, 2}}, {2, 3, 1}, {5, 3, 1}},
      {{{1, 3}, {2, 2}, {0, 1}}, {2, 1, 3}, {4, 4, 1}},
      {{{0, 2}, {1, 1}, {2, 0}}, {3, 1, 2}, {2, 2, 2}},
  };
  for (const TStackCase& c : cases) {
    SetUp();
    std::vector<std::int32_t> stack;
    for (std::size_t i = 0; i < c.leadershipAndPoints.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      TUnitRecord& u = Place(slot, 1, 5, 5, 1, c.leadershipAndPoints[i].second);
      u.Leadership = c.leadershipAndPoints[i].first;
      u.SubordinateCount = slot % 2;
      stack.push_back(slot);
    }
    std::int32_t keys[3], counts[3], sorted[3];
    SortStack(3, stack.data(), keys, counts, sorted);
    EXPECT_EQ(List(sorted, 3), c.sorted);
    EXPECT_EQ(List(keys, 3), c.keys);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(counts[i], Units[sorted[i]].SubordinateCount - 1);
  }
}

TEST_F(ComputerPhaseTest, TheUnitsNearestTheEnemyActFirstTheLaterOfEqualKeysFirst) {
  // Keys: distance to the nearest enemy unit (3, 5, 3, 2); unit 5 has no points, unit 6 may not
  // move, unit 7 is not on the map and unit 8 is the enemy's.
  Place(1, 1, 13, 10, 5, 5);
  Place(2, 1, 15, 10, 5, 5);
  Place(3, 1, 10, 13, 5, 5);
  Place(4, 1, 12, 10, 5, 5);
  Place(5, 1, 11, 10, 5, 0);
  Place(6, 1, 11, 11, 5, 5).CanMove = 0;
  Place(7, 1, 10, 11, 5, 5).OnMap = 0;
  Place(8, 0, 10, 10, 5, 5);
  Place(9, 0, 29, 29, 5, 5);
  BuildCommanderList(ActingCommanderCount, ActingCommanders);
  // Unit 4 is swapped to the front, unit 1 into its place: of the keys 3 that remain, unit 1's
  // then stands last.
  EXPECT_EQ(ActingOrder(), (std::vector<int>{4, 1, 3, 2}));
  EXPECT_EQ(ActingCommanders[0].Key, 2);
  EXPECT_EQ(ActingCommanders[3].Key, 5);

  // With no enemy on the map the key is 300 + 2 x ActionAllowance: the smallest allowance first.
  SetUp();
  Place(1, 1, 5, 5, 5, 5, 10);
  Place(2, 1, 6, 5, 5, 5, 8);
  Place(3, 1, 7, 5, 5, 5, 10);
  Place(4, 0, 8, 5, 5, 5).OnMap = 0;
  BuildCommanderList(ActingCommanderCount, ActingCommanders);
  EXPECT_EQ(ActingOrder(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(ActingCommanders[0].Key, 316);
  EXPECT_EQ(ActingCommanders[2].Key, 320);
}

TEST_F(ComputerPhaseTest, StacksRegroupUnderTheirStrongestCommandersAsFarAsRankAndLeadershipAllow) {
  auto corps = [](int slot, int x, int y, int rank, int leadership, int points) -> TUnitRecord& {
    TUnitRecord& u = Place(slot, 1, x, y, 5, points, 9);
    u.Rank = rank;
    u.Leadership = leadership;
    return u;
  };
  // (10,10): a rank-1 commander (slot 4) with two subordinates and a rank-2 commander of leadership
  // 3 (slot 5) with one and the highest Leadership + ActionPoints. The subordinates come first:
  // they go over to slot 5 one by one, which is then full, and slot 4 stays a commander.
  corps(1, 10, 10, 0, 0, 5);
  corps(2, 10, 10, 0, 0, 5);
  corps(3, 10, 10, 0, 0, 5);
  corps(4, 10, 10, 1, 5, 2);
  corps(5, 10, 10, 2, 3, 8);
  Attach(1, 4);
  Attach(2, 4);
  Attach(3, 5);
  // (20,20): the same with the rank-1 commander first (slot 11): its subordinates go over to slot
  // 14 together (2 + 1 - 1 < 3), which is then full; then slot 11, next in the sorted stack, takes
  // every subordinate that comes after it, slot 14's own included.
  corps(11, 20, 20, 1, 5, 2);
  corps(12, 20, 20, 0, 0, 5);
  corps(13, 20, 20, 0, 0, 5);
  corps(14, 20, 20, 2, 3, 8);
  corps(15, 20, 20, 0, 0, 5);
  Attach(12, 11);
  Attach(13, 11);
  Attach(15, 14);
  // (5,25): every unit of rank 1: nothing changes.
  corps(21, 5, 25, 1, 5, 5);
  corps(22, 5, 25, 1, 0, 5);
  corps(23, 5, 25, 1, 5, 1);
  Attach(22, 21);
  // (25,5): slot 33, a subordinate of slot 31 standing apart, joins slot 35; slot 31's list closes
  // up behind it.
  corps(31, 2, 2, 2, 5, 5);
  corps(32, 2, 2, 0, 0, 5);
  corps(33, 25, 5, 0, 0, 5);
  corps(34, 2, 2, 0, 0, 5);
  corps(35, 25, 5, 1, 3, 8).ActionAllowance = 7;
  Attach(32, 31);
  Attach(33, 31);
  Attach(34, 31);
  // (15,28): a commander of leadership 30 whose list of 21 is full keeps a lower commander out.
  corps(40, 15, 28, 2, 30, 9);
  for (int s = 41; s <= 61; ++s) {
    corps(s, 16, 28, 0, 0, 5);
    Attach(s, 40);
  }
  corps(62, 15, 28, 0, 0, 5);
  // An enemy stack is left alone.
  TUnitRecord& enemy = corps(70, 27, 27, 2, 5, 9);
  enemy.Side = 0;
  corps(71, 27, 27, 0, 0, 5).Side = 0;

  ReorganiseStacks();

  EXPECT_TRUE(testsupport::StateFaults().empty());
  EXPECT_EQ(Subordinates(5), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Units[4].SubordinateCount, 0);
  EXPECT_EQ(Units[4].Subordinates[0], -1);
  EXPECT_EQ(Units[4].Superior, -1);
  for (int s : {1, 2}) {
    EXPECT_EQ(Units[s].ActionPoints, 9);
    EXPECT_EQ(Units[s].TurnStartPoints, 9);
  }
  EXPECT_EQ(Units[3].ActionPoints, 5);  // it stayed where it was

  EXPECT_EQ(Subordinates(11), (std::vector<int>{12, 13, 15}));
  EXPECT_EQ(Units[14].SubordinateCount, 0);
  EXPECT_EQ(Units[14].Superior, -1);

  EXPECT_EQ(Subordinates(21), std::vector<int>{22});
  EXPECT_EQ(Units[23].Superior, -1);
  EXPECT_EQ(Units[23].SubordinateCount, 0);

  EXPECT_EQ(Subordinates(31), (std::vector<int>{32, 34}));
  EXPECT_EQ(Units[31].Subordinates[2], -1);
  EXPECT_EQ(Subordinates(35), std::vector<int>{33});
  EXPECT_EQ(Units[33].ActionPoints, 7);
  EXPECT_EQ(Units[33].TurnStartPoints, 7);

  EXPECT_EQ(Units[40].SubordinateCount, 21);
  EXPECT_EQ(Units[62].Superior, -1);

  EXPECT_EQ(Subordinates(70), std::vector<int>{});
  EXPECT_EQ(Units[71].Superior, -1);
}

TEST_F(ComputerPhaseTest, StrategicTargetsGoToTheUnitsNearThemFirstThenToThoseFarAway) {
  ComputerPlays(0);
  const TScoredHex near{5, 5, 700, 3}, far{24, 24, 500, 0};
  AITargets[0] = near;
  AITargets[1] = far;
  AITargetCount = 2;
  // No strength anywhere: both weights are 0.2, so each target's share is half.
  for (int i = 1; i <= 7; ++i) Place(i, 0, 5 + i, 5, 0, 5);  // 1..7 hexes from the first target
  Place(8, 0, 25, 24, 0, 5);                                  // 1 from the second
  Place(9, 0, 29, 0, 0, 5);                                   // 26 and 24
  Place(10, 0, 14, 5, 0, 5);                                  // 9 and 19
  for (int i = 1; i <= 10; ++i) Units[i].AIObjective = {i, i, i, i};

  ShareOutStrategicTargets();

  // First target: of the Round(0.5 x 10) + 1 = 6 nearest, all 6 lie within 8, so Round(0.5 x 5)
  // + 1 = 3 go there (halves to even). Second target: of its 6 nearest only unit 8 lies within
  // 8, and it goes there. Then, of the Round(0.5 x 7) + 1 = 5 units still waiting nearest to
  // each target, those farther than 9 from it: none for the first (unit 10 lies exactly 9 from
  // it); five for the second, and unit 9, sixth, waits on.
  auto is = [](const TScoredHex& a, const TScoredHex& b) {
    return a.X == b.X && a.Y == b.Y && a.Score == b.Score && a.Spare == b.Spare;
  };
  for (int i : {1, 2, 3}) {
    EXPECT_TRUE(is(Units[i].AIObjective, near)) << i;
    EXPECT_EQ(Units[i].AwaitingObjective, 0) << i;
  }
  for (int i : {4, 5, 6, 7, 8, 10}) {
    EXPECT_TRUE(is(Units[i].AIObjective, far)) << i;
    EXPECT_EQ(Units[i].AwaitingObjective, 0) << i;
  }
  EXPECT_TRUE(is(Units[9].AIObjective, TScoredHex{9, 9, 9, 9}));
  EXPECT_EQ(Units[9].AwaitingObjective, 1);

  // With no target nobody is given one, and every alive unit waits.
  AITargetCount = 0;
  for (int i = 1; i <= 10; ++i) Units[i].AwaitingObjective = 0;
  ShareOutStrategicTargets();
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Units[i].AwaitingObjective, 1) << i;
}


// ---------------------------------------------------------------------------------------------
// The attack hex and the supporters

TEST_F(ComputerPhaseTest, TheAttackHexIsTheNeighbourWithTheBestOddsStacksBeforeCitiesLowerDirectionsFirst) {
  auto neighbour = [](int x, int y, int d) {
    int nx = x, ny = y;
    HexNeighbour(x, y, d, nx, ny);
    return TPoint{nx, ny};
  };
  struct TNeighbour {
    int direction;
    enum { Stack, City, OwnCity, MountainStack } kind;
    int strength;
  };
  struct TCase {
    const char* what;
    TPoint at;
    int attack;
    std::vector<TNeighbour> around;
    int expected;  // direction, 0 for none
  };
  const TCase cases[] = {
      {"best odds", {10, 10}, 10, {{2, TNeighbour::Stack, 4}, {5, TNeighbour::Stack, 2}}, 5},
      {"equal odds: the lower direction", {10, 10}, 10, {{4, TNeighbour::Stack, 2}, {2, TNeighbour::Stack, 2}}, 2},
      {"equal odds: the stack before the city", {10, 11}, 10, {{1, TNeighbour::City, 2}, {6, TNeighbour::Stack, 2}}, 6},
      {"an empty enemy city", {10, 11}, 10, {{3, TNeighbour::City, 5}, {4, TNeighbour::OwnCity, 0}}, 3},
      {"a stack on a mountain is out of reach", {10, 10}, 10, {{1, TNeighbour::MountainStack, 1}, {3, TNeighbour::Stack, 5}}, 3},
      {"any odds beat none", {10, 10}, 0, {{6, TNeighbour::Stack, 9}}, 6},
      {"nothing to attack", {10, 10}, 10, {{2, TNeighbour::OwnCity, 0}}, 0},
      {"at the map's corner", {0, 0}, 10, {{2, TNeighbour::Stack, 2}}, 2},
      {"at the far corner", {29, 29}, 10, {{5, TNeighbour::Stack, 2}}, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Place(1, 1, c.at.X, c.at.Y, c.attack, 5);
    int slot = 10;
    for (const TNeighbour& n : c.around) {
      const TPoint p = neighbour(c.at.X, c.at.Y, n.direction);
      switch (n.kind) {
        case TNeighbour::MountainStack: HexMap[p.X][p.Y].Terrain = 3; [[fallthrough]];
        case TNeighbour::Stack: Place(slot++, 0, p.X, p.Y, n.strength, 0); break;
        case TNeighbour::City: testsupport::AddCity(p.X, p.Y, 0, 8).Strength = n.strength; break;
        case TNeighbour::OwnCity: testsupport::AddCity(p.X, p.Y, 1, 9).Strength = n.strength; break;
      }
    }
    // A declaration of another unit elsewhere stays as it is.
    Place(2, 1, 20, 20, 5, 5).TargetX = 3;

    const TPoint hex = ChooseAttackHex(1);

    const TPoint expected = c.expected == 0 ? TPoint{-1, -1} : neighbour(c.at.X, c.at.Y, c.expected);
    EXPECT_EQ(hex.X, expected.X);
    EXPECT_EQ(hex.Y, expected.Y);
    EXPECT_EQ(Units[1].TargetX, -1);
    EXPECT_EQ(Units[1].TargetY, -1);
    EXPECT_EQ(Units[2].TargetX, 3);
  }
}

TEST_F(ComputerPhaseTest, SupportersAreTheUnspentCommandersNearTheTargetThatReachTheAttackerBestOddsFirst) {
  const TPoint target{15, 10};
  Place(30, 0, 15, 10, 10, 0);
  Place(1, 1, 14, 10, 10, 0).TargetX = 15;  // the attacker, next to the target
  Units[1].TargetY = 10;
  Place(2, 1, 12, 10, 3, 5);        // 3 from the target, 2 steps from the attacker
  Place(3, 1, 13, 10, 6, 4);        // 2 from the target, with a subordinate
  Place(4, 1, 13, 10, 2, 4);
  Attach(4, 3);
  Place(5, 1, 12, 10, 3, 6);        // as unit 2, with more points
  Place(6, 1, 11, 10, 50, 9);       // 4 from the target
  Place(7, 1, 12, 10, 50, 3).TurnStartPoints = 5;  // has spent points
  Place(8, 1, 13, 10, 50, 5).TargetX = 20;          // has a target
  Place(9, 1, 12, 10, 50, 1);       // cannot reach the attacker
  Place(10, 0, 17, 10, 50, 5);      // the enemy's
  for (int i = 2; i <= 10; ++i) Units[i].ArrivalPoints = -7;

  std::int32_t count = 0, list[MaxUnitSlot + 1];
  SelectSupporters(target, 14, 10, count, list);

  // Odds 18/10 with unit 3 and its subordinate; 13/10 with unit 2 or unit 5, the first found first.
  EXPECT_EQ(List(list, count), (std::vector<int>{3, 2, 5}));
  EXPECT_EQ(Units[2].ArrivalPoints, 3);
  EXPECT_EQ(Units[3].ArrivalPoints, 3);
  EXPECT_EQ(Units[5].ArrivalPoints, 4);
  for (int i : {4, 6, 7, 8, 9, 10}) EXPECT_EQ(Units[i].ArrivalPoints, -7) << i;
  for (int i = 2; i <= 7; ++i) EXPECT_EQ(Units[i].TargetX, -1) << i;
  EXPECT_EQ(Units[8].TargetX, 20);
  EXPECT_EQ(Units[1].TargetX, 15);
}

// ---------------------------------------------------------------------------------------------
// Subordinates, closing and the busy game

TEST_F(ComputerPhaseTest, ASubordinateWhosePlanLeadsElsewhereLeavesOnItsRolledPointsAndActsLater) {
  Corridor(15);
  ObjectiveHex = {20, 15};
  // Unit 1 joins unit 2 in the reorganisation, which gives it unit 2's allowance of 8; unit 2
  // goes west against the strong enemy, unit 1's own plan east against the weak one.
  TUnitRecord& s = Place(1, 1, 10, 15, 10, 0, 16);
  TUnitRecord& u = Place(2, 1, 10, 15, 1, 0, 8);
  u.Rank = 1;
  u.Leadership = 10;
  Place(3, 0, 7, 15, 100, 0);
  Place(4, 0, 16, 15, 1, 0);
  {
    // Unit 1 rolls 8 + 0, unit 2 4 + 0.
    testsupport::TScriptedDraws draws;
    draws.draws = {0, 0};
    RollActionPoints(1);
  }
  ASSERT_EQ(s.OwnPoints, 8);
  ASSERT_EQ(u.ActionPoints, 4);
  TBattleRecorder battles(TBattleRecorder::TOutcome::DefendersFall);

  EXPECT_TRUE(Run().empty());

  EXPECT_EQ(s.Superior, -1);
  EXPECT_EQ(s.KeepWithCommander, 0);
  EXPECT_EQ(u.SubordinateCount, 0);
  EXPECT_EQ(u.Subordinates[0], -1);
  EXPECT_EQ(u.X, 8);
  EXPECT_EQ(ActingOrder(), (std::vector<int>{2, 1, 1}));
  // Offered as a supporter of unit 2's attack, which the odds called off: 8 points, 2 steps.
  EXPECT_EQ(s.ArrivalPoints, 6);
  // At its own entry, a commander by then: 5 steps east, 1 point for the attack at odds 10.
  ASSERT_EQ(battles.battles.size(), 1u);
  EXPECT_EQ(battles.battles[0].Hex.X, 16);
  EXPECT_EQ(battles.battles[0].Attackers, std::vector<int>{1});
  EXPECT_EQ(battles.battles[0].AttackerPoints, std::vector<int>{2});
}

TEST_F(ComputerPhaseTest, SubordinatesThatStayAreGatheredOnTheirCommandersNewHex) {
  Corridor(15);
  ObjectiveHex = {0, 15};
  Place(1, 1, 10, 15, 5, 6);
  Place(2, 1, 10, 15, 5, 9).Posture = 4;  // holding: never planned on its own
  Place(3, 1, 10, 15, 5, 9);
  Attach(2, 1);
  Attach(3, 1);
  Units[2].KeepWithCommander = 7;

  EXPECT_TRUE(Run().empty());

  EXPECT_LT(Units[1].X, 10);
  EXPECT_EQ(Subordinates(1), (std::vector<int>{2, 3}));
  for (int i : {2, 3}) EXPECT_EQ(Units[i].X, Units[1].X) << i;
  EXPECT_EQ(Units[2].KeepWithCommander, 7);
}

TEST_F(ComputerPhaseTest, ClosingDuringTheSecondMoveEndsThePhaseAfterThatMove) {
  ObjectiveHex = {0, 15};
  // Three dead ends of three hexes; no enemy, so the smallest allowance acts first.
  FillTerrain(5);
  for (int row : {5, 15, 25})
    for (int x = 18; x <= 20; ++x) HexMap[x][row].Terrain = 1;
  Place(1, 1, 20, 25, 5, 8, 8);
  Place(2, 1, 20, 15, 5, 8, 7);
  Place(3, 1, 20, 5, 5, 8, 6);
  ui.tick.atStart = [this] {
    if (ui.tick.animations == 2) ui.tick.closeAfterTicks = ui.tick.ticks + 1;
  };

  RunComputerPhase();

  EXPECT_EQ(ui.tick.animations, 2);
  EXPECT_GE(ui.Count("close window"), 1);
  // The first unit went to the end of its dead end for 2 points and ended its turn: 3 banked,
  // 2 for fortifying. The second stopped one hex on, its turn unfinished; the third never moved.
  EXPECT_EQ(Units[3].X, 18);
  EXPECT_EQ(Units[3].ReinforceRange, 3);
  EXPECT_EQ(Units[3].ActionPoints, 1);
  EXPECT_EQ(Units[3].Fortified, 1);
  EXPECT_EQ(Units[2].X, 19);
  EXPECT_EQ(Units[2].ActionPoints, 6);
  EXPECT_EQ(Units[2].ReinforceRange, 0);
  EXPECT_EQ(Units[2].Fortified, 0);
  EXPECT_EQ(Units[1].X, 20);
  EXPECT_EQ(Units[1].ActionPoints, 8);
}

TEST_F(ComputerPhaseTest, NewGameLoadSaveAndPhaseEndDoNothingWhileThePhaseMovesAndFights) {
  testsupport::TempCurrentDir dir;
  Corridor(15);
  ObjectiveHex = {0, 15};
  Place(1, 1, 10, 15, 10, 5);
  Place(2, 0, 14, 15, 1, 0);
  ui.chosenFile = "any.dat";
  int tries = 0;
  auto tryCommands = [&] {
    ++tries;
    ASSERT_TRUE(GameBusy());
    NewGameCommand();
    LoadSlotCommand(1);
    SaveSlotCommand(1);
    EndPhase();
    EXPECT_EQ(Phase, phEnemyMove);
  };
  int duringMoves = 0;
  ui.tick.atStart = [&] {
    ++duringMoves;
    tryCommands();
  };
  TBattleRecorder battles(TBattleRecorder::TOutcome::DefendersFall);
  battles.during = tryCommands;

  RunComputerPhase();

  EXPECT_GE(duringMoves, 1);
  EXPECT_EQ(battles.battles.size(), 1u);
  EXPECT_EQ(tries, duringMoves + 1);
  EXPECT_EQ(ui.Count("ask file"), 0);
  for (const std::string& entry : ui.log) EXPECT_NE(entry.rfind("notice", 0), 0u) << entry;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Save1.dat"));
  EXPECT_EQ(Phase, phEnemyMove);
  EXPECT_EQ(BusyDepth, 0);
}


// ---------------------------------------------------------------------------------------------
// Whole turns

// A skirmish on an open map with rough patches, a mountain ridge and a river, a road between the
// two supply sources and two cities a side; each side has three corps of a commander and one to
// three subordinates, two independent units and a corps arriving in turn 3, placed at random
// around the middle, two of the human side's corps deep in side 0's half. The computer's units are
// the stronger, so that a side-0 computer, which holds its strategic targets, attacks too.
void BuildSkirmish(std::uint32_t seed, int playerSide) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  FillTerrain(1);
  for (int i = 0; i < 60; ++i) HexMap[pick(0, 29)][pick(0, 29)].Terrain = 2;
  for (int y = 3; y <= 11; ++y) HexMap[14][y].Terrain = 3;
  for (int y = 18; y <= 27; ++y) {
    HexMap[15][y].River[1] = 1;  // east side of column 15
    int x = 15, ny = y;
    HexNeighbour(15, y, 2, x, ny);
    HexMap[x][ny].River[4] = 1;
  }
  testsupport::LayRoad(2, 15, "2222222222222222222222222");
  NextCityIndex = 1;
  for (const auto& [x, y, side] : {std::tuple{3, 10, 0}, {6, 22, 0}, {26, 8, 1}, {24, 21, 1}}) {
    TCityRecord& c = testsupport::AddCity(x, y, side, 8 + side);
    c.Strength = c.MaxStrength = 4;
    c.Durability = c.MaxDurability = 5;
  }
  SupplySource[0] = {2, 15};
  SupplySource[1] = {27, 15};
  ObjectiveHex = {3, 10};
  FrontLine = 15;
  LastTurn = 10;
  VictoryPointTarget = 2;
  CounterOffensiveRatio = 1.0;
  SupplyIgnoreTurns = 2;
  OutOfSupplyLoss = 1;
  ReplacementPoints[0] = ReplacementPoints[1] = 5;
  PlayerSide = playerSide;
  ComputerSide = 1 - playerSide;

  int slot = 1;
  auto free = [](int x, int y) {
    return HexMap[x][y].Terrain != 3 && FindCityAt(x, y) == -1 && FirstUnitAt(x, y) == -1;
  };
  auto unit = [&](int side, int x, int y, int rank) -> TUnitRecord& {
    TUnitRecord& u = Place(slot++, side, x, y, side == ComputerSide ? pick(8, 14) : pick(1, 4), 0, pick(5, 10));
    u.Rank = rank;
    u.Leadership = rank == 0 ? 0 : pick(3, 4);
    u.CombatModifier = rank;
    u.Morale = pick(2, 5);
    u.UnitType = pick(0, 2);
    u.Posture = side == 1 ? 1 : 4;
    u.Facing = side == 1 ? 5 : 2;
    u.AIObjective = {x, y, 0, 0};
    u.ReinforceRange = 0;
    return u;
  };
  for (int side : {0, 1}) {
    auto place = [&] {
      for (;;) {
        const int x = side == 0 ? pick(5, 14) : pick(13, 22), y = pick(1, 28);
        if (free(x, y)) return TPoint{x, y};
      }
    };
    for (int corps = 0; corps < 4; ++corps) {
      // Two of the human side's corps stand deep in side 0's half.
      const TPoint at = side == PlayerSide && corps < 2 ? (corps == 0 ? TPoint{7, 16} : TPoint{4, 10}) : place();
      const int commander = slot;
      TUnitRecord& c = unit(side, at.X, at.Y, pick(1, 2));
      if (corps == 3) {  // arrives in turn 3
        c.OnMap = 0;
        c.ArrivalTurn = 3;
      }
      for (int n = pick(1, 3); n > 0; --n) {
        TUnitRecord& s = unit(side, at.X, at.Y, 0);
        s.OnMap = c.OnMap;
        s.ArrivalTurn = c.ArrivalTurn;
        Attach(slot - 1, commander);
      }
    }
    for (int n = 0; n < 2; ++n) {
      const TPoint at = place();
      unit(side, at.X, at.Y, 0);
    }
  }
}

// Eight whole turns of the skirmish through the phase end, the human side doing nothing but
// ending its phases, battles settled by the generator. The record of every phase end.
std::string PlaySkirmish(testsupport::TScriptedUi& ui, std::uint32_t seed, int playerSide, std::vector<std::string>& faults,
                         int& battles, int& moves) {
  BuildSkirmish(seed, playerSide);
  plat::RandSeed(seed);
  Turn = 1;
  Phase = phMoveUnitSelect;
  ActiveSide = PlayerSide;
  TBattleRecorder recorder(TBattleRecorder::TOutcome::ByDraw);
  testsupport::TTurnWatch watch(ui, true);
  for (int turn = 1; turn <= 8 && Phase != phScenarioSelect; ++turn)
    for (const char* step : {"hand-over", "replenishment", "formation"}) {
      EndPhase();
      watch.AfterPhase(std::string(step) + " " + std::to_string(turn));
    }
  EXPECT_EQ(watch.computerPhases, 8);
  faults = watch.faults;
  battles = watch.battles;
  moves = watch.computerMoves;
  return watch.record;
}

TEST_F(ComputerPhaseTest, WholeTurnsKeepTheStateSoundAndTheSameSeedPlaysTheSameGame) {
  for (int playerSide : {0, 1}) {
    int allBattles = 0, allMoves = 0;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", human side " << playerSide);
      std::vector<std::string> faults, again;
      int battles = 0, moves = 0, battlesAgain = 0, movesAgain = 0;
      SetUp();
      const std::string record = PlaySkirmish(ui, seed, playerSide, faults, battles, moves);
      SetUp();
      const std::string replay = PlaySkirmish(ui, seed, playerSide, again, battlesAgain, movesAgain);

      for (const std::string& f : faults) ADD_FAILURE() << f;
      EXPECT_EQ(battlesAgain, battles);
      EXPECT_EQ(movesAgain, moves);
      EXPECT_TRUE(record == replay) << "the same seed gave another game";
      allBattles += battles;
      allMoves += moves;
    }
    // The skirmishes are no quiet ones.
    EXPECT_GT(allBattles, 5) << "human side " << playerSide;
    EXPECT_GT(allMoves, 50) << "human side " << playerSide;
  }
}

}  // namespace
