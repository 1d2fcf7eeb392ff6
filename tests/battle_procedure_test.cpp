// The battle fought round by round, checked against its transcript (every message and question in
// order) with scripted dice and answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/Battle.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "support/BattleScene.h"

namespace {

using testsupport::TBattleScene;
using Lines = std::vector<std::string>;

const TPoint kHex{10, 10};  // the battle hex; (9, 10) lies west of it, (9, 11) south-west

TEST(FieldBattle, OneRoundAgainstTheComputer) {
  TBattleScene s;
  s.Attacker(3, 0, 9, 10, kHex, 10, 30);  // bracket 7
  s.Unit(8, 1, kHex.X, kHex.Y, 10, 20);
  // The defence loses 4 (column 7, die 2); what remains of it, Round(6 / 10 x 20) = 12, is column
  // 5, whose die 5 gives the attack 2.
  CombatResultsTable[7][2] = 4;
  CombatResultsTable[5][5] = 2;
  // Dice 5 and 2; the attacker's roll; the defenders' route north-east then on to (11, 8), which
  // the computer declines; the defender's roll.
  s.draws.draws = {4, 1, 0, 0, 0, 0};
  FightBattle(kHex);

  EXPECT_EQ(s.Transcript(), (Lines{"Mord方野戦第1ラウンド", "第3軍 将3に2のダメージ",
                                   "confirm 攻撃側後退判定|2ステップの損害 後退しますか？", "第3軍 将3に2のダメージ",
                                   "第8軍 将8が4ポイントのダメージを受けました", "戦闘終了"}));
  EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 3, 3, 6}));
  EXPECT_EQ(s.draws.overdrawn, 0);
  EXPECT_EQ(s.log.front(), "battle show");
  EXPECT_EQ(s.battle.messagesWhileIdle, 0) << "busy throughout";
  EXPECT_EQ(Units[3].Steps, 8);
  EXPECT_EQ(Units[3].Strength, 24);
  EXPECT_EQ(Units[8].Steps, 6);
  EXPECT_EQ(Units[8].Strength, 12);
  EXPECT_EQ(Units[8].X, kHex.X) << "the defenders stood";
  EXPECT_EQ(Units[3].X, 9) << "nobody advances";
  EXPECT_EQ(Units[3].TargetX, -1) << "targets cleared";
  EXPECT_EQ(Units[3].TargetY, -1);
  EXPECT_EQ(s.ui.Count("close battle"), 0) << "the caller closes the window";
}

TEST(FieldBattle, OneRoundOfTheComputerAgainstThePlayerWhoStands) {
  TBattleScene s;
  s.Attacker(3, 1, 9, 10, kHex, 10, 30).Morale = 1;
  s.Unit(8, 0, kHex.X, kHex.Y, 10, 20);
  CombatResultsTable[7][2] = 4;
  CombatResultsTable[5][5] = 2;
  s.draws.draws = {4, 1, 0, 0, 0, 0};
  FightBattle(kHex);
  EXPECT_EQ(s.Transcript(), (Lines{"Tarn方野戦第1ラウンド", "第3軍 将3に2のダメージ", "第3軍 将3が混乱しました。",
                                   "confirm 後退判定|4ステップの損害 後退しますか？",
                                   "第8軍 将8が4ポイントのダメージを受けました", "戦闘終了"}));
  EXPECT_EQ(Units[3].InOrder, 0);
  EXPECT_EQ(Units[8].Steps, 6);
  EXPECT_EQ(Units[3].TargetX, -1);
}

TEST(FieldBattle, ClosingTheMainWindowWhileAMessageWaitsStopsTheBattleThere) {
  // The computer's multi-round attack would ask the player three times whether to fall back.
  TBattleScene s;
  s.Attacker(3, 1, 9, 10, kHex, 10, 30);
  s.Unit(8, 0, kHex.X, kHex.Y, 10, 20);
  s.FillCombatResults(1);
  s.ui.confirms = {false, false, false};
  FullBattle = 1;
  s.battle.closeAtMessage = 1;
  FightBattle(kHex);
  EXPECT_EQ(s.Transcript(), (Lines{"Tarn方野戦第1ラウンド"})) << "no question, no further message";
  EXPECT_EQ(s.ui.confirms.size(), 3u);
  EXPECT_EQ(Units[3].Steps, 10);
  EXPECT_EQ(Units[8].Steps, 10);
  EXPECT_EQ(Units[3].TargetX, -1) << "the targets are cleared all the same";
  // Whatever the rules still ask is refused at once, and nothing waits for the player.
  EXPECT_FALSE(GameUi().AskConfirm("c", "t"));
  EXPECT_EQ(GameUi().SelectUnit(1, std::vector<std::int32_t>{8}.data()), -1);
  ReinforcementChoice = 0;
  WaitForReinforcementChoice();
  EXPECT_EQ(ReinforcementChoice, 2);
  EXPECT_EQ(s.Transcript(), (Lines{"Tarn方野戦第1ラウンド"}));
}

