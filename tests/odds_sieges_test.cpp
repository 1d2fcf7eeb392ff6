// The odds of a declared attack, the change of a city's owner, sieges, rallying a corps and the
// sweep of the declared attacks when a game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/AttackOdds.h"
#include "game/rules/DeclaredAttacks.h"
#include "game/rules/GameCommands.h"
#include "game/rules/Header.h"
#include "game/rules/Morale.h"
#include "game/rules/Sieges.h"
#include "game/rules/Startup.h"
#include "platform/core/Text.h"
#include "support/GameState.h"
#include "support/ScriptedDraws.h"
#include "support/ScriptedUi.h"

namespace {

using testsupport::TLog;

class RulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetInitialisedState();
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // A unit of the side at (x, y), top-level and in order.
  static TUnitRecord& PlaceUnit(int slot, int side, int x, int y) {
    TUnitRecord& u = testsupport::PlaceUnit(slot, side, x, y);
    u.InOrder = 1;
    return u;
  }
  static TCityRecord& AddCity(int x, int y, int side, int terrain, const char* name = "城") {
    // Takes the next free city slot. After the fixture's reset the first city lands in slot 1,
    // which the siege test relies on when it expects "surrender 1:".
    TCityRecord& c = Cities[NextCityIndex++];
    c.X = x;
    c.Y = y;
    c.Side = side;
    c.Name.Assign(plat::EncodeCP932(name));
    // The map is written as well as the record, so x and y must be valid map indices even if a
    // test later moves the city.
    HexMap[x][y].Terrain = terrain;
    return c;
  }
};

// --- Attack odds --------------------------------------------------------------------------------

// A unit for the odds table: on the hex (a defender) or targeting it (an attacker).
struct OddsUnit {
  // Defenders are of side 1 and attackers of side 0 unless a case changes it. A superior of -1
  // marks a top-level unit, whose modifier can lead; any other value here marks a subordinate.
  bool onHex;
  int side;
  int strength;
  int inOrder;
  int fortified;
  int modifier;
  int superior;
  int onMap;
};
OddsUnit Defender(int strength, int inOrder = 1, int fortified = 0, int modifier = 0, int superior = -1) {
  return {true, 1, strength, inOrder, fortified, modifier, superior, 1};
}
OddsUnit Attacker(int strength, int inOrder = 1, int modifier = 0, int superior = -1) {
  return {false, 0, strength, inOrder, 0, modifier, superior, 1};
}

