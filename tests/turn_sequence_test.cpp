// The phase end and the turn steps: the human side's phases, both orders of the hand-over to the
// computer side and back, reinforcements, the computer's replacements, the action-point roll and
// the victory check with its ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/Busy.h"
#include "game/rules/GameCommands.h"
#include "game/rules/Header.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/Music.h"
#include "game/rules/TurnSequence.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Text.h"
#include "support/GameState.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

using Log = testsupport::TLog;

namespace {

// The windows, the music and the routines of the sequence all log here, in the order of calls.
Log g_log;

std::string N(int v) { return std::to_string(v); }
// What a routine sees when it is called: turn, phase and active side.
std::string Seen() { return " t" + N(Turn) + " p" + N(Phase) + " a" + N(ActiveSide); }
std::string Points() { return " points " + N(ReplacementPoints[0]) + "," + N(ReplacementPoints[1]); }

// A unit of the computer side whose action points show when the roll comes.
constexpr int kProbe = 7;

void InstallLoggingRoutines() {
  TStartRoutines& r = StartRoutines();
  r.UpdateCityOwnership = [] { g_log.push_back("cities" + Seen()); };
  r.ApplySupplyAttrition = [](int side) { g_log.push_back("attrition " + N(side) + Seen()); };
  r.CheckVictory = [] { g_log.push_back("victory" + Seen()); };
  r.PlaceReinforcements = [](int side) { g_log.push_back("reinforcements " + N(side) + Seen()); };
  r.AllocateReplacementsAI = [] { g_log.push_back("replacements ai" + Seen() + Points()); };
  r.CheckSieges = [](int side) { g_log.push_back("sieges " + N(side) + Seen()); };
  r.RollActionPoints = [](int side) {
    g_log.push_back("action points " + N(side) + Seen() + " probe " + N(Units[kProbe].ActionPoints) + "/" +
                    N(Units[kProbe].ActionPointsMax) + " " + N(Units[kProbe].CanMove));
  };
  r.RunComputerPhase = [] { g_log.push_back("computer phase" + Seen() + Points()); };
}

class TurnSequenceTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetGameState();
    testsupport::ClearCommandTrees();
    for (auto& u : Units) u.ArrivalTurn = -1;
    LastTurn = 25;
    g_log.clear();
    SetGameUi(&ui_);
    SetMusicPlayer(&music_);
    music_.mode = plat::TMediaMode::Playing;
    InstallLoggingRoutines();
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // A human on side, in phase 3 of a turn, with a unit of the computer side and a declared attack.
  void Game(int playerSide, int turn) {
    PlayerSide = playerSide;
    ComputerSide = 1 - playerSide;
    ActiveSide = playerSide;
    Phase = phMoveUnitSelect;
    Turn = turn;
    testsupport::PlaceUnit(kProbe, ComputerSide, 3, 3);
    Units[kProbe].ActionPoints = 4;
    Units[kProbe].ActionPointsMax = 8;
    testsupport::PlaceUnit(8, PlayerSide, 5, 5);
    Units[8].TargetX = 5;
    Units[8].TargetY = 6;
    ReachHighlight = 1;
  }

  testsupport::TScriptedUi ui_{g_log};
  testsupport::TFakePlayer music_{g_log};
};

// The human side's phases: replenishment, formation, unit actions.
TEST_F(TurnSequenceTest, TheHumanPhasesFollowInOrderInBothVariants) {
  for (int playerSide : {1, 0}) {
    SCOPED_TRACE(playerSide);
    Game(playerSide, 4);
    Phase = phReorganization;
    ActiveSide = 1 - playerSide;
    EndPhase();
    EXPECT_EQ(g_log, Log{"buttons formation"});
    EXPECT_EQ(Phase, phFormation);
    EXPECT_EQ(ActiveSide, playerSide);
    g_log.clear();
    EndPhase();
    EXPECT_EQ(g_log, (Log{"close battle", "status", "redraw", "buttons actions", "list"}));
    EXPECT_EQ(Phase, phMoveUnitSelect);
    EXPECT_EQ(ActiveSide, playerSide);
    EXPECT_EQ(ReachHighlight, 0);
    EXPECT_EQ(Units[8].TargetX, -1);
    EXPECT_EQ(Units[8].TargetY, -1);
    EXPECT_EQ(Turn, 4);
    g_log.clear();
  }
}