TEST(FieldBattle, AnEmptyHexIsTakenOrTheAttackersFallBackButNeverThroughIt) {
  {
    TBattleScene s;
    s.Attacker(3, 0, 9, 10, kHex);
    CombatResultsTable[0][4] = 1;  // no defence: the attack's loss from column 0
    s.draws.draws = {3, 0, 0, 0};
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Mord方野戦第1ラウンド", "第3軍 将3に1のダメージ",
                                     "confirm 攻撃側後退判定|1ステップの損害 後退しますか？", "第3軍 将3に1のダメージ",
                                     "戦闘終了"}));
    EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 1})) << "the roll, then the unit to advance";
    EXPECT_EQ(Units[3].X, kHex.X) << "into the hex";
    EXPECT_EQ(Units[3].Y, kHex.Y);
  }
  {
    TBattleScene s;
    s.Attacker(3, 0, 9, 10, kHex);
    CombatResultsTable[0][4] = 3;
    s.ui.confirms = {true};
    s.draws.draws = {3, 0, 0, 0};  // the first free hex, (9, 9), then its first final hex, (10, 8)
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Mord方野戦第1ラウンド", "第3軍 将3に3のダメージ",
                                     "confirm 攻撃側後退判定|3ステップの損害 後退しますか？", "第3軍 将3に1のダメージ",
                                     "戦闘終了"}));
    // Five ways out, not six: the hex it attacked is held for it, and so is the way on from (9, 9)
    // into it.
    EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 5, 3}));
    EXPECT_EQ(AttackerRetreated, 1);
    EXPECT_EQ(Units[3].X, 10);
    EXPECT_EQ(Units[3].Y, 8);
    EXPECT_EQ(Units[3].TargetX, -1);
  }
}

TEST(Siege, AnEmptyCastleFallsInTheFirstRound) {
  TBattleScene s;
  const int city = s.City("白鷺城", kHex.X, kHex.Y, 1, 8, 12);
  Cities[city].Durability = 5;
  s.Attacker(3, 0, 9, 10, kHex);
  s.FillCombatResults(1);
  FightBattle(kHex);
  EXPECT_EQ(s.Transcript(), (Lines{"Mord方攻城戦第1ラウンド", "第3軍 将3に1のダメージ",
                                   "confirm 攻撃側後退判定|1ステップの損害 後退しますか？", "第3軍 将3に1のダメージ",
                                   "白鷺城は落城しました。", "戦闘終了"}));
  EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 1}));
  EXPECT_EQ(Units[3].Steps, 9) << "the attackers still take the round's loss";
  EXPECT_EQ(Units[3].X, kHex.X) << "one attacker moves into the castle";
  EXPECT_EQ(Cities[city].Side, 0);
  EXPECT_EQ(Cities[city].Durability, 8);
  EXPECT_EQ(HexMap[kHex.X][kHex.Y].Terrain, 8);
  EXPECT_EQ(VictoryPoints, -1);
  EXPECT_EQ(CastleFell, 1);
}