TEST_F(RulesTest, AttackOdds) {
  struct Case {
    const char* what;
    std::vector<OddsUnit> units;
    int cityStrength;  // -1: no city
    double odds;
  };
  // Three variations on the plain units: an attacker off the map, an attack by the defending side
  // itself, and a unit of the attacking side standing on the hex.
  OddsUnit offMap = Attacker(50);
  offMap.onMap = 0;
  OddsUnit defendersOwnAttack = Attacker(50);
  defendersOwnAttack.side = 1;
  OddsUnit attackersSideOnHex = Defender(4);
  attackersSideOnHex.side = 0;
  // Halves round to the even number: confused attackers of 5 and 7 count 2 and 4, so 6 against 3
  // is 2.0, and a confused defender of 9 counts 4, so 10 against it is 2.5. An InOrder of 2 counts
  // as confused too. With a leader's modifier of 5, a factor of 1.5 on both sides turns 5 and 3
  // into 7.5 and 4.5, then 8 and 4, hence 2.0. One fortified unit among two raises the hex's 10 to
  // 12.
  const Case cases[] = {
      {"nothing at all", {}, -1, 0.0},
      {"no attack on a defended hex", {Defender(10)}, -1, 0.0},
      {"an empty hex without a city: the attack alone", {Attacker(7), Attacker(3)}, -1, 10.0},
      {"a city of no strength", {Attacker(7)}, 0, 7.0},
      {"confused attackers count half, halves to even", {Attacker(5, 0), Attacker(7, 2), Defender(3)}, -1, 2.0},
      {"the same in order", {Attacker(5), Attacker(7), Defender(3)}, -1, 4.0},
      {"a confused defender", {Attacker(10), Defender(9, 0)}, -1, 2.5},
      {"a fortified defender", {Attacker(12), Defender(10, 1, 1)}, -1, 1.0},
      {"one fortified unit fortifies the hex", {Attacker(12), Defender(5), Defender(5, 1, 1)}, -1, 1.0},
      {"the attacking leader scales both sides", {Attacker(10, 1, 2), Defender(10)}, -1, 1.0},
      {"a better defending leader", {Attacker(15), Defender(10, 1, 0, 2)}, -1, 1.5},
      {"leaders' halves round to even", {Attacker(5, 1, 5), Defender(3)}, -1, 2.0},
      {"a subordinate's modifier leads nothing", {Attacker(15, 1, 5, 3), Defender(10, 1, 0, 5, 4)}, -1, 1.5},
      {"the city adds its strength", {Attacker(16), Defender(2)}, 6, 2.0},
      {"units of both sides on the hex defend", {Attacker(12), Defender(2), attackersSideOnHex}, -1, 2.0},
      {"off the map, or of the defending side, no attacker", {Attacker(8), offMap, defendersOwnAttack, Defender(4)}, -1,
       2.0},
      {"fractional odds", {Attacker(10), Defender(3)}, -1, 10.0L / 3.0L},
  };
  const TPoint hex{10, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the units and the city of the previous case, which would otherwise still count on the
    // same hex.
    SetUp();
    int slot = 1;
    for (const OddsUnit& o : c.units) {
      TUnitRecord& u = PlaceUnit(slot++, o.side, o.onHex ? hex.X : 11, o.onHex ? hex.Y : 10);
      u.Strength = o.strength;
      u.InOrder = static_cast<std::uint8_t>(o.inOrder);
      u.Fortified = static_cast<std::uint8_t>(o.fortified);
      u.CombatModifier = o.modifier;
      u.Superior = o.superior;
      u.OnMap = static_cast<std::uint8_t>(o.onMap);
      // A defender's target of -1 keeps it from being counted as an attacker of any hex.
      u.TargetX = o.onHex ? -1 : hex.X;
      u.TargetY = o.onHex ? -1 : hex.Y;
    }
    // Strength 0 still makes a city, unlike -1. The city is of side 0 although side 1 defends: its
    // strength counts for the defence all the same.
    if (c.cityStrength >= 0) AddCity(hex.X, hex.Y, 0, 8).Strength = c.cityStrength;
    // Compared exactly, without a tolerance, so the division must give the double nearest to 10/3.
    EXPECT_EQ(AttackOdds(hex, 1), c.odds);
  }
}

// --- City ownership -------------------------------------------------------------------------------

TEST_F(RulesTest, TheVictoryBalanceStaysInsideTheRangeALoadAccepts) {
  // A save written at the end of the range must load again: the balance stops there.
  const struct {
    // The first and third cases step over the limit: a large city is worth 2, so one point below
    // the maximum would become one above it. The second starts at the limit and must not move.
    int start, side, terrain, expected;
  } cases[] = {
      {kMaxVictoryPoints - 1, 0, 10, kMaxVictoryPoints},
      {kMaxVictoryPoints, 0, 8, kMaxVictoryPoints},
      {-kMaxVictoryPoints + 1, 1, 11, -kMaxVictoryPoints},
  };
  for (const auto& c : cases) {
    SetUp();
    VictoryPoints = c.start;
    AddCity(4, 7, c.side, c.terrain);
    // The occupier is of the other side, so the city changes hands and its points are due.
    PlaceUnit(9, 1 - c.side, 4, 7);
    UpdateCityOwnership();
    EXPECT_EQ(VictoryPoints, c.expected) << c.start;
  }
}