TEST_F(TurnSequenceTest, EveryOtherPhaseAndABusyGameIgnoreThePhaseEnd) {
  Game(1, 4);
  for (int phase : {phScenarioSelect, phFreeDeploy, phMove, phAttack, phAttackSelect, phCorpsSelected,
                    phEnemyMove, phMoveConfirm, phRecoverOrder, phFortifyOrder, phReinforceWaitOrder,
                    phSupplyView}) {
    Phase = phase;
    EndPhase();
    EXPECT_EQ(Phase, phase);
  }
  Phase = phMoveUnitSelect;
  {
    TBusyScope battle;
    EndPhase();
  }
  AnimRunning = true;
  EndPhase();
  AnimRunning = false;
  EXPECT_EQ(g_log, Log{});
  EXPECT_EQ(Phase, phMoveUnitSelect);
  EXPECT_EQ(Turn, 4);
}

// The computer's points have no cap of their own, but they stay inside the range a load accepts,
// so that the save of such a game loads again.
TEST_F(TurnSequenceTest, TheComputersPointsStayInsideTheRangeALoadAccepts) {
  Game(1, 0);
  ReplacementPoints[0] = kMaxReplacementPoints - 2;
  ReplacementTable[0][0] = ReplacementTable[0][1] = ReplacementTable[0][2] = 7;
  EndPhase();
  EXPECT_EQ(ReplacementPoints[0], kMaxReplacementPoints);
}

// Human on side 1: the turn 0 of a fresh game becomes 1 before it advances; the human's points
// are topped up before the computer plays; the computer's units get 10 points before the roll.
TEST_F(TurnSequenceTest, VariantAHandsTheTurnOverFromSide1) {
  Game(1, 0);
  SupplyIgnoreTurns = 0;
  ReplacementPoints[0] = 100;
  ReplacementPoints[1] = 45;
  ReplacementTable[0][0] = ReplacementTable[1][0] = 1000;  // turn 1 is skipped
  ReplacementTable[0][1] = 7;
  ReplacementTable[1][1] = 10;
  ReplacementTable[0][2] = 3;
  ReplacementTable[1][2] = 4;
  EndPhase();
  const Log turn2 = {"cities t0 p3 a1",
                     // no attrition of side 1 while Turn is not above SupplyIgnoreTurns
                     "victory t0 p15 a1",
                     "reinforcements 0 t2 p15 a1",
                     "replacements ai t2 p15 a1 points 107,50",
                     "list",
                     "sieges 0 t2 p15 a1",
                     "action points 0 t2 p15 a0 probe 10/10 1",
                     "status",
                     "redraw",
                     "status",
                     "computer phase t2 p15 a0 points 107,50",
                     "cities t2 p15 a0",
                     "attrition 0 t2 p15 a0",
                     "status",
                     "reinforcements 1 t2 p2 a1",
                     "sieges 1 t2 p2 a1",
                     "action points 1 t2 p2 a1 probe 10/10 1",
                     "list",
                     "status",
                     "close battle",
                     "redraw",
                     "buttons replenishment",
                     "redraw"};
  EXPECT_EQ(g_log, turn2);
  EXPECT_EQ(Turn, 2);
  EXPECT_EQ(Phase, phReorganization);
  EXPECT_EQ(ActiveSide, 1);
  EXPECT_EQ(ReplacementPoints[0], 107) << "the computer's points have no cap";
  EXPECT_EQ(ReplacementPoints[1], 50) << "45 + 10 capped at 50";
  EXPECT_EQ(Units[8].TargetX, -1);
  EXPECT_EQ(ReachHighlight, 0);

  // The next turn: now Turn 2 is above SupplyIgnoreTurns.
  EndPhase();
  EndPhase();
  g_log.clear();
  Units[kProbe].ActionPoints = 2;
  Units[kProbe].CanMove = 0;
  EndPhase();
  ASSERT_GE(g_log.size(), 4u);
  EXPECT_EQ(Log(g_log.begin(), g_log.begin() + 4),
            (Log{"cities t2 p3 a1", "attrition 1 t2 p15 a1", "victory t2 p15 a1", "reinforcements 0 t3 p15 a1"}));
  EXPECT_EQ(Turn, 3);
  EXPECT_EQ(ReplacementPoints[0], 110);
  EXPECT_EQ(ReplacementPoints[1], 50);
}

