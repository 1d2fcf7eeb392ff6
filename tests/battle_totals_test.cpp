// The two sides gathered at the battle hex with their factors, the panels' labels, the attack
// arrows, the strength brackets and the broken force.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/battle/BattleState.h"
#include "game/battle/BattleTotals.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"
#include "support/BattleScene.h"
#include "support/MapPictures.h"

namespace {

using testsupport::TBattleScene;

const TPoint kHex{10, 10};  // the battle hex; (9, 10) lies west of it, (12, 10) two hexes east

// Decodes the stored CP932 bytes so that expectations can be written as ordinary literals. A label
// that was never set gives "(unset)", which keeps it apart from one deliberately set to an empty
// string.
std::string Label(const TBattleScene& s, TBattleLabel label) {
  const auto it = s.battle.labels.find(label);
  return it == s.battle.labels.end() ? "(unset)" : plat::DecodeCP932(it->second);
}

// Each case runs on its own scene, and the expected values after the lambda follow the order of
// the Case fields. The last two numbers given to Attacker are steps and strength; without them a
// unit counts 10 of each.
TEST(AttackerTotals, SumTheAttackersWithConfusionAirSupportAndFortification) {
  struct Case {
    const char* name;
    std::function<void(TBattleScene&)> setUp;
    int strength, steps, count, independents, leader, side;
    const char* air;
  };
  const Case cases[] = {
      {"a confused unit counts half (5 / 2 rounds to 2)",
       [](TBattleScene& s) {
         // The confused unit's 2.5 goes to the even 2, and 2 + 8 = 10. Its steps are not halved: 4
         // + 6 = 10.
         s.Attacker(3, 1, 9, 10, kHex, 4, 5).InOrder = 0;
         s.Attacker(4, 1, 9, 11, kHex, 6, 8);
       },
       10, 10, 2, 2, 0, 1, "1"},
      {"order 2 is confusion too; 7 / 2 rounds to 4",
       [](TBattleScene& s) { s.Attacker(3, 0, 9, 10, kHex, 3, 7).InOrder = 2; }, 4, 3, 1, 1, 0, 0, "1"},
      {"one fortified attacker scales the whole attack",
       [](TBattleScene& s) {
         s.Attacker(3, 0, 9, 10, kHex, 5, 10);
         // Only this unit is fortified, yet the sum is scaled: (10 + 15) x 1.2 = 30. Scaling its
         // own share alone would give 10 + 18 = 28.
         s.Attacker(4, 0, 9, 11, kHex, 5, 15).Fortified = 1;
       },
       30, 10, 2, 2, 0, 0, "1"},
      {"only top-level attackers lead; a subordinate's modifier does not count",
       [](TBattleScene& s) {
         s.Attacker(3, 0, 9, 10, kHex).CombatModifier = 2;
         s.Attacker(4, 0, 9, 10, kHex).CombatModifier = 5;
         // Unit 4 now stands under unit 3. It still adds to the count, steps and strength, but it
         // drops out of the independents, so its 5 is ignored and the leader value is 2.
         s.Subordinate(4, 3);
         s.Attacker(5, 0, 9, 11, kHex).CombatModifier = -3;
       },
       30, 30, 3, 2, 2, 0, "1"},
      {"a unit two hexes away attacks as well",
       [](TBattleScene& s) { s.Attacker(6, 1, 12, 10, kHex, 4, 9); }, 9, 4, 1, 1, 0, 1, "1"},
      {"units of other targets, and units off the map, do not attack",
       [](TBattleScene& s) {
         // Each unit fails just one condition: unit 3 is on the map but aims elsewhere, while unit
         // 4 aims at the hex but is off the map.
         s.Attacker(3, 0, 9, 10, TPoint{9, 9});
         s.Attacker(4, 0, 9, 11, kHex).OnMap = 0;
       },
       0, 0, 0, 0, 0, 7, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    AttackerSide = 7;  // kept when nobody attacks
    c.setUp(s);
    ComputeAttackerTotals(kHex, true, RiverCrossing);
    EXPECT_EQ(AttackerStrength, c.strength);
    EXPECT_EQ(AttackerSteps, c.steps);
    EXPECT_EQ(AttackerCount, c.count);
    EXPECT_EQ(IndependentAttackerCount, c.independents);
    EXPECT_EQ(AttackerLeader, c.leader);
    EXPECT_EQ(AttackerSide, c.side);
    // Both lists are closed by -1 right after their last entry, at index 0 when nobody attacks.
    EXPECT_EQ(Attackers[c.count], -1);
    EXPECT_EQ(IndependentAttackers[c.independents], -1);
    EXPECT_EQ(Label(s, TBattleLabel::Label5), std::to_string(c.strength));
    EXPECT_EQ(Label(s, TBattleLabel::Label6), std::to_string(c.steps));
    // Expecting "" rather than "(unset)" means the call has to write this label, even though it
    // writes nothing visible.
    EXPECT_EQ(Label(s, TBattleLabel::Label15), "");
    EXPECT_EQ(Label(s, TBattleLabel::Label16), c.air);
    // In the case without attackers the side is still the planted 7, which must not be used as an
    // index into SideNames.
    if (c.count > 0) {
      EXPECT_EQ(Label(s, TBattleLabel::Label2), plat::DecodeCP932(SideNames[c.side]));
    }
  }
}

// Runs through both sides and statuses 0 to 3. Statuses 0 and 1 back nobody, and for the other two
// the backed side may be the attacker or the defender.
TEST(AttackerTotals, AirSupportBacksSideZeroAtStatusThreeAndSideOneAtStatusTwo) {
  for (int side = 0; side <= 1; ++side)
    for (int status = 0; status <= 3; ++status) {
      SCOPED_TRACE("side " + std::to_string(side) + " status " + std::to_string(status));
      TBattleScene s;
      AirStatus = status;
      AirSupportFactor = 1.5;
      s.Attacker(3, side, 9, 10, kHex, 10, 15);
      s.Unit(8, 1 - side, kHex.X, kHex.Y, 10, 15);
      // The attacker's totals come first because they settle RiverCrossing, which the defender's
      // totals then read. Here no river lies between the units, so the river adds nothing to the
      // defence.
      ComputeAttackerTotals(kHex, true, RiverCrossing);
      ComputeDefenderTotals(kHex);
      const bool attackerBacked = (side == 0 && status == 3) || (side == 1 && status == 2);
      // The defender belongs to side 1 - side, so the pairs are those of the attacker with the
      // sides swapped.
      const bool defenderBacked = (side == 1 && status == 3) || (side == 0 && status == 2);
      EXPECT_EQ(AttackerStrength, attackerBacked ? 22 : 15) << "Round(22.5) is 22";
      EXPECT_EQ(Label(s, TBattleLabel::Label16), attackerBacked ? "1.5" : "1");
      // The defence adds the air factor's excess: 15 x (1 + 1.5 + 1 - 2).
      EXPECT_EQ(DefenderStrength, defenderBacked ? 22 : 15);
      EXPECT_EQ(Label(s, TBattleLabel::Label20), defenderBacked ? "1.5" : "1");
    }
}

TEST(AttackerTotals, AdjacentAttackersDrawArrowsAndDecideTheRiverCrossing) {
  // Samples the battle map one pixel inside the corner where the arrow of direction d is placed,
  // so one colour tells whether that arrow was drawn.
  auto arrowPixel = [](int d) {
    int px, py;
    HexToPixel(kHex.X, kHex.Y, px, py);
    std::int32_t dx = 0, dy = 0;
    ArrowOffset(d, dx, dy);
    return BattleMapBitmap.Pixel(px + dx + 1, py + dy + 1);
  };
  {
    SCOPED_TRACE("west across a river, and a unit two hexes away");
    TBattleScene s;
    HexMap[9][10].River[1] = 1;  // the east side of (9, 10)
    s.Attacker(3, 0, 9, 10, kHex);
    s.Attacker(4, 0, 12, 10, kHex);
    ComputeAttackerTotals(kHex, true, RiverCrossing);
    EXPECT_EQ(RiverCrossing, 1) << "the unit two hexes away cannot clear it";
    EXPECT_EQ(arrowPixel(2), testsupport::PlainArrowColour(2)) << "the arrow of an attack eastward";
    EXPECT_EQ(AttackerCount, 2);
    // Reads the RiverCrossing left by the call above; the crossing shows up as the defender's
    // factor of 1.5.
    ComputeDefenderTotals(kHex);
    EXPECT_EQ(Label(s, TBattleLabel::Label22), "1.5");
  }
  {
    SCOPED_TRACE("one adjacent attacker without a river clears it");
    TBattleScene s;
    // The same river as in the first block. Unit 3 still has to cross it, but unit 4 does not, and
    // one such adjacent attacker is enough to take the defender's bonus away.
    HexMap[9][10].River[1] = 1;
    s.Attacker(3, 0, 9, 10, kHex);
    s.Attacker(4, 0, 9, 11, kHex);  // south-west of the hex, attacking north-east
    ComputeAttackerTotals(kHex, true, RiverCrossing);
    EXPECT_EQ(RiverCrossing, 0);
    EXPECT_EQ(arrowPixel(1), testsupport::PlainArrowColour(1));
    ComputeDefenderTotals(kHex);
    EXPECT_EQ(Label(s, TBattleLabel::Label22), "1");
  }
  {
    SCOPED_TRACE("without arrows nothing is drawn and the crossing stays set");
    TBattleScene s;
    s.Attacker(3, 0, 9, 10, kHex);
    // Starts at 0 so that the 1 expected below can only come from the call. Unit 3 is adjacent
    // with no river in between, so the flag would be cleared if arrows were asked for.
    std::uint8_t across = 0;
    ComputeAttackerTotals(kHex, false, across);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(arrowPixel(2), testsupport::PlainChipColour(1));
  }
  {
    SCOPED_TRACE("no attacker at all: every side counts as across");
    TBattleScene s;
    ComputeAttackerTotals(kHex, true, RiverCrossing);
    EXPECT_EQ(RiverCrossing, 1);
  }
}

TEST(AttackerTotals, SideZeroIconsStartAtThePanelsSecondPlaceAndSideOnesAtItsFirst) {
  for (int side = 0; side <= 1; ++side) {
    SCOPED_TRACE(side);
    TBattleScene s;
    // A single solid colour lets one sampled pixel tell whether the icon is there.
    ImageList1.Add(plat::TBitmap(60, 60, plat::RGB(10, 200, 10)));
    s.Attacker(3, side, 9, 10, kHex).ReadyIcon = 0;
    ClearSidePanels();
    ComputeAttackerTotals(kHex, true, RiverCrossing);
    // The two places begin at x 5 and x 55; both samples are taken 20 pixels in from the place's
    // left edge and 20 down.
    const plat::TColor first = AttackerPanelPicture.Pixel(5 + 20, 20);
    const plat::TColor second = AttackerPanelPicture.Pixel(55 + 20, 20);
    EXPECT_EQ(first == plat::RGB(10, 200, 10), side == 1);
    EXPECT_EQ(second == plat::RGB(10, 200, 10), side == 0);
  }
}

// Every case starts from unit 8 of side 1 with 10 steps and strength 20, which setUp may then
// change.
TEST(DefenderTotals, SumTheHexWithTerrainRiverAirFortificationAndTheCastle) {
  struct Case {
    const char* name;
    std::function<void(TBattleScene&)> setUp;
    int strength, steps, count, leader, city;
    const char* side;
    const char* bonus;
  };
  const Case cases[] = {
      {"terrain +25 % and a river: 20 x 1.75",
       [](TBattleScene&) {
         // The bonuses are added, not multiplied: 1 + 0.25 + 0.5 = 1.75, giving 35. Multiplying
         // them would give 20 x 1.25 x 1.5 = 37.5.
         TerrainTable[2].DefenceBonus = 25;
         HexMap[kHex.X][kHex.Y].Terrain = 2;
         RiverCrossing = 1;
       },
       35, 10, 1, 0, -1, "Tarn方", "25"},
      {"confused defenders count whole; a fortified one scales the total by 1.2 after the factors",
       [](TBattleScene& s) {
         // Strengths add up to 20 + 7 + 9 = 36. Halving the confused 7, as is done for attackers,
         // would lower this sum.
         s.Unit(9, 1, kHex.X, kHex.Y, 4, 7).InOrder = 0;
         s.Unit(10, 1, kHex.X, kHex.Y, 6, 9).Fortified = 1;
         HexMap[kHex.X][kHex.Y].Terrain = 2;  // +10 %: Round(36 x 1.1) = 40, Round(40 x 1.2) = 48
       },
       48, 20, 3, 0, -1, "Tarn方", "10"},
      {"a castle: no terrain factor, its strength and durability added last",
       [](TBattleScene& s) {
         // 7 + 20 = 27 for strength and 10 + 5 = 15 for steps. The label still shows the terrain's
         // 40, although the 7 is not raised by it.
         Units[8].Strength = 7;
         s.City("白鷺城", kHex.X, kHex.Y, 1, 5, 20);
       },
       27, 15, 1, 0, 1, "Tarn方", "40"},
      {"the castle's strength is added after the river factor",
       [](TBattleScene& s) {
         // 8 x 1.5 + 20 = 32. Adding the castle before the factor would give 28 x 1.5 = 42.
         Units[8].Strength = 8;
         s.City("白鷺城", kHex.X, kHex.Y, 1, 5, 20);
         RiverCrossing = 1;
       },
       32, 15, 1, 0, 1, "Tarn方", "40"},
      {"only top-level defenders lead, of either side",
       [](TBattleScene& s) {
         Units[8].CombatModifier = 1;
         s.Unit(9, 1, kHex.X, kHex.Y).CombatModifier = 4;
         s.Subordinate(9, 8);
         // Unit 11 is of the other side, yet its 2 beats unit 8's 1 as leader value. The side
         // label still follows unit 8, the first defender.
         s.Unit(11, 0, kHex.X, kHex.Y).CombatModifier = 2;
       },
       40, 30, 3, 2, -1, "Tarn方", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    s.Unit(8, 1, kHex.X, kHex.Y, 10, 20);
    // Must stay ahead of setUp, because some cases set the crossing to 1 themselves.
    RiverCrossing = 0;
    c.setUp(s);
    ComputeDefenderTotals(kHex);
    EXPECT_EQ(DefenderStrength, c.strength);
    EXPECT_EQ(DefenderSteps, c.steps);
    EXPECT_EQ(DefenderCount, c.count);
    EXPECT_EQ(FirstDefender, 8);
    EXPECT_EQ(Defenders[0], 8);
    EXPECT_EQ(DefenderLeader, c.leader);
    EXPECT_EQ(BattleCity, c.city);
    EXPECT_EQ(Label(s, TBattleLabel::Label8), c.side);
    EXPECT_EQ(Label(s, TBattleLabel::Label11), std::to_string(c.strength));
    EXPECT_EQ(Label(s, TBattleLabel::Label12), std::to_string(c.steps));
    EXPECT_EQ(Label(s, TBattleLabel::Label19), c.bonus);
  }
}

TEST(DefenderTotals, AHexWithoutUnitsNamesItsCastlesOwnerOrNobody) {
  {
    TBattleScene s;
    s.battle.labels[TBattleLabel::Label8] = "old";
    // Planted leftovers. Unlike the attackers' lists, this one gets no closing -1 here, so
    // DefenderCount alone tells how many entries are valid.
    Defenders[0] = 77;
    Defenders[1] = 78;
    ComputeDefenderTotals(kHex);
    EXPECT_EQ(FirstDefender, -1);
    EXPECT_EQ(DefenderCount, 0);
    EXPECT_EQ(DefenderStrength, 0);
    EXPECT_EQ(DefenderSteps, 0);
    EXPECT_EQ(Defenders[0], 77) << "entries beyond the count are not touched";
    EXPECT_EQ(Label(s, TBattleLabel::Label8), "");
    EXPECT_EQ(Label(s, TBattleLabel::Label20), "1");
  }
  {
    TBattleScene s;
    // Status 3 backs side 0, the castle's owner, and a factor of 2 would turn 12 into 24 if it
    // were applied.
    AirStatus = 3;
    AirSupportFactor = 2.0;
    s.City("白鷺城", kHex.X, kHex.Y, 0, 6, 12);
    ComputeDefenderTotals(kHex);
    EXPECT_EQ(DefenderStrength, 12) << "no unit: no air support";
    EXPECT_EQ(DefenderSteps, 6);
    EXPECT_EQ(Label(s, TBattleLabel::Label8), "Mord方");
  }
}

// Pairs of strength and expected bracket, taken at both ends of each range. Upper ends are
// inclusive: 10 is still in bracket 4 and 11 opens bracket 5. Anything up to 1 falls in bracket 0,
// and anything above 80 in bracket 13.
TEST(StrengthBrackets, EveryBoundary) {
  const int brackets[][2] = {
      {INT_MIN, 0}, {-5, 0}, {0, 0},   {1, 0},   {2, 1},   {3, 2},   {4, 2},   {5, 3},   {6, 3},
      {7, 4},       {10, 4}, {11, 5},  {15, 5},  {16, 6},  {20, 6},  {21, 7},  {30, 7},  {31, 8},
      {40, 8},      {41, 9}, {50, 9},  {51, 10}, {60, 10}, {61, 11}, {70, 11}, {71, 12}, {80, 12},
      {81, 13},     {1000, 13}, {INT_MAX, 13},
  };
  for (const auto& b : brackets) EXPECT_EQ(StrengthBracket(b[0]), b[1]) << b[0];
}

TEST(BrokenForces, EveryUnitConfusedAndDownToHalfItsSteps) {
  struct Case {
    const char* name;
    int inOrder1, steps1, inOrder2, steps2;
    bool broken;
  };
  const Case cases[] = {
      {"both confused at half", 0, 5, 0, 2, true},
      {"one above half", 0, 5, 0, 6, false},
      {"one in order", 0, 1, 1, 1, false},
      {"order 2 is confusion too", 0, 1, 2, 1, true},
      {"order 2 above half", 2, 6, 0, 1, false},
      {"no steps left", 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBattleScene s;
    s.Unit(3, 0, 1, 1, c.steps1).InOrder = static_cast<std::uint8_t>(c.inOrder1);
    s.Unit(4, 0, 1, 1, c.steps2).InOrder = static_cast<std::uint8_t>(c.inOrder2);
    // With a maximum of 10, 5 steps still count as half and 6 do not.
    Units[3].MaxSteps = Units[4].MaxSteps = 10;
    const std::int32_t list[] = {3, 4};
    EXPECT_EQ(AllUnitsBroken(2, list), c.broken);
    // With a count of 1 only unit 3 is judged. In "one above half" the pair is not broken because
    // of unit 4's 6 steps, but unit 3 alone, with 5, is.
    EXPECT_EQ(AllUnitsBroken(1, list), c.inOrder1 != 1 && 2 * c.steps1 <= 10);
  }
  // With a count of 0 no unit contradicts the condition, so the result is true, and the null list
  // has no entry to read.
  EXPECT_TRUE(AllUnitsBroken(0, nullptr)) << "an empty list";
}

}  // namespace