TEST_F(RulesTest, ACityHeldByTheOtherSideChangesOwnerWithItsVictoryPoints) {
  struct Case {
    const char* what;
    int side, terrain, occupier;
    int newSide, newTerrain, points;
  };
  // Among the city chips the even number is side 0's and the odd one after it side 1's. A change
  // of owner moves the chip by one, unless it already shows the new owner. A city is worth 1, a
  // large one 2, a port or plain ground nothing; the balance rises when side 1 gains and falls
  // when side 0 does. An occupier of -1 places no unit.
  const Case cases[] = {
      {"a city of side 1", 1, 9, 0, 0, 8, -1},
      {"a large city of side 1", 1, 11, 0, 0, 10, -2},
      {"a port of side 1", 1, 13, 0, 0, 12, 0},
      {"a city of side 0", 0, 8, 1, 1, 9, 1},
      {"a large city of side 0", 0, 10, 1, 1, 11, 2},
      {"a port of side 0", 0, 12, 1, 1, 13, 0},
      {"a city on plain ground", 0, 1, 1, 1, 1, 0},
      {"side 1 on side 0's chip keeps the chip", 1, 8, 0, 0, 8, -1},
      {"side 0 on side 1's chip keeps the chip", 0, 11, 1, 1, 11, 2},
      {"held by its own side", 1, 9, 1, 1, 9, 0},
      {"nobody there", 1, 9, -1, 1, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    VictoryPoints = 5;
    TCityRecord& city = AddCity(4, 7, c.side, c.terrain);
    // Values that differ from each other, so that a reset or a mix-up of these fields during the
    // change of owner would show.
    city.Durability = 11;
    city.Strength = 12;
    city.Morale = 3;
    if (c.occupier >= 0) PlaceUnit(9, c.occupier, 4, 7);
    UpdateCityOwnership();
    EXPECT_EQ(city.Side, c.newSide);
    EXPECT_EQ(HexMap[4][7].Terrain, c.newTerrain);
    EXPECT_EQ(VictoryPoints, 5 + c.points);
    EXPECT_EQ(city.Durability, 11);
    EXPECT_EQ(city.Strength, 12);
    EXPECT_EQ(city.Morale, 3);
  }
}

TEST_F(RulesTest, TheFirstUnitOfTheHexDecidesWhoHoldsTheCity) {
  TCityRecord& a = AddCity(4, 7, 1, 9);
  TCityRecord& b = AddCity(8, 8, 1, 9);
  // Both hexes hold units of both sides. At (4,7) the unit in slot 3 is of side 0 and takes the
  // city; at (8,8) slot 6 is of side 1 and keeps it, although an enemy stands there too.
  PlaceUnit(3, 0, 4, 7);
  PlaceUnit(5, 1, 4, 7);
  PlaceUnit(6, 1, 8, 8);
  PlaceUnit(8, 0, 8, 8);
  UpdateCityOwnership();
  EXPECT_EQ(a.Side, 0);
  EXPECT_EQ(b.Side, 1);
}

// --- Sieges ---------------------------------------------------------------------------------------

TEST_F(RulesTest, SiegeProgressByTheGarrisonsBestRankAndTheDie) {
  // Rows run from no garrison (best -1) to rank 2, columns over the die from 1 to 6. The entries
  // are (die - best - 1) / 2, cut to a whole number and not below 0: rank 2 with a 5 gives (5 - 3)
  // / 2 = 1, no garrison with a 6 gives 3.
  const int kRise[4][6] = {{0, 1, 1, 2, 2, 3}, {0, 0, 1, 1, 2, 2}, {0, 0, 0, 1, 1, 2}, {0, 0, 0, 0, 1, 1}};
  for (int best = -1; best <= 2; ++best)
    for (int die = 1; die <= 6; ++die) {
      SCOPED_TRACE("rank " + std::to_string(best) + " die " + std::to_string(die));
      std::vector<std::int32_t> garrison;
      for (int r = 0; r <= best; ++r) {  // the best rank among lower ones, the best not first
        // For a best rank of 2 the list is slots 12, 11, 10 with ranks 0, 1, 2, so reading just
        // the first entry would give the wrong row. For -1 the list is empty and the count 0.
        const int slot = 10 + (best - r);
        Units[slot].Rank = r;
        garrison.push_back(slot);
      }
      testsupport::TScriptedDraws dice;
      dice.Dice({die});
      std::int32_t counter = 4;
      RollSiegeProgress(counter, garrison.data(), static_cast<int>(garrison.size()));
      EXPECT_EQ(counter, 4 + kRise[best + 1][die - 1]);
      // One die is thrown even where no result could raise the counter.
      EXPECT_EQ(dice.asked, std::vector<int>{6});
    }
}

TEST_F(RulesTest, SiegesWithScriptedDice) {
  struct Case {
    const char* what;
    int counter;
    std::vector<int> garrisonRanks;
    int besiegers;
    std::vector<int> dice;
    int newCounter;
    bool surrenders;
  };
  // The first die is for progress and is thrown only when the besiegers outnumber the garrison;
  // the last is the surrender test, which succeeds below the new counter. From 1, a 6 against rank
  // 2 adds 1, and a roll of 1 is below 2: the city falls. A larger garrison sets the counter to 0
  // and still takes the test, which cannot succeed then.
  const Case cases[] = {
      {"a larger garrison lifts the siege", 4, {0, 0, 0}, 2, {1}, 0, false},
      {"a rank-2 commander against four: a 5 raises the counter", 0, {2}, 4, {5, 1}, 1, false},
      {"a rank-2 commander against four: a 4 does not", 0, {2}, 4, {4, 1}, 0, false},
      {"a later roll below the counter", 1, {2}, 4, {6, 1}, 2, true},
      {"no garrison: a 6 adds 3", 0, {}, 1, {6, 2}, 3, true},
      {"as many as the besiegers: the counter stays, the test is made", 5, {0, 1}, 2, {4}, 5, true},
      {"as many, and a roll at the counter", 5, {0, 1}, 2, {5}, 5, false},
      {"no besiegers: nothing happens", 5, {0}, 0, {}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TLog log;
    // Records the city and the garrison's slots without carrying out a surrender, so the counter
    // can be checked afterwards as the siege left it.
    StartRoutines().SurrenderCastle = [&](int city, int count, const std::int32_t* units) {
      std::string entry = "surrender " + std::to_string(city) + ":";
      for (int k = 0; k < count; ++k) entry += " " + std::to_string(units[k]);
      log.push_back(entry);
    };
    TCityRecord& city = AddCity(10, 10, 1, 9);
    city.Morale = c.counter;
    std::string garrison = "surrender 1:";
    int slot = 20;
    // Builds the expected entry in slot order, such as "surrender 1: 20 21" for two units.
    for (int rank : c.garrisonRanks) {
      PlaceUnit(slot, 1, 10, 10).Rank = rank;
      garrison += " " + std::to_string(slot++);
    }
    // Besiegers around the city, two to a hex; side-1 units beside them count for nothing.
    const TPoint around[] = {{10, 9}, {11, 10}, {9, 10}};
    // b / 2 puts besiegers 0 and 1 on the first hex and 2 and 3 on the second, so units are
    // counted rather than hexes.
    for (int b = 0; b < c.besiegers; ++b) PlaceUnit(40 + b, 0, around[b / 2].X, around[b / 2].Y);
    PlaceUnit(60, 1, 10, 11);
    // Of the besieging side but not adjacent. Counting it would turn the cases with equal numbers,
    // and the one without besiegers, into sieges.
    PlaceUnit(61, 0, 12, 10);  // two hexes away
    testsupport::TScriptedDraws dice;
    for (int d : c.dice) dice.Dice({d});

    CheckSieges(0);
    EXPECT_EQ(city.Morale, c.newCounter);
    EXPECT_EQ(log, c.surrenders ? TLog{garrison} : TLog{});
    // With the check for overdrawn dice below, this fixes the exact number of throws in the case.
    EXPECT_TRUE(dice.draws.empty()) << "every scripted die is thrown";
    EXPECT_EQ(dice.overdrawn, 0);
  }
}

TEST_F(RulesTest, SiegesSkipTheBesiegersOwnCitiesAndUnnamedOnesAndIncludeSlot0) {
  TLog log;
  StartRoutines().SurrenderCastle = [&](int city, int count, const std::int32_t*) {
    log.push_back("surrender " + std::to_string(city) + " of " + std::to_string(count));
  };
  // Makes the first city take slot 0, which a loop starting at 1 would miss.
  NextCityIndex = 0;
  TCityRecord& slot0 = AddCity(5, 5, 0, 8);  // slot 0
  AddCity(10, 10, 1, 9);                     // the besiegers' own city
  AddCity(15, 15, 0, 8, "");                 // no name
  AddCity(20, 20, 0, 8);
  // X is changed after AddCity has written the map, because -1 is no valid index there. A unit
  // stands at (0,25), so a search by neighbouring coordinates alone would find a besieger.
  AddCity(25, 25, 0, 8).X = -1;              // off the map, next to (0,25)
  for (TPoint p : {TPoint{6, 5}, TPoint{11, 10}, TPoint{16, 15}, TPoint{21, 20}, TPoint{0, 25}})
    PlaceUnit(30 + p.X, 1, p.X, p.Y);
  slot0.Morale = 9;
  // A counter of 9 is above any die, so a city that is examined surrenders. The one off the map
  // gets it too and would appear in the log if it were not skipped.
  Cities[3].Morale = Cities[4].Morale = 9;
  testsupport::TScriptedDraws dice;
  // With no garrison a progress roll of 1 adds nothing, and the second 1 is below 9. Four dice
  // cover exactly the two cities that qualify.
  dice.Dice({1, 1, 1, 1});
  CheckSieges(1);
  EXPECT_EQ(log, (TLog{"surrender 0 of 0", "surrender 3 of 0"}));
  EXPECT_EQ(dice.asked.size(), 4u) << "two cities, a progress die and a surrender die each";
}

// --- Morale ---------------------------------------------------------------------------------------

TEST_F(RulesTest, MoraleRecoveryRollsForTheCommanderThenForEachSubordinateWithTheCommandersMorale) {
  TLog log;
  testsupport::TScriptedUi ui(log);
  SetGameUi(&ui);
  auto name = [](int slot, const char* army, const char* commander) {
    Units[slot].ArmyName.Assign(plat::EncodeCP932(army));
    Units[slot].CommanderName.Assign(plat::EncodeCP932(commander));
    Units[slot].InOrder = 0;
  };
  name(1, "第一軍", "赤井");
  name(2, "第二隊", "青木");
  name(3, "第三隊", "白石");
  name(4, "第四隊", "黒田");
  TUnitRecord& boss = Units[1];
  boss.Superior = -1;
  boss.SubordinateCount = 3;
  // The list runs 3, 2, 4 on purpose: rolls and notices must follow the commander's list and not
  // the slot numbers.
  boss.Subordinates[0] = 3;
  boss.Subordinates[1] = 2;
  boss.Subordinates[2] = 4;
  Units[2].Morale = 6;  // a subordinate's own morale is not read
  Units[4].Morale = 0;
  const std::string notice1 = "notice 士気回復|第一軍 赤井指揮下の軍勢の\r士気が回復しました。";
  const std::string notice3 = "notice 士気回復|第三隊 白石指揮下の軍勢の\r士気が回復しました。";
  const std::string notice4 = "notice 士気回復|第四隊 黒田指揮下の軍勢の\r士気が回復しました。";

  struct Case {
    const char* what;
    int morale;
    std::vector<int> draws;
    TLog notices;
    std::vector<int> inOrder;  // slots 1..4
  };
  // A roll from 0 to 5 succeeds when it is below the commander's morale. At morale 3 the
  // commander's 2 succeeds, slot 3 succeeds with 0, slot 2 fails with 3 and slot 4 succeeds with
  // 2, so slot 2 alone stays in disorder. Slot 4 rallies despite a morale of 0 of its own.
  const Case cases[] = {
      {"morale 0 never rallies", 0, {0}, {}, {0, 0, 0, 0}},
      {"morale 6 always rallies, and each subordinate", 6, {5, 5, 5, 5}, {notice1, notice3, "notice 士気回復|第二隊 青木指揮下の軍勢の\r士気が回復しました。", notice4}, {1, 1, 1, 1}},
      {"morale 3: below 3 succeeds", 3, {2, 0, 3, 2}, {notice1, notice3, notice4}, {1, 0, 1, 1}},
      {"a commander that fails rolls for nobody else", 3, {3}, {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    for (int s = 1; s <= 4; ++s) Units[s].InOrder = 0;
    boss.Morale = c.morale;
    testsupport::TScriptedDraws draws;
    draws.draws.assign(c.draws.begin(), c.draws.end());
    RollMoraleRecovery(1);
    EXPECT_EQ(log, c.notices);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Units[s].InOrder, c.inOrder[s - 1]) << s;
    EXPECT_EQ(draws.asked, std::vector<int>(c.draws.size(), 6));
    EXPECT_EQ(draws.overdrawn, 0);
  }

  // A unit in order rolls and is announced all the same; a subordinate's own subordinates are
  // not rolled for.
  log.clear();
  Units[3].InOrder = 1;
  Units[3].Morale = 6;
  Units[3].Superior = 1;
  Units[3].SubordinateCount = 1;
  Units[3].Subordinates[0] = 4;
  testsupport::TScriptedDraws draws;
  // The second draw would let slot 4 rally as well; the count of one draw asked shows that nobody
  // rolled for it.
  draws.draws = {0, 0};
  RollMoraleRecovery(3);
  EXPECT_EQ(log, TLog{notice3});
  EXPECT_EQ(draws.asked.size(), 1u);
}

// --- The declared-attack sweep ----------------------------------------------------------------

TEST_F(RulesTest, TheSweepFightsTheComputersHexesByDescendingOddsAfterASwappingSort) {
  ComputerSide = 1;
  PlayerSide = 0;
  // An attacker of the human side targeting (x, y) with the given strength.
  int slot = 50;
  auto attack = [&](int x, int y, int strength) {
    // The attackers share one far corner of the map, away from the targets, so none of them counts
    // as a unit on a contested hex.
    TUnitRecord& u = PlaceUnit(slot++, 0, 0, 29);
    u.Strength = strength;
    u.TargetX = x;
    u.TargetY = y;
    return slot - 1;
  };
  // In scan order: two hexes at odds 2, one at 4, one at 0, an empty city at 1.
  PlaceUnit(1, 1, 2, 2).Strength = 5;
  attack(2, 2, 10);
  PlaceUnit(2, 1, 2, 5).Strength = 5;
  attack(2, 5, 10);
  PlaceUnit(3, 1, 4, 1).Strength = 5;
  attack(4, 1, 20);
  PlaceUnit(4, 1, 6, 6).Strength = 5;
  // No unit stands here; the city's strength of 6 against an attack of 6 gives odds 1, enough for
  // a battle.
  AddCity(8, 3, 1, 9).Strength = 6;
  attack(8, 3, 6);
  // Not the computer's: a hex whose first unit is the human's, a human city, a computer city
  // held by a human unit.
  PlaceUnit(5, 0, 12, 12);
  // On the map and of the computer's side, but second on the hex: the human's unit in slot 5 comes
  // first and decides. This hex and the two cities after it face attacks of 30, so a wrongly
  // included one would show up in the log.
  PlaceUnit(6, 1, 12, 12);
  attack(12, 12, 30);
  AddCity(14, 14, 0, 8);
  attack(14, 14, 30);
  AddCity(16, 16, 1, 9);
  PlaceUnit(7, 0, 16, 16);
  attack(16, 16, 30);

  TLog log;
  // Takes the place of the battle and notes the hex with the value of FullBattle at that moment,
  // which the sweep must have set before the call.
  StartRoutines().FightBattle = [&](TPoint hex) {
    log.push_back(std::to_string(hex.X) + "," + std::to_string(hex.Y) + " full " + std::to_string(FullBattle));
    // The first battle strengthens the attack on (2,2) to odds 3: it is fought as a single
    // battle, in the place the sort gave it.
    if (hex.X == 4) Units[50].Strength = 15;
  };
  // Neither 0 nor 1, so a battle started without setting the flag would be logged as 7.
  FullBattle = 7;
  ResolveDeclaredBattles();
  // Sorting the odds 2, 2, 4, 0, 1 swaps (4,1) with (2,2), which lands behind (2,5); later (8,3)
  // changes places with (6,6). The flag is 1 at odds 1 and 2 and 0 at 3 and 4. It follows the odds
  // at the time of the battle: (2,2) has risen to 15 / 5 = 3 by then, while its place in the order
  // stays.
  EXPECT_EQ(log, (TLog{"4,1 full 0", "2,5 full 1", "2,2 full 0", "8,3 full 1"}))
      << "the swap puts (2,5) before (2,2); (6,6) at odds 0 is not fought";
}

}  // namespace