// Human on side 0: no turn-0 correction, the human's points come after the computer's phase,
// side 0's attrition after phase 2 is entered, the reinforcements after the sieges.
TEST_F(TurnSequenceTest, VariantBHandsTheTurnOverFromSide0) {
  Game(0, 3);
  SupplyIgnoreTurns = 3;  // Turn 3 is not above it: side 1 loses nothing, side 0 still does
  ReplacementPoints[0] = 20;
  ReplacementPoints[1] = 60;
  ReplacementTable[0][3] = 9;
  ReplacementTable[1][3] = 5;
  EndPhase();
  EXPECT_EQ(g_log, (Log{"cities t3 p3 a0",
                        "victory t3 p15 a1",
                        "reinforcements 1 t4 p15 a1",
                        "replacements ai t4 p15 a1 points 20,65",
                        "list",
                        "sieges 1 t4 p15 a1",
                        "action points 1 t4 p15 a1 probe 4/8 0",
                        "status",
                        "redraw",
                        "status",
                        "computer phase t4 p15 a1 points 20,65",
                        "cities t4 p15 a1",
                        "status",
                        "attrition 0 t4 p2 a0",
                        "sieges 0 t4 p2 a0",
                        "reinforcements 0 t4 p2 a0",
                        "action points 0 t4 p2 a0 probe 4/8 0",
                        "list",
                        "status",
                        "close battle",
                        "redraw",
                        "buttons replenishment",
                        "redraw"}));
  EXPECT_EQ(Turn, 4);
  EXPECT_EQ(Phase, phReorganization);
  EXPECT_EQ(ReplacementPoints[0], 29);
  EXPECT_EQ(ReplacementPoints[1], 65);
  EXPECT_EQ(Units[8].TargetX, -1);

  // Turn 0 is not corrected here, and Turn above SupplyIgnoreTurns brings side 1's attrition.
  g_log.clear();
  Phase = phMoveUnitSelect;
  Turn = 0;
  SupplyIgnoreTurns = -1;
  EndPhase();
  ASSERT_GE(g_log.size(), 4u);
  EXPECT_EQ(Log(g_log.begin(), g_log.begin() + 4),
            (Log{"cities t0 p3 a0", "attrition 1 t0 p15 a1", "victory t0 p15 a1", "reinforcements 1 t1 p15 a1"}));
  EXPECT_EQ(Turn, 1);
}

TEST_F(TurnSequenceTest, VariantBGivesSide1ToTheComputer) {
  Game(0, 3);
  SupplyIgnoreTurns = 3;
  ComputerSide = 0;  // a stored game can hold both sides 0
  EndPhase();
  EXPECT_EQ(g_log[2], "reinforcements 0 t4 p15 a1") << "the computer's reinforcements before the sides are set";
  EXPECT_EQ(ComputerSide, 1);
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_EQ(ActiveSide, 0);
}

// The victory check ends the game inside the hand-over: nothing of the next turn runs.
TEST_F(TurnSequenceTest, AnEndedGameStopsTheHandOver) {
  for (int playerSide : {1, 0}) {
    SCOPED_TRACE(playerSide);
    Game(playerSide, 25);
    StartRoutines().CheckVictory = ::CheckVictory;
    SupplyIgnoreTurns = 30;
    VictoryPoints = VictoryPointTarget = 12;
    EndingTexts[1][0].Assign(SJ("勝利"));
    music_.mode = plat::TMediaMode::Playing;
    g_log.clear();
    EndPhase();
    EXPECT_EQ(g_log, (Log{"cities t25 p3 a" + N(playerSide), "ending 1", "message 勝利", "close ending", "stop",
                          "close"}));
    EXPECT_EQ(Phase, phScenarioSelect);
    EXPECT_EQ(Turn, 25);
  }
}