TEST(Siege, ACastleWhoseGarrisonFallsInOneRoundIsTakenAtTheStartOfTheNext) {
  TBattleScene s;
  const int city = s.City("白鷺城", kHex.X, kHex.Y, 1, 6, 20);
  Cities[city].Morale = 2;  // the siege counter, cleared by the fall
  s.Attacker(3, 0, 9, 10, kHex);
  s.Unit(8, 1, kHex.X, kHex.Y, 2);
  s.Unit(9, 1, kHex.X, kHex.Y, 2);
  s.SeaAround(kHex, {{9, 10}});  // no way out for the garrison
  // Attack 10, die 2: a loss of 8 against 2 + 2 + 6 steps takes Round(2 / 10 x 8) = 2 from each
  // unit and leaves 4 for the castle, which stands with durability 2.
  CombatResultsTable[4][2] = 8;
  s.ui.choices = {true};
  // Dice 1 and 2; each unit's roll and return die; the siege's end draws differ; the second
  // round's dice 1 and 1; the unit to advance, drawn among one.
  s.draws.draws = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  FightBattle(kHex);

  EXPECT_EQ(s.Transcript(),
            (Lines{"Mord方攻城戦第1ラウンド", "confirm 攻撃側後退判定|0ステップの損害 後退しますか？",
                   "第3軍 将3に0のダメージ", "第8軍 将8が2ポイントのダメージを受けました", "第8軍 将8が全滅しました",
                   "第9軍 将9が2ポイントのダメージを受けました", "第9軍 将9が全滅しました",
                   "白鷺城が4ポイントのダメージを受けました", "choice 攻城戦続行|攻城戦を続行しますか。|続行|中止",
                   "Mord方攻城戦第2ラウンド", "confirm 攻撃側後退判定|0ステップの損害 後退しますか？",
                   "第3軍 将3に0のダメージ", "白鷺城は落城しました。", "戦闘終了"}));
  EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 6, 6, 6, 7, 7, 6, 6, 1})) << "no third round";
  EXPECT_EQ(s.draws.overdrawn, 0);
  EXPECT_EQ(Units[8].OnMap, 0);
  EXPECT_EQ(Units[9].OnMap, 0);
  EXPECT_EQ(Cities[city].Side, 0);
  EXPECT_EQ(HexMap[kHex.X][kHex.Y].Terrain, 8);
  EXPECT_EQ(VictoryPoints, -1);
  EXPECT_EQ(Cities[city].Durability, 6) << "restored by the capture";
  EXPECT_EQ(Cities[city].Strength, 20);
  EXPECT_EQ(Cities[city].Morale, 0);
  EXPECT_EQ(CastleFell, 1);
  EXPECT_EQ(Units[3].X, kHex.X) << "the attacker moves into the castle";
  EXPECT_EQ(Units[3].Y, kHex.Y);
  EXPECT_EQ(Units[3].TargetX, -1);
  EXPECT_EQ(Units[3].TargetY, -1);
}

TEST(Siege, ACastleStaysWithItsOwnerWhenTheRoundsLossDestroysTheLastAttacker) {
  struct Case {
    const char* name;
    int garrisonSteps;  // 0: an empty castle
    int durability, loss;
    int durabilityAfter;
  };
  const Case cases[] = {
      // Nobody defends it: the castle would fall in this round, but its one attacker dies.
      {"an empty castle", 0, 5, 1, 5},
      // The garrison of 5 takes Round(5 / 6 x 5) = 4, the castle the other 1 and stands at 0.
      {"walls worn to nothing", 5, 1, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    const int city = s.City("白鷺城", kHex.X, kHex.Y, 1, c.durability, 12);
    s.Attacker(3, 0, 9, 10, kHex, 1, 10);  // one step: any loss destroys it
    if (c.garrisonSteps > 0) s.Unit(8, 1, kHex.X, kHex.Y, c.garrisonSteps);
    s.SeaAround(kHex, {{9, 10}});
    s.FillCombatResults(c.loss);
    FightBattle(kHex);

    const Lines transcript = s.Transcript();
    EXPECT_NE(std::find(transcript.begin(), transcript.end(), "第3軍 将3が全滅しました"), transcript.end());
    EXPECT_EQ(std::find(transcript.begin(), transcript.end(), "白鷺城は落城しました。"), transcript.end());
    EXPECT_EQ(Units[3].OnMap, 0);
    EXPECT_EQ(CastleFell, 0);
    EXPECT_EQ(Cities[city].Side, 1) << "still its owner's";
    EXPECT_EQ(HexMap[kHex.X][kHex.Y].Terrain, 9);
    EXPECT_EQ(VictoryPoints, 0);
    EXPECT_EQ(Cities[city].Durability, c.durabilityAfter);
    if (c.garrisonSteps > 0) {
      EXPECT_EQ(Cities[city].Strength, 0);
      EXPECT_EQ(Units[8].OnMap, 1) << "the garrison holds the walls";
      EXPECT_EQ(Units[8].Steps, 1);
    }
  }
}

TEST(LossShares, FieldDefendersShareByStepsAndTheLastTakesTheRestWhileACastleTakesWhatTheGarrisonDoesNot) {
  {
    // 4, 4 and 2 steps losing 5: Round(2.0) and Round(2.0), the last the rest, 1.
    TBattleScene s;
    s.Attacker(3, 0, 9, 10, kHex);
    s.Unit(8, 1, kHex.X, kHex.Y, 4);
    s.Unit(9, 1, kHex.X, kHex.Y, 4);
    s.Unit(10, 1, kHex.X, kHex.Y, 2);
    s.SeaAround(kHex, {{9, 10}});  // no way out for the defence
    CombatResultsTable[4][6] = 5;  // attack 10, die 6
    s.draws.draws = {0, 5};
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Mord方野戦第1ラウンド", "confirm 攻撃側後退判定|0ステップの損害 後退しますか？",
                                     "第3軍 将3に0のダメージ", "第8軍 将8が2ポイントのダメージを受けました",
                                     "第9軍 将9が2ポイントのダメージを受けました",
                                     "第10軍 将10が1ポイントのダメージを受けました", "戦闘終了"}));
    EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 6, 6})) << "each defender hit rolls";
    EXPECT_EQ(Units[8].Steps, 2);
    EXPECT_EQ(Units[9].Steps, 2);
    EXPECT_EQ(Units[10].Steps, 1);
  }
  {
    // A garrison of 10 steps in a castle of durability 10 losing 6: Round(10 / 20 x 6) = 3 each.
    TBattleScene s;
    const int city = s.City("白鷺城", kHex.X, kHex.Y, 1, 10, 20);
    s.Attacker(3, 0, 9, 10, kHex);
    s.Unit(8, 1, kHex.X, kHex.Y, 10);
    s.SeaAround(kHex, {{9, 10}});
    CombatResultsTable[4][6] = 6;  // attack 10
    s.draws.draws = {0, 5, 0, 3, 3};  // the roll; the siege's end draws agree
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Mord方攻城戦第1ラウンド", "confirm 攻撃側後退判定|0ステップの損害 後退しますか？",
                                     "第3軍 将3に0のダメージ", "第8軍 将8が3ポイントのダメージを受けました",
                                     "白鷺城が3ポイントのダメージを受けました", "白鷺城攻防戦終了"}));
    EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 7, 7}));
    EXPECT_EQ(Units[8].Steps, 7);
    EXPECT_EQ(Cities[city].Durability, 7);
    EXPECT_EQ(Cities[city].Strength, 14) << "Round(7 / 10 x 20)";
  }
}

