// Reinforcements joining a multi-round battle: who may join, the computer's choice by the odds,
// the player's choice and refusal in the battle window, and a reinforcement fighting on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/rules/AttackOdds.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleReinforcements.h"
#include "game/battle/BattleState.h"
#include "game/rules/Header.h"
#include "support/BattleScene.h"

namespace {

using testsupport::TBattleScene;
using Lines = std::vector<std::string>;

const TPoint kHex{10, 10};      // the battle hex
const TPoint kGather{9, 10};    // the first attacker's hex, west of it

// The attack of side `side` from (9, 10) on (10, 10), held by the other side.
void Battle(TBattleScene& s, int side) {
  s.Attacker(3, side, kGather.X, kGather.Y, kHex);
  s.Unit(8, 1 - side, kHex.X, kHex.Y);
  Attackers[0] = 3;
  AttackerCount = 1;
  AttackerSide = side;
}

// A unit that could reinforce: top-level, all its turn's points (5) left.
TUnitRecord& Reserve(TBattleScene& s, int slot, int side, int x, int y, int points = 5) {
  TUnitRecord& u = s.Unit(slot, side, x, y);
  u.ActionPoints = u.TurnStartPoints = points;
  u.ArrivalPoints = 99;
  return u;
}

std::vector<int> Candidates(int side) {
  std::vector<int> found;
  ForEachReinforcementCandidate(kHex, side, [&](int unit) { found.push_back(unit); });
  return found;
}

TEST(ReinforcementCandidates, TheAttackMayTakeFreshUnitsWithinThreeHexesThatReachTheFirstAttacker) {
  TBattleScene s;
  Battle(s, 0);
  Reserve(s, 19, 0, 7, 9, 1);           // one point: cannot reach (9, 10)
  Reserve(s, 20, 0, 7, 10);             // two steps to (9, 10), the second a stop next to the enemy
  Reserve(s, 21, 0, 7, 11).TurnStartPoints = 6;  // has moved this turn
  Reserve(s, 22, 0, 8, 11).TargetX = 4;          // attacks elsewhere
  Reserve(s, 23, 0, 6, 10);                      // four hexes from the battle
  Reserve(s, 24, 0, 7, 10);
  s.Subordinate(24, 20);                         // not a commander
  Reserve(s, 25, 1, 12, 10);                     // the other side
  Reserve(s, 27, 0, 8, 9).OnMap = 0;
  // A grid left filled by an earlier range lets nobody through.
  PathGrid[kGather.X][kGather.Y] = "1";
  ReachGrid[kGather.X][kGather.Y] = 7;

  EXPECT_EQ(Candidates(0), (std::vector<int>{20}));
  EXPECT_EQ(Units[20].ArrivalPoints, 3);
  EXPECT_EQ(Units[19].ArrivalPoints, 99) << "written only for those that pass";
  EXPECT_EQ(Units[21].ArrivalPoints, 99);
  // The grids are left cleared.
  EXPECT_EQ(ReachGrid[kGather.X][kGather.Y], -1);
  EXPECT_TRUE(PathGrid[kGather.X][kGather.Y].empty());
  EXPECT_EQ(NotReachable[kGather.X][kGather.Y], 1);

  // With no attacker left nobody joins the attack.
  AttackerCount = 0;
  EXPECT_TRUE(Candidates(0).empty());
}

TEST(ReinforcementCandidates, TheDefenceMayTakeUnitsOffTheHexWithinTheirRangeThatReachIt) {
  TBattleScene s;
  Battle(s, 0);
  Reserve(s, 30, 1, 12, 10).ReinforceRange = 2;  // (11, 10), then (10, 10) next to the attacker
  Reserve(s, 31, 1, 12, 10).ReinforceRange = 1;  // two hexes away
  Reserve(s, 32, 1, kHex.X, kHex.Y).ReinforceRange = 3;
  Reserve(s, 33, 1, 11, 10).ReinforceRange = 0;
  Reserve(s, 34, 1, 13, 10, 0).ReinforceRange = 3;  // no points to get there
  Reserve(s, 35, 0, 8, 12).ReinforceRange = 3;      // the attacking side
  EXPECT_EQ(Candidates(1), (std::vector<int>{30}));
  EXPECT_EQ(Units[30].ArrivalPoints, 3);
  EXPECT_EQ(Units[31].ArrivalPoints, 99);
  EXPECT_EQ(Units[34].ArrivalPoints, 99);
}

TEST(ReinforcementCandidates, AUnitReachingThePlaceOnlyThroughThePortsJoinsWithNoPoints) {
  TBattleScene s;
  Battle(s, 0);
  // The first attacker stands in side 0's port; so does a reserve with no points, which no flood
  // takes anywhere.
  s.City("港", kGather.X, kGather.Y, 0, 5, 5);
  s.City("浜", 11, 12, 0, 5, 5);
  HexMap[kGather.X][kGather.Y].Terrain = HexMap[11][12].Terrain = 12;
  Reserve(s, 40, 0, 11, 12, 0);
  EXPECT_EQ(Candidates(0), (std::vector<int>{40}));
  EXPECT_EQ(Units[40].ArrivalPoints, 0) << "not -1";
  // The computer's own ranges do not follow the ports.
  std::swap(PlayerSide, ComputerSide);
  EXPECT_TRUE(Candidates(0).empty());
}

// The computer attacks (10, 10) with unit 3 of strength 10 against 10; reserves of strength 5
// (two hexes from (9, 10)), 9 and 9 (next to it) stand ready.
struct TComputerAttack {
  explicit TComputerAttack(TBattleScene& s) {
    PlayerSide = 0;
    ComputerSide = ActiveSide = 1;
    Battle(s, 1);
    Reserve(s, 40, 1, 7, 10).Strength = 5;
    Reserve(s, 41, 1, 8, 11).Strength = 9;
    Reserve(s, 42, 1, 8, 9).Strength = 9;
    Reserve(s, 43, 1, 8, 11).TargetX = 20;  // 41's subordinate, whatever target it had
    Units[43].Strength = 0;
    s.Subordinate(43, 41);
  }
};

TEST(ComputerReinforcement, TheCandidateRaisingTheAttacksOddsMostJoinsTheLowestSlotAmongEquals) {
  TBattleScene s;
  TComputerAttack attack(s);
  const double base = AttackOdds(kHex, PlayerSide);
  ASSERT_EQ(base, 1.0);
  ReinforceBattle(kHex, base);
  EXPECT_EQ(s.Transcript(), Lines{"将41指揮下の軍勢が\r援軍として到着しました"});
  const TUnitRecord& joined = Units[41];
  EXPECT_EQ(joined.TargetX, kHex.X);
  EXPECT_EQ(joined.TargetY, kHex.Y);
  EXPECT_EQ(joined.X, kGather.X) << "onto the first attacker's hex, not the battle hex";
  EXPECT_EQ(joined.Y, kGather.Y);
  EXPECT_EQ(joined.ActionPoints, joined.ArrivalPoints);
  EXPECT_EQ(joined.ActionPoints, 4);
  EXPECT_EQ(Units[43].X, kGather.X) << "with its corps";
  EXPECT_EQ(Units[43].TargetX, kHex.X);
  for (int other : {40, 42}) {
    EXPECT_EQ(Units[other].TargetX, -1) << other;
    EXPECT_NE(Units[other].X, kGather.X) << other;
  }
  EXPECT_EQ(AttackOdds(kHex, PlayerSide), 1.9);
}

TEST(ComputerReinforcement, NobodyJoinsWhenNoCandidateRaisesTheOdds) {
  TBattleScene s;
  TComputerAttack attack(s);
  for (int unit : {40, 41, 42, 43}) Units[unit].Strength = 0;
  ReinforceBattle(kHex, AttackOdds(kHex, PlayerSide));
  EXPECT_TRUE(s.Transcript().empty());
  EXPECT_EQ(Units[41].X, 8);
  EXPECT_EQ(Units[43].TargetX, -1) << "tried and left without a target";
}

TEST(ComputerReinforcement, TheDefenceTakesTheFirstCandidateWhileThePlayersOddsBeatTheBase) {
  for (const bool attacked : {true, false}) {
    SCOPED_TRACE(attacked ? "the player attacks" : "nobody's attack counts");
    TBattleScene s;
    Battle(s, 0);
    if (!attacked) Units[3].Strength = 0;
    Reserve(s, 50, 1, 12, 10).ReinforceRange = 2;
    Reserve(s, 51, 1, 12, 10).ReinforceRange = 2;
    Units[51].Strength = 40;
    ReinforceBattle(kHex, AttackOdds(kHex, PlayerSide));
    if (attacked) {
      EXPECT_EQ(s.Transcript(), Lines{"将50指揮下の軍勢が\r援軍として到着しました"});
      EXPECT_EQ(Units[50].X, kHex.X) << "onto the battle hex";
      EXPECT_EQ(Units[50].TargetX, -1);
      EXPECT_EQ(Units[50].ActionPoints, 3);
      EXPECT_EQ(Units[51].X, 12);
    } else {
      EXPECT_TRUE(s.Transcript().empty());
      EXPECT_EQ(Units[50].X, 12);
    }
  }
}

TEST(PlayerReinforcement, TheListOffersTheCandidatesAndTheChosenOneJoins) {
  TBattleScene s;
  Battle(s, 0);
  Reserve(s, 20, 0, 7, 10);
  Reserve(s, 26, 0, 8, 12);
  s.battle.reinforcementAnswers = {1};
  ReinforceBattle(kHex, AttackOdds(kHex, PlayerSide));
  EXPECT_EQ(s.log, (Lines{"battle buttons attacker on", "battle buttons defender off", "battle clear attacker",
                          "battle row attacker 将20", "battle row attacker 将26", "battle select attacker",
                          "battle wait", "battle message 将26指揮下の軍勢が\r援軍として到着しました",
                          "battle buttons attacker off", "battle buttons defender off", "battle clear attacker"}));
  EXPECT_EQ(CandidateCount, 2);
  EXPECT_EQ(Units[26].X, kGather.X);
  EXPECT_EQ(Units[26].TargetX, kHex.X);
  EXPECT_EQ(Units[26].ActionPoints, Units[26].ArrivalPoints);
  EXPECT_EQ(Units[20].X, 7);
  EXPECT_EQ(s.battle.buttonsEnabled[0], false);
}

TEST(PlayerReinforcement, ARefusalOrAClosedWindowMovesNobodyAndNoCandidateLeavesNoButtonOn) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "the window closed" : "援軍拒否");
    TBattleScene s;
    Battle(s, 0);
    Reserve(s, 20, 0, 7, 10);
    if (!closed) s.battle.reinforcementAnswers = {-1};
    ReinforceBattle(kHex, AttackOdds(kHex, PlayerSide));
    EXPECT_TRUE(s.Transcript().empty());
    EXPECT_EQ(ReinforcementChoice, 2);
    EXPECT_EQ(Units[20].X, 7);
    EXPECT_EQ(Units[20].TargetX, -1);
    EXPECT_EQ(Units[20].ArrivalPoints, 3) << "overwritten nevertheless";
  }
  // The player defending with nobody to send: no wait, and the defender's buttons go off again.
  TBattleScene s;
  PlayerSide = 1;
  ComputerSide = 0;
  Battle(s, 0);
  ReinforceBattle(kHex, AttackOdds(kHex, PlayerSide));
  EXPECT_EQ(s.log, (Lines{"battle buttons attacker off", "battle buttons defender on", "battle clear defender",
                          "battle buttons attacker off", "battle buttons defender off", "battle clear defender"}));
  EXPECT_FALSE(s.battle.buttonsEnabled[1]);
}