// Nothing that would start another command runs while the computer plays.
TEST_F(TurnSequenceTest, TheComputerPhaseRunsWithTheGameBusy) {
  testsupport::TempCurrentDir dir;
  Game(1, 4);
  bool busy = false;
  Log inner;
  StartRoutines().RunComputerPhase = [&] {
    busy = GameBusy() && BusyDepth > 0;
    const Log outer = g_log;
    ui_.chosenFile = (dir.Path() / "x.dat").string();
    NewGameCommand();
    LoadSlotCommand(1);
    SaveSlotCommand(1);
    EndPhase();
    inner.assign(g_log.begin() + static_cast<long>(outer.size()), g_log.end());
  };
  EndPhase();
  EXPECT_TRUE(busy);
  EXPECT_EQ(inner, Log{});
  EXPECT_EQ(Turn, 5);
  EXPECT_EQ(Phase, phReorganization);
  EXPECT_EQ(BusyDepth, 0);
}

// ---- Reinforcements ----

TEST_F(TurnSequenceTest, AReinforcementEntersOnlyAHexFreeOfTheEnemy) {
  Turn = 5;
  // 3 is due on a hex held by the enemy; 5 on one held by its own side; 9 a turn too early;
  // 10 belongs to the other side; 12 is an empty slot of a game whose stored turn is -1.
  auto due = [](int slot, int side, int x, int y, int turn) {
    TUnitRecord& u = Units[slot];
    u.Side = static_cast<std::uint8_t>(side);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.ArrivalTurn = turn;
  };
  due(3, 0, 4, 4, 5);
  testsupport::PlaceUnit(4, 1, 4, 4);
  due(5, 0, 6, 6, 5);
  testsupport::PlaceUnit(6, 0, 6, 6);
  due(9, 0, 8, 8, 6);
  due(10, 1, 9, 9, 5);
  PlaceReinforcements(0);
  EXPECT_EQ(Units[3].OnMap, 0) << "blocked";
  EXPECT_EQ(Units[5].OnMap, 1);
  EXPECT_EQ(Units[5].Supplied, 1);
  EXPECT_EQ(Units[5].InOrder, 1);
  EXPECT_EQ(Units[5].CanMove, 1);
  EXPECT_EQ(Units[5].X, 6);
  EXPECT_EQ(Units[9].OnMap, 0);
  EXPECT_EQ(Units[10].OnMap, 0);

  // Tried again in the same turn once the hex is free; never once the turn has moved on.
  Units[4].OnMap = 0;
  Turn = 6;
  PlaceReinforcements(0);
  EXPECT_EQ(Units[3].OnMap, 0);
  EXPECT_EQ(Units[9].OnMap, 1);
  Turn = 5;
  PlaceReinforcements(0);
  EXPECT_EQ(Units[3].OnMap, 1);

  Turn = -1;
  Units[12].X = 200;  // not checked on load for an empty slot
  PlaceReinforcements(0);
  EXPECT_EQ(Units[12].OnMap, 0);
}

TEST_F(TurnSequenceTest, TheFirstUnitOnTheHexDecidesWhetherItIsFree) {
  struct Case {
    std::vector<int> sidesThere;  // by ascending slot
    bool free;
  };
  for (const Case& c : {Case{{}, true}, Case{{0}, true}, Case{{1}, false}, Case{{1, 0}, false}, Case{{0, 1}, true}}) {
    testsupport::ResetGameState();
    Units[1].Side = 0;
    Units[1].X = Units[1].Y = 2;
    int slot = 20;
    for (int side : c.sidesThere) testsupport::PlaceUnit(slot++, side, 2, 2);
    testsupport::PlaceUnit(40, 1, 3, 2);  // next door
    EXPECT_EQ(ReinforcementHexFree(1), c.free) << c.sidesThere.size();
  }
}