TEST(DefenderRetreat, TheLossIsHalvedAndTheAttackersAdvanceOntoTheRoutesFirstHex) {
  const int losses[][2] = {{5, 2}, {3, 2}, {1, 0}};
  for (const auto& loss : losses) {
    SCOPED_TRACE(loss[0]);
    TBattleScene s;
    // The computer's corps west of the hex, its subordinate fortified; the player's unit falls back
    // east to (11, 10), then on to (11, 9).
    s.Attacker(3, 1, 9, 10, kHex);
    s.Attacker(4, 1, 9, 10, kHex).Fortified = 1;
    s.Subordinate(4, 3);
    Units[3].Fortified = 1;
    s.Unit(8, 0, kHex.X, kHex.Y);
    CombatResultsTable[7][3] = loss[0];  // attack Round(20 x 1.2) = 24, fortified; die 3
    s.ui.confirms = {true};
    s.draws.draws = {0, 2, 1, 0};
    if (loss[1] > 0) s.draws.draws.push_back(0);  // the defender's roll
    s.draws.draws.push_back(0);                   // the unit to advance
    FightBattle(kHex);
    const std::string damage = loss[1] > 0 ? "第8軍 将8が" + std::to_string(loss[1]) + "ポイントのダメージを受けました"
                                           : "第8軍 将8が0ポイントのダメージを受けました";
    EXPECT_EQ(s.Transcript(),
              (Lines{"Tarn方野戦第1ラウンド",
                     "confirm 後退判定|" + std::to_string(loss[0]) + "ステップの損害 後退しますか？", damage, "戦闘終了"}));
    EXPECT_EQ(s.draws.overdrawn, 0);
    EXPECT_EQ(Units[8].Steps, 10 - loss[1]);
    EXPECT_EQ(Units[8].X, 11);
    EXPECT_EQ(Units[8].Y, 9);
    // The corps advances one hex beyond the battle hex; the subordinate keeps its fortification.
    EXPECT_EQ(Units[3].X, 11);
    EXPECT_EQ(Units[3].Y, 10);
    EXPECT_EQ(Units[3].Fortified, 0);
    EXPECT_EQ(Units[4].X, 11);
    EXPECT_EQ(Units[4].Y, 10);
    EXPECT_EQ(Units[4].Fortified, 1);
    EXPECT_EQ(Units[3].TargetX, -1);
    EXPECT_EQ(Units[4].TargetX, -1);
  }
}

