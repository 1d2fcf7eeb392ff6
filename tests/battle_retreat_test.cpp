// Falling back from a battle: the two-hex routes and their marks, the attackers' losses with and
// without a retreat, and the computer's judgement of its defenders' retreat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/BattleState.h"
#include "game/rules/Header.h"
#include "game/battle/Retreat.h"
#include "model/HexGeometry.h"
#include "support/BattleScene.h"
#include "support/GameState.h"
#include "support/MapPictures.h"

namespace {

using testsupport::TBattleScene;

constexpr TPoint kNone{-9, -9};
const TPoint kHex{10, 10};

bool Same(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }
std::string Text(TPoint p) { return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")"; }

// The colour at the middle of the retreat mark's place in the hex.
plat::TColor MarkPlace(TPoint hex) {
  int px, py;
  HexToPixel(hex.X, hex.Y, px, py);
  return BattleMapBitmap.Pixel(px + 5 + 11, py + 5 + 11);
}

TEST(RetreatRoutes, AFirstHexDrawnAmongTheFreeOnesAndAFinalHexBeyondIt) {
  // Defenders of side 1 on (10, 10), an attacker of side 0 west of it: its neighbours (9, 9) and
  // (9, 11) lie in the attacker's zone. Free: (10, 9) NE, (11, 10) E, (10, 11) SE.
  TBattleScene s;
  s.Unit(8, 1, kHex.X, kHex.Y);
  s.Attacker(3, 0, 9, 10, kHex);
  s.draws.draws = {1, 2};  // the second first hex, (11, 10); the third final hex
  TPoint R = kNone, F = kNone;
  EXPECT_TRUE(FindRetreatPath(kHex, 1, R, F));
  EXPECT_EQ(s.draws.asked, (std::vector<int>{3, 3}));
  EXPECT_TRUE(Same(F, TPoint{11, 10})) << Text(F);
  // Beyond (11, 10), not next to the battle hex: (11, 9) NE, (12, 10) E, (11, 11) SE.
  EXPECT_TRUE(Same(R, TPoint{11, 11})) << Text(R);

  // The free first hexes are marked, each with the mark of its direction.
  EXPECT_EQ(MarkPlace({10, 9}), testsupport::PlainRetreatMarkColour(1));
  EXPECT_EQ(MarkPlace({11, 10}), testsupport::PlainRetreatMarkColour(2));
  EXPECT_EQ(MarkPlace({10, 11}), testsupport::PlainRetreatMarkColour(3));
  EXPECT_EQ(MarkPlace({9, 11}), testsupport::PlainChipColour(1)) << "in the attacker's zone";
  EXPECT_EQ(MarkPlace({9, 9}), testsupport::PlainChipColour(1));
  // The view shows them: (10, 9) lies at (95 + 29, 160 - 44) of the view.
  EXPECT_EQ(BattleViewPicture.Pixel(95 + 29 + 16, 160 - 44 + 16), testsupport::PlainRetreatMarkColour(1));
}

TEST(RetreatRoutes, NoRouteFromACornerThroughImpassableGroundOrTheEnemysZone) {
  struct Case {
    const char* name;
    TPoint from;
    std::function<void(TBattleScene&)> setUp;
  };
  const Case cases[] = {
      {"a corner whose two neighbours are held and sea",
       {0, 0},
       [](TBattleScene& s) {
         s.Unit(20, 1, 1, 0);
         HexMap[0][1].Terrain = 7;
       }},
      {"shallows, sea and mountains all round (step price 100)",
       kHex,
       [](TBattleScene&) {
         const int terrains[] = {5, 7, 3, 5, 7, 3};
         for (int d = 1; d <= 6; ++d) {
           int x, y;
           HexNeighbour(kHex.X, kHex.Y, d, x, y);
           HexMap[x][y].Terrain = terrains[d - 1];
         }
       }},
      {"leaving a mountain hex off the road",
       kHex, [](TBattleScene&) { HexMap[kHex.X][kHex.Y].Terrain = 3; }},
      {"every free neighbour next to an enemy unit",
       kHex,
       [](TBattleScene& s) {
         s.Unit(20, 0, 10, 8);
         s.Unit(21, 0, 12, 10);
         s.Unit(22, 0, 10, 12);
         s.Unit(23, 0, 8, 10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    s.Unit(8, 1, c.from.X, c.from.Y);
    c.setUp(s);
    TPoint R = kNone, F = kNone;
    EXPECT_FALSE(FindRetreatPath(c.from, 1, R, F));
    EXPECT_TRUE(Same(R, kNone) && Same(F, kNone)) << "not written";
    EXPECT_TRUE(s.draws.asked.empty());
  }
}

TEST(RetreatRoutes, ARoadOpensImpassableGroundAndAnEnemyBehindAnImpassableStepHasNoZone) {
  TBattleScene s;
  s.Unit(8, 1, kHex.X, kHex.Y);
  s.SeaAround(kHex);
  HexMap[11][10].Terrain = 5;
  HexMap[kHex.X][kHex.Y].Road[1] = 1;  // east, into the shallows
  // An enemy on a mountain east of the shallows: every step into it costs 100, so no zone.
  HexMap[12][10].Terrain = 3;
  s.Unit(20, 0, 12, 10);
  TPoint R = kNone, F = kNone;
  EXPECT_TRUE(FindRetreatPath(kHex, 1, R, F));
  EXPECT_TRUE(Same(F, TPoint{11, 10})) << Text(F);
  // Beyond the shallows: (11, 9) NE and (11, 11) SE; (12, 10) is held, the others are sea.
  EXPECT_EQ(s.draws.asked, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Same(R, TPoint{11, 9})) << Text(R);
}

TEST(RetreatRoutes, OnlyTheFirstHexDrawnIsTriedForAFinalHex) {
  // From the corner (0, 0): (1, 0) E has no final hex ((2, 0) and (1, 1) are sea, (0, 1) lies next
  // to the corner); (0, 1) SE has (1, 2) and (0, 2).
  for (int pick = 0; pick <= 1; ++pick) {
    SCOPED_TRACE(pick);
    TBattleScene s;
    s.Unit(8, 1, 0, 0);
    HexMap[2][0].Terrain = HexMap[1][1].Terrain = 7;
    s.draws.draws = {pick, 1};
    TPoint R = kNone, F = kNone;
    const bool found = FindRetreatPath({0, 0}, 1, R, F);
    if (pick == 0) {
      EXPECT_FALSE(found);
      EXPECT_TRUE(Same(F, TPoint{1, 0}) && Same(R, TPoint{1, 0})) << "both hold the first hex";
      EXPECT_EQ(s.draws.asked, std::vector<int>{2});
    } else {
      EXPECT_TRUE(found);
      EXPECT_TRUE(Same(F, TPoint{0, 1}));
      EXPECT_TRUE(Same(R, TPoint{0, 2})) << Text(R);
      EXPECT_EQ(s.draws.asked, (std::vector<int>{2, 2}));
    }
  }
}

TEST(RetreatRoutes, FinalHexesOffTheMapAreNeverPricedAndTheOccupiedHexCountsAsHeld) {
  TBattleScene s;
  // Beyond (0, 5) on the map's west edge, away from (1, 5): (0, 6) SW and (0, 4) NW; (1, 4) and
  // (1, 6) lie next to (1, 5), and the neighbour west of the edge is passed over.
  s.Unit(8, 1, 1, 5);
  s.draws.draws = {0};
  TPoint R = kNone;
  EXPECT_TRUE(FindSecondRetreatStep({1, 5}, {0, 5}, 1, R));
  EXPECT_EQ(s.draws.asked, std::vector<int>{2});
  EXPECT_TRUE(Same(R, TPoint{0, 6})) << Text(R);

  // An attacker west of an empty battle hex: the hex it attacked is no way out, nor one beyond it.
  s.Attacker(3, 0, 9, 10, kHex);
  s.draws.asked.clear();
  TPoint F = kNone;
  s.draws.draws = {0, 0};
  ASSERT_TRUE(FindRetreatPath({9, 10}, 0, R, F));
  EXPECT_EQ(s.draws.asked.front(), 6) << "all six neighbours of an open field";
  s.draws.asked.clear();
  s.draws.draws = {0, 0};
  ASSERT_TRUE(FindRetreatPath({9, 10}, 0, R, F, kHex));
  EXPECT_EQ(s.draws.asked.front(), 5);
  EXPECT_EQ(MarkPlace(kHex), testsupport::PlainChipColour(1)) << "the battle hex is not marked";
}

// The computer's corps: commander 3 with subordinate 4 (fortified) in the corner (0, 0), whose
// first hexes are (1, 0), without a final hex, and (0, 1), with (1, 2) and (0, 2); and 5 on
// (20, 20) with sea all round. All attack (10, 10).
struct TCornerCorps {
  explicit TCornerCorps(TBattleScene& s) {
    s.Attacker(3, 1, 0, 0, kHex);
    s.Attacker(4, 1, 0, 0, kHex).Fortified = 1;
    s.Subordinate(4, 3);
    s.Attacker(5, 1, 20, 20, kHex);
    HexMap[2][0].Terrain = HexMap[1][1].Terrain = 7;
    s.SeaAround({20, 20});
    Attackers[0] = 3;
    Attackers[1] = 4;
    Attackers[2] = 5;
    AttackerCount = 3;
  }
};

TEST(AttackerLosses, TheComputersAttackersFallBackWhereTheyCanAndTakeHalfTheirShares) {
  const std::int32_t shares[] = {5, 3, 2};
  {
    // The commander draws the first hex without a final one and takes its share in place; the
    // subordinate draws the other, which has one: it takes half its share and stays with its
    // commander.
    TBattleScene s;
    TCornerCorps corps(s);
    s.draws.draws = {0, 0, 1, 0, 0};
    RetreatAttackersAutomatic(kHex, false, shares);
    EXPECT_EQ(s.draws.asked, (std::vector<int>{2, 6, 2, 2, 6})) << "no roll after a retreat";
    EXPECT_EQ(s.Transcript(), (std::vector<std::string>{"第3軍 将3に5のダメージ", "第4軍 将4が後退し1のダメージ",
                                                        "第5軍 将5に2のダメージ"}));
    EXPECT_EQ(AttackerRetreated, 1);
    EXPECT_EQ(Units[3].Steps, 5);
    EXPECT_EQ(Units[4].Steps, 9);
    EXPECT_EQ(Units[4].Strength, 9);
    EXPECT_EQ(Units[4].X, 0);
    EXPECT_EQ(Units[4].Y, 0);
    EXPECT_EQ(Units[4].Fortified, 1);
    EXPECT_EQ(Units[5].Steps, 8);
    EXPECT_EQ(s.log.back(), "redraw") << "then the view around the battle";
  }
  {
    // A commander that finds a route falls back; its subordinate, which finds none, follows it.
    TBattleScene s;
    TCornerCorps corps(s);
    s.draws.draws = {1, 1, 0, 0, 0};
    RetreatAttackersAutomatic(kHex, false, shares);
    EXPECT_EQ(s.Transcript(), (std::vector<std::string>{"第3軍 将3が後退し2のダメージ", "第4軍 将4に3のダメージ",
                                                        "第5軍 将5に2のダメージ"}));
    EXPECT_EQ(Units[3].X, 0);
    EXPECT_EQ(Units[3].Y, 2);
    EXPECT_EQ(Units[4].X, 0);
    EXPECT_EQ(Units[4].Y, 2);
    EXPECT_EQ(Units[4].Fortified, 1) << "moved directly";
  }
}

TEST(AttackerLosses, InAnEscalatedBattleNobodyFallsBackAndEveryShareIsTakenWithTheRoll) {
  TBattleScene s;
  TCornerCorps corps(s);
  // The subordinate rolls against its commander's morale, not its own.
  Units[3].Morale = Units[5].Morale = 1;
  const std::int32_t shares[] = {2, 1, 0};
  RetreatAttackersAutomatic(kHex, true, shares);
  EXPECT_EQ(s.draws.asked, (std::vector<int>{6, 6})) << "no route searched";
  EXPECT_EQ(s.Transcript(),
            (std::vector<std::string>{"第3軍 将3に2のダメージ", "第3軍 将3指揮下の軍勢が混乱しました", "第4軍 将4に1のダメージ",
                                      "第4軍 将4指揮下の軍勢が混乱しました", "第5軍 将5に0のダメージ"}));
  EXPECT_EQ(AttackerRetreated, 0);
  EXPECT_EQ(Units[4].InOrder, 0);
  EXPECT_EQ(Units[5].InOrder, 1) << "no roll without a loss";
}

TEST(AttackerLosses, ThePlayerIsAskedUnlessTheBattleEscalatedAndABrokenForceFallsBackAnyway) {
  struct Case {
    const char* name;
    bool escalated, answer, broken;
    bool retreat;
  };
  const Case cases[] = {
      {"OK falls back", false, true, false, true},
      {"Cancel stays", false, false, false, false},
      {"Cancel with a broken force falls back", false, false, true, true},
      {"escalated: not asked", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    TCornerCorps corps(s);
    for (int unit : {3, 4, 5}) {
      Units[unit].Side = 0;
      if (c.broken) {
        Units[unit].InOrder = 0;
        Units[unit].Steps = 5;
      }
    }
    AttackerLoss = 7;
    s.ui.confirms = {c.answer};
    // The commander's route ends on (0, 2); its subordinate's, from the same hex, then on (1, 2).
    s.draws.draws = {1, 1, 1, 0};
    const std::int32_t shares[] = {3, 3, 1};
    ResolveAttackerLossesInteractive(kHex, c.escalated, shares);
    const std::vector<std::string> transcript = s.Transcript();
    ASSERT_FALSE(transcript.empty());
    EXPECT_EQ(transcript[0] == "confirm 攻撃側後退判定|7ステップの損害 後退しますか？", !c.escalated);
    EXPECT_EQ(AttackerRetreated, c.retreat ? 1 : 0);
    if (c.retreat) {
      // Each unit that finds a route moves there itself, subordinates included, and takes half.
      EXPECT_EQ(transcript[1], "第3軍 将3に1のダメージ");
      EXPECT_EQ(transcript[2], "第4軍 将4に1のダメージ");
      EXPECT_EQ(transcript[3], "第5軍 将5に1のダメージ") << "no route: in place";
      EXPECT_EQ(Units[3].Y, 2);
      EXPECT_EQ(Units[4].X, 0) << "after its commander";
      EXPECT_EQ(Units[4].Y, 2);
      EXPECT_EQ(Units[4].Fortified, 0);
      EXPECT_EQ(Units[5].X, 20);
    } else {
      const size_t first = c.escalated ? 0 : 1;
      EXPECT_EQ(transcript[first], "第3軍 将3に3のダメージ");
      EXPECT_EQ(Units[3].X, 0);
      EXPECT_EQ(Units[3].Y, 0);
      EXPECT_EQ(Units[3].Steps, 7);
    }
  }
}

TEST(DefenderRetreatJudgement, ALossAboveTheStepsOrABetterPositionAfterTheMove) {
  // Side 0's unit at (15, 15) with the computer's units on three sides in a row, NE, E and SE:
  // from SW, W and NW of it the computer would close it in (3 x 7); from W with the defenders
  // standing there, from all six (6 x 7).
  auto build = [](TBattleScene& s) {
    s.Unit(20, 0, 15, 15);
    s.Unit(21, 1, 16, 14);
    s.Unit(22, 1, 16, 15);
    s.Unit(23, 1, 16, 16);
    s.Unit(8, 1, kHex.X, kHex.Y).Fortified = 1;
    s.Unit(9, 1, kHex.X, kHex.Y);
    DefenderSteps = 20;
    DefenderLoss = 20;
  };
  {
    SCOPED_TRACE("the encirclement gains");
    TBattleScene s;
    build(s);
    SupplyGrid[3][3] = 9;
    EXPECT_TRUE(DefenderShouldRetreat(kHex, {14, 15}));
    EXPECT_EQ(SupplyGrid[3][3], -1) << "left cleared";
    EXPECT_EQ(Units[8].X, kHex.X) << "the records written back";
    EXPECT_EQ(Units[9].Y, kHex.Y);
    EXPECT_EQ(Units[8].Fortified, 1);
  }
  {
    SCOPED_TRACE("nothing changes: false");
    TBattleScene s;
    build(s);
    EXPECT_FALSE(DefenderShouldRetreat(kHex, {5, 5}));
  }
  {
    SCOPED_TRACE("a loss above the steps: true without an evaluation");
    TBattleScene s;
    build(s);
    DefenderLoss = 21;
    SupplyGrid[3][3] = 9;
    EXPECT_TRUE(DefenderShouldRetreat(kHex, {5, 5}));
    EXPECT_EQ(SupplyGrid[3][3], 9);
  }
  {
    SCOPED_TRACE("side 1's supply is counted whichever side the computer plays");
    TBattleScene s;
    ComputerSide = 0;
    PlayerSide = ActiveSide = 1;
    // Side 1's road east from its source at (2, 2); the computer's defenders stand on it.
    SupplySource[1] = {2, 2};
    testsupport::LayRoad(2, 2, "222222");
    s.Unit(8, 0, 5, 2);
    DefenderSteps = 10;
    DefenderLoss = 1;
    EXPECT_TRUE(DefenderShouldRetreat({5, 2}, {5, 8}));
  }
}

}  // namespace