// ---- The computer's replacements ----

struct TReplacementCase {
  int slot, x, type, steps, maxSteps;
};

// The computer is side 1; the one human unit stands at (10, 10), so that a unit in row 10 is as
// far from it as its column is.
void PutReplacementUnits(std::initializer_list<TReplacementCase> units) {
  PlayerSide = 0;
  ComputerSide = 1;
  testsupport::PlaceUnit(1, 0, 10, 10);
  for (const TReplacementCase& c : units) {
    testsupport::PlaceUnit(c.slot, 1, c.x, 10);
    Units[c.slot].UnitType = c.type;
    Units[c.slot].Steps = c.steps;
    Units[c.slot].MaxSteps = c.maxSteps;
    Units[c.slot].MaxStrength = 10 * c.maxSteps;
  }
}

TEST_F(TurnSequenceTest, ReplacementsGoToType2AndTheNearestFirstAndNeverNextToTheEnemy) {
  // 2: type 0 at distance 2 (priority -2); 3: type 2 at distance 3 (17); 4: next to the enemy.
  PutReplacementUnits({{2, 12, 0, 5, 10}, {3, 7, 2, 8, 10}, {4, 11, 0, 1, 10}});
  ReplacementPoints[1] = 6;
  AllocateReplacementsAI();
  EXPECT_EQ(Units[3].Steps, 10) << "cost 4 below 6: full";
  EXPECT_EQ(Units[3].Strength, 100);
  EXPECT_EQ(Units[2].Steps, 7) << "the 2 points left";
  EXPECT_EQ(Units[2].Strength, 70);
  EXPECT_EQ(Units[4].Steps, 1);
  EXPECT_EQ(ReplacementPoints[1], 0);
}

TEST_F(TurnSequenceTest, AType2UnitMissingMoreThanThePointsPayHalf) {
  // R = 7, missing 4 of type 2: the cost 8 is not below 7, so R becomes 3 and the unit gains 3.
  PutReplacementUnits({{2, 14, 2, 6, 10}, {3, 15, 0, 0, 10}});
  ReplacementPoints[1] = 7;
  AllocateReplacementsAI();
  EXPECT_EQ(Units[2].Steps, 9);
  EXPECT_EQ(Units[3].Steps, 0) << "nothing left for the next";
  EXPECT_EQ(ReplacementPoints[1], 0);
}

TEST_F(TurnSequenceTest, TheSelectionSortDoesNotKeepTheSlotOrderOfEqualPriorities) {
  // Priorities in slot order -5, -5, -2: the swap of the first with the third puts slot 3 before
  // slot 2, so slot 3 is filled and slot 2 gets the rest.
  PutReplacementUnits({{2, 15, 0, 3, 5}, {3, 5, 0, 3, 5}, {4, 12, 0, 3, 5}});
  ReplacementPoints[1] = 5;
  AllocateReplacementsAI();
  EXPECT_EQ(Units[4].Steps, 5);
  EXPECT_EQ(Units[3].Steps, 5);
  EXPECT_EQ(Units[2].Steps, 4);
}

TEST_F(TurnSequenceTest, NoPointsOrANegativeTotalReplaceNothing) {
  for (int points : {0, -5}) {
    PutReplacementUnits({{2, 15, 0, 3, 5}});
    Units[2].Strength = 30;
    ReplacementPoints[1] = points;
    AllocateReplacementsAI();
    EXPECT_EQ(Units[2].Steps, 3) << points;
    EXPECT_EQ(Units[2].Strength, 30);
    EXPECT_EQ(ReplacementPoints[1], points);
  }
}