TEST(DefenderRetreat, InTheComputersCastleItsRuleAndThenThePlayerDecideAndTheLossIsHalvedOnce) {
  struct Case {
    const char* name;
    int loss;         // the table's loss; above the garrison's 10 and the castle's 10 the computer retreats
    int halved;       // the loss the retreat takes
    int share;        // Round(10 / 20 x halved)
  };
  const Case cases[] = {
      {"both retreat", 21, 10, 5},
      {"the computer stays, the player retreats", 5, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    // The player's unit stands in the computer's castle; the computer attacks it.
    const int city = s.City("白鷺城", kHex.X, kHex.Y, 1, 10, 20);
    s.Attacker(3, 1, 9, 10, kHex);
    s.Unit(8, 0, kHex.X, kHex.Y, 10);
    CombatResultsTable[4][3] = c.loss;  // attack 10, die 3
    s.ui.confirms = {true};
    s.draws.draws = {0, 2, 1, 0, 0};  // the route east to (11, 10), then (11, 9); the unit to advance
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Tarn方攻城戦第1ラウンド",
                                     "confirm 後退判定|" + std::to_string(c.loss) + "ステップの損害 後退しますか？",
                                     "第8軍 将8が" + std::to_string(c.share) + "ポイントのダメージを受けました",
                                     "白鷺城は落城しました。", "戦闘終了"}));
    EXPECT_EQ(DefenderLoss, c.halved);
    EXPECT_EQ(Units[8].X, 11) << "on the route's final hex";
    EXPECT_EQ(Units[8].Y, 9);
    EXPECT_EQ(Cities[city].Side, 1) << "the attackers' own castle stays theirs";
    EXPECT_EQ(Units[3].X, 11) << "onto the route's first hex";
    EXPECT_EQ(Units[3].Y, 10);
  }
}

TEST(Leaders, TheLeadersMarginMovesBothStrengthsUpOrDownTheBrackets) {
  struct Case {
    int attackLeader, defenceLeader;
    int defenderLoss, attackerLoss;  // the table gives each column's number as its loss
  };
  // Strengths 50 and 40 against 100 defending steps: 1.2 makes them 60 (bracket 10) and 48,
  // of which Round(90 / 100 x 48) = 43 remains (bracket 9); 1.0 leaves 50 (9) and Round(91 / 100
  // x 40) = 36 (8); 0.8 makes 40 (8) and 32, of which Round(92 / 100 x 32) = 29 remains (7).
  const Case cases[] = {{3, 1, 10, 9}, {0, 0, 9, 8}, {2, 2, 9, 8}, {1, 3, 8, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attackLeader) + " against " + std::to_string(c.defenceLeader));
    TBattleScene s;
    s.Attacker(3, 0, 9, 10, kHex, 10, 50).CombatModifier = c.attackLeader;
    s.Unit(8, 1, kHex.X, kHex.Y, 100, 40).CombatModifier = c.defenceLeader;
    s.SeaAround(kHex, {{9, 10}});
    for (int bracket = 0; bracket <= 13; ++bracket)
      for (int die = 1; die <= 6; ++die) CombatResultsTable[bracket][die] = bracket;
    FightBattle(kHex);
    EXPECT_EQ(DefenderLoss, c.defenderLoss);
    EXPECT_EQ(AttackerLoss, c.attackerLoss);
    EXPECT_EQ(Units[8].Steps, 100 - c.defenderLoss);
  }
}