TEST(PlayerReinforcement, AReinforcementFightsFromTheNextRoundOn) {
  TBattleScene s;
  FullBattle = 1;
  s.Attacker(3, 0, kGather.X, kGather.Y, kHex, 10, 40);  // four times the defence: no escalation
  s.Unit(8, 1, kHex.X, kHex.Y);
  s.SeaAround(kHex, {kGather});
  Reserve(s, 20, 0, 7, 10);
  s.battle.reinforcementAnswers = {0};
  FightBattle(kHex);
  const Lines questions = {"confirm 攻撃側後退判定|0ステップの損害 後退しますか？"};
  EXPECT_EQ(s.Transcript(),
            (Lines{"Mord方野戦第1ラウンド", questions[0], "第3軍 将3に0のダメージ", "第8軍 将8が0ポイントのダメージを受けました",
                   "将20指揮下の軍勢が\r援軍として到着しました",  //
                   "Mord方野戦第2ラウンド", questions[0], "第3軍 将3に0のダメージ", "第20軍 将20に0のダメージ",
                   "第8軍 将8が0ポイントのダメージを受けました",  //
                   "Mord方野戦第3ラウンド", questions[0], "第3軍 将3に0のダメージ", "第20軍 将20に0のダメージ",
                   "第8軍 将8が0ポイントのダメージを受けました", "合戦終了"}));
  EXPECT_EQ(s.ui.Count("battle wait"), 1) << "nobody left to offer after it";
  EXPECT_EQ(Units[20].X, kGather.X);
  EXPECT_EQ(Units[20].TargetX, -1) << "its target cleared with the others'";
  EXPECT_EQ(Units[3].TargetX, -1);
}

}  // namespace