TEST_F(TurnSequenceTest, ReplacedStepsGiveTheStrengthOfExtendedPrecision) {
  struct Case {
    int steps, maxSteps, maxStrength, points, newSteps, strength;
  };
  const Case cases[] = {
      {0, 10, 45, 7, 7, 32},  // 31.5 in extended precision; 31 in double
      {0, 14, 21, 5, 5, 7},   // just below 7.5
      {2, 12, 54, 5, 7, 31},  // just below 31.5
      {-2, 0, 30, 9, 0, 0},   // no steps to scale by
  };
  for (const Case& c : cases) {
    testsupport::ResetGameState();
    PutReplacementUnits({{2, 15, 0, c.steps, c.maxSteps}});
    Units[2].MaxStrength = c.maxStrength;
    Units[2].Strength = 99;
    ReplacementPoints[1] = c.points;
    AllocateReplacementsAI();
    EXPECT_EQ(Units[2].Steps, c.newSteps) << c.steps << "/" << c.maxSteps;
    EXPECT_EQ(Units[2].Strength, c.strength) << c.steps << "/" << c.maxSteps;
  }
}

TEST_F(TurnSequenceTest, ReplacementPointsComeFromTheTableOfTurns1To30) {
  for (int t = 0; t < 30; ++t) ReplacementTable[0][t] = 100 + t;
  struct Case {
    int turn, due;
  };
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 100}, Case{30, 129}, Case{31, 0}, Case{50, 0}}) {
    Turn = c.turn;
    EXPECT_EQ(ReplacementsDue(0), c.due) << c.turn;
  }
  ReplacementTable[0][3] = 10;
  Turn = 4;
  for (auto [before, after] : {std::pair{45, 50}, std::pair{-30, -20}, std::pair{0, 10}}) {
    ReplacementPoints[0] = before;
    TopUpPlayerReplacementPoints(0);
    EXPECT_EQ(ReplacementPoints[0], after) << before;
  }
}

// ---- Action points ----

TEST_F(TurnSequenceTest, ActionPointsAtTheGeneratorsExtremes) {
  // Corps 1 (allowance 10) with subordinates 2 (allowance 4) and 3 (allowance 7); corps 5
  // (allowance 1); corps 6 of the other side and corps 9 off the map are not rolled.
  auto setUp = [] {
    testsupport::ResetGameState();
    for (int slot : {1, 2, 3, 5, 6}) testsupport::PlaceUnit(slot, slot == 6 ? 1 : 0, 1, 1);
    Units[1].ActionAllowance = 10;
    testsupport::Attach(2, 1);
    testsupport::Attach(3, 1);
    Units[1].ReinforceRange = 3;
    Units[2].ActionAllowance = 4;
    Units[3].ActionAllowance = 7;
    Units[3].ReinforceRange = 2;
    Units[5].ActionAllowance = 1;
    Units[6].ActionAllowance = 10;
    Units[6].ActionPoints = 77;
    Units[9].Side = 0;
    Units[9].Superior = -1;
    Units[9].ActionAllowance = 10;
    Units[9].ActionPoints = 77;
  };
  struct Case {
    bool highest;
    int corps, sub2, own2, sub3, own3;
  };
  for (const Case& c : {Case{false, 5, 5, 2, 5, 3}, Case{true, 9, 10, 3, 10, 6}}) {
    SCOPED_TRACE(c.highest);
    setUp();
    std::vector<int> asked;
    plat::SetRandomSource([&](int n) {
      asked.push_back(n);
      return c.highest ? n - 1 : 0;
    });
    RollActionPoints(0);
    plat::SetRandomSource({});
    // The corps, then for each subordinate its points and its own points; then corps 5.
    EXPECT_EQ(asked, (std::vector<int>{5, 6, 2, 6, 4, 1}));
    EXPECT_EQ(Units[1].ActionPoints, c.corps);
    EXPECT_EQ(Units[1].TurnStartPoints, c.corps);
    EXPECT_EQ(Units[1].OwnPoints, c.corps);
    EXPECT_EQ(Units[1].ActionPointsMax, 10);
    EXPECT_EQ(Units[1].CanMove, 1);
    EXPECT_EQ(Units[1].ReinforceRange, 0);
    EXPECT_EQ(Units[2].ActionPoints, c.sub2);
    EXPECT_EQ(Units[2].TurnStartPoints, c.sub2);
    EXPECT_EQ(Units[2].OwnPoints, c.own2);
    EXPECT_EQ(Units[2].ActionPointsMax, 10) << "the corps' allowance";
    EXPECT_EQ(Units[3].ActionPoints, c.sub3);
    EXPECT_EQ(Units[3].OwnPoints, c.own3);
    EXPECT_EQ(Units[3].CanMove, 1);
    EXPECT_EQ(Units[3].ReinforceRange, 0);
    EXPECT_EQ(Units[5].ActionPoints, 0) << "allowance 1 always rolls 0";
    EXPECT_EQ(Units[5].ActionPointsMax, 1);
    EXPECT_EQ(Units[6].ActionPoints, 77);
    EXPECT_EQ(Units[9].ActionPoints, 77);
  }
}