TEST(Escalation, AnEvenFieldBattleAtMostThreeToOneEscalatesToSixRoundsWithoutRetreats) {
  struct Case {
    int attack, defence;
    bool escalates;
  };
  const Case cases[] = {{39, 10, true}, {40, 10, false}, {10, 25, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attack) + ":" + std::to_string(c.defence));
    TBattleScene s;
    FullBattle = 1;
    s.Attacker(3, 1, 9, 10, kHex, 10, c.attack);
    s.Unit(8, 0, kHex.X, kHex.Y, 10, c.defence);
    // Every entry 0: the two losses of every round are equal.
    FightBattle(kHex);
    const int rounds = c.escalates ? 6 : 3;
    Lines expected;
    for (int round = 1; round <= rounds; ++round) {
      expected.push_back("Tarn方野戦第" + std::to_string(round) + "ラウンド");
      if (c.escalates) {
        expected.push_back("合戦がエスカレートしました。6ラウンドまで延長します。");
        expected.push_back("双方後退はできません");
      } else {
        // A way out exists, so the player is asked.
        expected.push_back("confirm 後退判定|0ステップの損害 後退しますか？");
      }
      expected.push_back("第8軍 将8が0ポイントのダメージを受けました");
    }
    expected.push_back("合戦終了");
    EXPECT_EQ(s.Transcript(), expected);
    // Each round: two dice and the route's two draws (the route is searched even when escalation
    // forbids it).
    EXPECT_EQ(s.draws.asked.size(), static_cast<std::size_t>(rounds * 4));
    EXPECT_EQ(Units[8].X, kHex.X) << "nobody retreats";
    EXPECT_EQ(Units[3].TargetX, -1);
  }
}

TEST(Siege, ThePlayerIsAskedBeforeTheSecondThirdAndFourthRoundsAndTheFifthNeverStarts) {
  const Lines round = {"confirm 攻撃側後退判定|0ステップの損害 後退しますか？", "第3軍 将3に0のダメージ",
                       "第8軍 将8が0ポイントのダメージを受けました", "白鷺城が0ポイントのダメージを受けました"};
  const std::string question = "choice 攻城戦続行|攻城戦を続行しますか。|続行|中止";
  auto roundLines = [&](int n) {
    Lines lines{"Mord方攻城戦第" + std::to_string(n) + "ラウンド"};
    lines.insert(lines.end(), round.begin(), round.end());
    return lines;
  };
  auto setUp = [](TBattleScene& s) {
    s.City("白鷺城", kHex.X, kHex.Y, 1, 10, 20);
    s.Attacker(3, 0, 9, 10, kHex);
    s.Unit(8, 1, kHex.X, kHex.Y);
    s.SeaAround(kHex, {{9, 10}});
    // Each round: two dice, then the siege's end draws, which differ.
    for (int i = 0; i < 5; ++i) s.draws.draws.insert(s.draws.draws.end(), {0, 0, 0, 1});
  };
  {
    SCOPED_TRACE("中止 before the third round");
    TBattleScene s;
    setUp(s);
    s.ui.choices = {true, false};
    FightBattle(kHex);
    Lines expected = roundLines(1);
    expected.push_back(question);
    for (const std::string& line : roundLines(2)) expected.push_back(line);
    expected.push_back(question);
    expected.push_back("白鷺城攻防戦終了");
    EXPECT_EQ(s.Transcript(), expected);
    EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 7, 7, 6, 6, 7, 7})) << "no dice for the round broken off";
    EXPECT_EQ(Units[3].TargetX, -1);
  }
  {
    SCOPED_TRACE("続行 three times: the round limit");
    TBattleScene s;
    setUp(s);
    s.ui.choices = {true, true, true, true};
    FightBattle(kHex);
    Lines expected;
    for (int n = 1; n <= 4; ++n) {
      if (n > 1) expected.push_back(question);
      for (const std::string& line : roundLines(n)) expected.push_back(line);
    }
    expected.push_back("白鷺城攻防戦終了");
    EXPECT_EQ(s.Transcript(), expected);
    EXPECT_EQ(s.ui.choices.size(), 1u) << "not asked before the fifth start";
    EXPECT_EQ(s.draws.asked.size(), 16u);
  }
  {
    SCOPED_TRACE("the computer's siege is not asked about");
    TBattleScene s;
    s.City("白鷺城", kHex.X, kHex.Y, 0, 10, 20);
    s.Attacker(3, 1, 9, 10, kHex);
    s.Unit(8, 0, kHex.X, kHex.Y);
    s.SeaAround(kHex, {{9, 10}});
    for (int i = 0; i < 4; ++i) s.draws.draws.insert(s.draws.draws.end(), {0, 0, 0, 1});
    FightBattle(kHex);
    EXPECT_EQ(s.ui.Count(question), 0);
    EXPECT_EQ(s.Transcript().back(), "白鷺城攻防戦終了");
    EXPECT_EQ(s.draws.asked.size(), 16u);
  }
}

TEST(BattleEnds, NobodyToFightAndAnAdvanceOnlyByTheLiving) {
  {
    SCOPED_TRACE("a hex that nobody attacks, and no hex");
    TBattleScene s;
    s.Unit(8, 1, kHex.X, kHex.Y);
    FightBattle(kHex);
    FightBattle(TPoint{-1, -1});
    EXPECT_TRUE(s.Transcript().empty());
    EXPECT_EQ(s.ui.Count("battle show"), 0);
    EXPECT_TRUE(s.draws.asked.empty());
  }
  {
    SCOPED_TRACE("the defence destroyed: one attacker still alive advances");
    TBattleScene s;
    s.Attacker(3, 1, 9, 10, kHex, 1, 1);
    s.Attacker(5, 1, 9, 11, kHex, 3, 3);
    s.Unit(8, 0, kHex.X, kHex.Y, 2, 2);
    s.SeaAround(kHex, {{9, 10}, {9, 11}});
    CombatResultsTable[2][2] = 5;  // attack 4, die 2
    CombatResultsTable[0][1] = 3;  // nothing remains of the defence, die 1
    s.draws.draws = {0, 1, 0, 0, 0, 0, 0, 0};
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Tarn方野戦第1ラウンド", "第3軍 将3に1のダメージ", "第3軍 将3が全滅しました",
                                     "第5軍 将5に2のダメージ", "第8軍 将8が5ポイントのダメージを受けました",
                                     "第8軍 将8が全滅しました", "戦闘終了"}));
    EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6, 6, 6, 6, 6, 6, 1})) << "drawn among one";
    EXPECT_EQ(Units[5].X, kHex.X);
    EXPECT_EQ(Units[5].Y, kHex.Y);
    EXPECT_EQ(Units[5].TargetX, -1);
  }
  {
    SCOPED_TRACE("the computer's attack falls back from turn 6 on: the battle ends there");
    TBattleScene s;
    Turn = 6;
    FullBattle = 1;
    s.Attacker(3, 1, 9, 10, kHex, 10, 10);
    s.Unit(8, 0, kHex.X, kHex.Y);
    s.SeaAround(kHex, {{9, 10}});
    CombatResultsTable[4][1] = 5;  // attack 10
    CombatResultsTable[3][1] = 6;  // what remains of the defence, 5: at least half the attack's steps
    s.draws.draws = {0, 0, 0, 0, 0};  // the attacker's route south-west, on to (9, 12); the defender's roll
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), (Lines{"Tarn方野戦第1ラウンド", "第3軍 将3が後退し3のダメージ",
                                     "confirm 後退判定|5ステップの損害 後退しますか？",
                                     "第8軍 将8が5ポイントのダメージを受けました", "戦闘終了"}));
    EXPECT_EQ(Units[3].X, 9);
    EXPECT_EQ(Units[3].Y, 12);
    EXPECT_EQ(Units[3].TargetX, -1);
    EXPECT_EQ(Units[8].X, kHex.X);
  }
}