// ---- Victory ----

TEST_F(TurnSequenceTest, VictoryByTheObjectiveOrAtTheLastTurn) {
  struct Case {
    int terrain, objectiveX, objectiveY, turn, victoryPoints, winner;  // -1: the game goes on
  };
  const Case cases[] = {
      {9, 3, 4, 1, 0, 1},     // a city of side 1 on the objective
      {11, 3, 4, 1, 0, 1},    // a large city of side 1
      {13, 3, 4, 1, 99, -1},  // a port city of side 1 does not count
      {8, 3, 4, 1, 99, -1},   // a city of side 0
      {9, -1, -1, 1, 0, -1},  // an objective off the map holds no city
      {9, 30, 4, 1, 0, -1},
      {9, 4, 30, 1, 0, -1},
      {1, 3, 4, 24, 99, -1},  // before the last turn the points do not count
      {1, 3, 4, 25, 12, 1},   // the last turn with the points equal to the target
      {13, 3, 4, 25, 11, 0},
      {1, 3, 4, 26, 13, 1},
  };
  for (const Case& c : cases) {
    testsupport::ResetGameState();
    SetGameUi(&ui_);
    g_log.clear();
    for (auto& column : HexMap)
      for (auto& hex : column) hex.Terrain = 9;
    HexMap[3][4].Terrain = c.terrain;
    ObjectiveHex = {c.objectiveX, c.objectiveY};
    Turn = c.turn;
    LastTurn = 25;
    VictoryPoints = c.victoryPoints;
    VictoryPointTarget = 12;
    Phase = phEnemyMove;
    MovingUnit = 3;
    SelectedUnit = 4;
    CheckVictory();
    SCOPED_TRACE(testing::Message() << c.terrain << " at " << c.objectiveX << "," << c.objectiveY << " turn "
                                    << c.turn << " points " << c.victoryPoints);
    if (c.winner < 0) {
      EXPECT_EQ(g_log, Log{});
      EXPECT_EQ(Phase, phEnemyMove);
    } else {
      EXPECT_EQ(g_log, (Log{"ending " + N(c.winner), "close ending"}));
      EXPECT_EQ(Phase, phScenarioSelect);
    }
    EXPECT_EQ(MovingUnit, -1);
    EXPECT_EQ(SelectedUnit, -1);
  }
}

TEST_F(TurnSequenceTest, TheEndingTypesTheWinnersNonEmptyLinesAndStopsTheMusic) {
  Turn = LastTurn = 25;
  VictoryPoints = 0;
  VictoryPointTarget = 1;
  EndingTexts[0][0].Assign(SJ("一行目"));
  EndingTexts[0][5].Assign(SJ("六行目"));
  EndingTexts[0][20].Assign(SJ("最後"));
  EndingTexts[1][1].Assign(SJ("勝者でない側"));
  Phase = phEnemyMove;
  CheckVictory();
  EXPECT_EQ(g_log, (Log{"ending 0", "message 一行目", "message 六行目", "message 最後", "close ending", "stop",
                        "close"}));
  EXPECT_EQ(Phase, phScenarioSelect);
  EXPECT_EQ(BusyDepth, 0);
}

}  // namespace