// Once the last attacker has fallen the battle is not over: its rounds go on to their limit with an
// attack of strength 0 (table column 0) under the attack's side name, the defenders still take the
// table's losses and may be asked to fall back, the player is still asked about the siege and about
// the retreat of attackers it no longer has, an even round still escalates, and a castle worn to
// nothing stays with its owner.
TEST(BattleEnds, TheRoundsGoOnAtStrengthZeroOnceEveryAttackerHasFallen) {
  // The computer's one-step attack dies in the first round of a multi-round battle against the
  // player: attack 10, loss 2; what remains of the defence, Round(8 / 10 x 20) = 16, deals 3.
  auto fieldBattle = [](TBattleScene& s, int columnZeroLoss) {
    FullBattle = 1;
    s.Attacker(3, 1, 9, 10, kHex, 1, 10);
    s.Unit(8, 0, kHex.X, kHex.Y, 10, 20);
    s.SeaAround(kHex, {{9, 10}});
    CombatResultsTable[4][1] = 2;
    CombatResultsTable[6][1] = 3;
    CombatResultsTable[0][1] = columnZeroLoss;
  };
  const Lines firstRound = {"Tarn方野戦第1ラウンド", "第3軍 将3に3のダメージ", "第3軍 将3が全滅しました",
                            "confirm 後退判定|2ステップの損害 後退しますか？",
                            "第8軍 将8が2ポイントのダメージを受けました"};
  struct Case {
    const char* name;
    std::function<void(TBattleScene&)> setUp;
    Lines transcript;
    int defenderSteps;
  };
  const Case cases[] = {
      {"the third round is still fought",
       // Nobody attacks across no edge, so the river factor 1.5 counts: the defence of 16 is 24 and
       // loses 1 (column 0), the remaining Round(7 / 8 x 24) = 21 deals nothing; in the third round
       // 21 loses 1 and the remaining 18 deals 3.
       [&](TBattleScene& s) { fieldBattle(s, 1); },
       [&] {
         Lines l = firstRound;
         for (int n = 2; n <= 3; ++n)
           l.insert(l.end(), {"Tarn方野戦第" + std::to_string(n) + "ラウンド",
                              "confirm 後退判定|1ステップの損害 後退しますか？",
                              "第8軍 将8が1ポイントのダメージを受けました"});
         l.push_back("合戦終了");
         return l;
       }(),
       6},
      {"an even round escalates to the sixth",
       // Nothing lost on either side is even, at ratio 0: no retreat, no question, six rounds.
       [&](TBattleScene& s) { fieldBattle(s, 0); },
       [&] {
         Lines l = firstRound;
         for (int n = 2; n <= 6; ++n)
           l.insert(l.end(), {"Tarn方野戦第" + std::to_string(n) + "ラウンド",
                              "合戦がエスカレートしました。6ラウンドまで延長します。", "双方後退はできません",
                              "第8軍 将8が0ポイントのダメージを受けました"});
         l.push_back("合戦終了");
         return l;
       }(),
       8},
      {"the player's siege: asked to go on, the walls worn to nothing stay the owner's",
       [](TBattleScene& s) {
         s.City("白鷺城", kHex.X, kHex.Y, 1, 1, 12);
         s.Attacker(3, 0, 9, 10, kHex, 1, 10);
         s.Unit(4, 0, 9, 10);  // keeps the garrison's only way out shut
         s.Unit(8, 1, kHex.X, kHex.Y, 5, 10);
         s.SeaAround(kHex, {{9, 10}});
         // First round: attack 10 takes nothing (die 2); the defence of 10 + 12 with 6 steps deals
         // 1 (column 7, die 1). Second round: the defence Round(1.5 x 10) + 12 = 27 loses 3 (column 0,
         // die 3): the garrison Round(5 / 6 x 3) = 2, the castle 1; the remaining Round(13.5) = 14
         // deals 2 (column 5, die 4).
         CombatResultsTable[7][1] = 1;
         CombatResultsTable[0][3] = 3;
         CombatResultsTable[5][4] = 2;
         s.ui.choices = {true};
         // Dice 1 and 2, the attacker's roll and return die, the siege's end draws differ; dice 4
         // and 3, the garrison's roll, the end draws agree.
         s.draws.draws = {0, 1, 0, 0, 0, 1, 3, 2, 0, 0, 0};
       },
       {"Mord方攻城戦第1ラウンド", "第3軍 将3に1のダメージ", "confirm 攻撃側後退判定|1ステップの損害 後退しますか？",
        "第3軍 将3に1のダメージ", "第3軍 将3が全滅しました", "第8軍 将8が0ポイントのダメージを受けました",
        "白鷺城が0ポイントのダメージを受けました", "choice 攻城戦続行|攻城戦を続行しますか。|続行|中止",
        "Mord方攻城戦第2ラウンド", "confirm 攻撃側後退判定|2ステップの損害 後退しますか？",
        "第8軍 将8が2ポイントのダメージを受けました", "白鷺城が1ポイントのダメージを受けました", "白鷺城攻防戦終了"},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    c.setUp(s);
    FightBattle(kHex);
    EXPECT_EQ(s.Transcript(), c.transcript);
    EXPECT_EQ(s.draws.draws.size(), 0u) << "every scripted draw used";
    EXPECT_EQ(Units[3].OnMap, 0);
    EXPECT_EQ(Units[8].OnMap, 1);
    EXPECT_EQ(Units[8].Steps, c.defenderSteps);
    EXPECT_EQ(Units[8].X, kHex.X) << "nobody advances, the defence holds its hex";
    EXPECT_EQ(Units[8].Y, kHex.Y);
    if (BattleCity != -1) {
      EXPECT_EQ(CastleFell, 0);
      EXPECT_EQ(Cities[BattleCity].Side, 1);
      EXPECT_EQ(HexMap[kHex.X][kHex.Y].Terrain, 9);
      EXPECT_EQ(Cities[BattleCity].Durability, 0);
      EXPECT_EQ(VictoryPoints, 0);
    }
  }
}

}  // namespace
