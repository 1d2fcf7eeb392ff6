// Supply along the roads, off them and in cities; the zone of control that cuts it; attrition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/GameCommands.h"
#include "game/rules/Header.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Startup.h"
#include "game/rules/Supply.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"
#include "support/GameState.h"
#include "support/ScriptedUi.h"

namespace {

using testsupport::AddCity;
using testsupport::FillTerrain;
using testsupport::LayRoad;
using testsupport::PlaceUnit;
using testsupport::TLog;

class SupplyTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetOpenGround();
  }
  void TearDown() override { testsupport::ResetGameState(); }

  static std::vector<int> Row(int y, int x0, int x1) {
    std::vector<int> v;
    for (int x = x0; x <= x1; ++x) v.push_back(SupplyGrid[x][y]);
    return v;
  }
};

std::string Repeat(char c, int n) { return std::string(n, c); }

// A snake of 61 road hexes over a sea: 29 steps along row 0, two down to row 2 at the east end,
// then 29 back along row 2. The road hex 45 steps from the source lies on row 2.
TEST_F(SupplyTest, TheTrunkFollowsTheRoadFor44StepsAndTheScanCarriesItOnEastward) {
  FillTerrain(7);
  SupplySource[0] = {0, 0};
  LayRoad(0, 0, Repeat('2', 29) + "34" + Repeat('5', 29));

  SupplyFloodFrom(0, 0, 0, SupplyTrunkRow, SupplyTrunkRange);
  EXPECT_EQ(SupplyGrid[0][0], 45);
  EXPECT_EQ(PathGrid[0][0], "0");
  EXPECT_EQ(SupplyGrid[29][0], 16);
  EXPECT_EQ(SupplyGrid[29][1], 15);
  EXPECT_EQ(PathGrid[29][1], Repeat('2', 29) + "3");
  EXPECT_EQ(Row(2, 12, 18), (std::vector<int>{-1, -1, -1, 0, 1, 2, 3})) << "(15,2) is the 45th road hex";
  EXPECT_EQ(SupplyGrid[15][1], -1) << "off the road the trunk goes nowhere";

  // Westward, against the scan: the extension of the last trunk hex (16,2) reaches three more
  // hexes after the scan has passed them, so the 45th and 46th road hexes are in supply.
  CalcSupply(0);
  EXPECT_EQ(Row(2, 11, 18), (std::vector<int>{-1, -1, 0, 1, 2, 3, 3, 3}));
  EXPECT_EQ(Row(0, 0, 29), std::vector<int>(30, 3)) << "a trunk hex the scan has passed holds 3";
  EXPECT_EQ(SupplyGrid[29][1], 3);

  // Eastward, with the scan: every road hex that an extension reaches starts one of its own, so
  // supply runs on to the end of the road, 60 steps from the source.
  SetUp();
  FillTerrain(7);
  SupplySource[0] = {29, 0};
  LayRoad(29, 0, Repeat('5', 29) + "34" + Repeat('2', 29));
  SupplyFloodFrom(29, 0, 0, SupplyTrunkRow, SupplyTrunkRange);
  EXPECT_EQ(Row(2, 12, 16), (std::vector<int>{2, 1, 0, -1, -1})) << "(14,2) is the 45th road hex";
  CalcSupply(0);
  EXPECT_EQ(Row(2, 0, 29), std::vector<int>(30, 3));
  EXPECT_EQ(PathGrid[29][2], "0") << "the road's last hex starts an extension of its own";
}

TEST_F(SupplyTest, ExtensionsReachTwoHexesOffTheRoad) {
  SupplySource[0] = {5, 10};
  LayRoad(5, 10, "2222");  // (5,10) .. (9,10)
  CalcSupply(0);
  // East of the road's end: one, two and three steps off the road.
  EXPECT_EQ(SupplyGrid[9][10], 3);
  EXPECT_EQ(SupplyGrid[10][10], 2);
  EXPECT_EQ(SupplyGrid[11][10], 1);
  EXPECT_EQ(SupplyGrid[12][10], 0) << "the third hex off the road is not in supply";
  EXPECT_EQ(SupplyGrid[13][10], -1);
  EXPECT_EQ(SupplyGrid[7][7], 0) << "three rows north";
  EXPECT_EQ(SupplyGrid[7][6], -1);
}

TEST_F(SupplyTest, EveryCityHexIsInSupplyEvenWhereALaterExtensionLowersIt) {
  // No road near either city, one of each side.
  AddCity(20, 20, 0, 8);
  AddCity(25, 3, 1, 11);
  // An own city that the scan passes before an extension reaches it across a river from a hex
  // holding 2: the extension leaves 0 there.
  SupplySource[0] = {10, 10};
  LayRoad(10, 10, "5555");  // west to (6,10)
  AddCity(4, 10, 0, 8);
  HexMap[5][10].River[4] = 1;  // side 5 of (5,10), towards the city
  HexMap[4][10].River[1] = 1;
  // A city on the road: the scan sets it to 1 after its own extension, and the extension of the
  // next road hex east raises it to 2.
  AddCity(8, 10, 0, 10);
  PlaceUnit(1, 0, 4, 10);
  Units[1].Steps = Units[1].MaxSteps = 6;
  PlaceUnit(2, 0, 20, 20);
  Units[2].Steps = Units[2].MaxSteps = 6;
  PlaceUnit(3, 0, 25, 3);
  Units[3].Steps = Units[3].MaxSteps = 6;

  CalcSupply(0);
  EXPECT_EQ(SupplyGrid[20][20], 1);
  EXPECT_EQ(SupplyGrid[25][3], 1);
  EXPECT_EQ(SupplyGrid[4][10], 1);
  EXPECT_EQ(SupplyGrid[5][10], 2);
  EXPECT_EQ(SupplyGrid[8][10], 2);
  EXPECT_EQ(SupplyGrid[13][10], 0) << "only city hexes are raised to 1";

  ApplySupplyAttrition(0);
  for (int slot : {1, 2, 3}) {
    EXPECT_EQ(Units[slot].Supplied, 1) << slot;
    EXPECT_EQ(Units[slot].Steps, 6) << slot;
  }
}

// A road along row y from (2, y) to (20, y); an enemy unit next to it at about x = 10.
TEST_F(SupplyTest, AnEnemyNextToTheRoadCutsItUnlessItsHexIsHardToEnterOrAnOwnUnitHoldsTheRoad) {
  struct Case {
    const char* what;
    int y;
    TPoint enemy;        // a side-1 unit, or a side-1 city when enemyIsCity
    int enemyTerrain;
    bool enemyIsCity;
    int roadTerrain;     // of the two road hexes next to the enemy
    std::vector<TPoint> own;  // side-0 units
    int activeSide;
    bool farEndSupplied;
  };
  const Case cases[] = {
      {"no enemy", 10, {-1, -1}, 1, false, 1, {}, 0, true},
      {"enemy on open ground", 10, {10, 9}, 1, false, 1, {}, 0, false},
      {"enemy on the mountains", 10, {10, 9}, 3, false, 1, {}, 0, true},
      {"enemy in the shallows", 10, {10, 9}, 5, false, 1, {}, 0, true},
      {"enemy at sea", 10, {10, 9}, 7, false, 1, {}, 0, true},
      {"a mountain road", 10, {10, 9}, 1, false, 3, {}, 0, true},
      {"own units on both road hexes", 10, {10, 9}, 1, false, 1, {{10, 10}, {11, 10}}, 0, true},
      {"an own unit on one of them", 10, {10, 9}, 1, false, 1, {{10, 10}}, 0, false},
      {"an enemy city", 10, {10, 9}, 9, true, 1, {}, 0, true},
      {"the enemy judged against ActiveSide", 10, {10, 9}, 1, false, 1, {}, 1, true},
      {"on the map edge", 0, {10, 1}, 1, false, 1, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SupplySource[0] = {2, c.y};
    LayRoad(2, c.y, Repeat('2', 18));
    HexMap[10][c.y].Terrain = HexMap[11][c.y].Terrain = c.roadTerrain;
    if (c.enemy.X >= 0) {
      if (c.enemyIsCity) AddCity(c.enemy.X, c.enemy.Y, 1, c.enemyTerrain);
      else {
        PlaceUnit(1, 1, c.enemy.X, c.enemy.Y);
        HexMap[c.enemy.X][c.enemy.Y].Terrain = c.enemyTerrain;
      }
    }
    int slot = 10;
    for (TPoint p : c.own) PlaceUnit(slot++, 0, p.X, p.Y);
    ActiveSide = c.activeSide;
    CalcSupply(0);
    EXPECT_EQ(SupplyGrid[9][c.y], 3);
    EXPECT_EQ(SupplyGrid[15][c.y] > 0, c.farEndSupplied) << SupplyGrid[15][c.y];
    EXPECT_EQ(SupplyGrid[20][c.y] > 0, c.farEndSupplied) << SupplyGrid[20][c.y];
  }
}

TEST_F(SupplyTest, ASourceOffTheMapSuppliesNothing) {
  for (TPoint source : {TPoint{-1, 5}, TPoint{30, 5}, TPoint{5, -1}, TPoint{5, 30}}) {
    SupplySource[1] = source;
    LayRoad(0, 5, Repeat('2', 29));
    LayRoad(5, 0, "3434");
    CalcSupply(1);
    CalcSupplyTrunk(1);
    for (int x = 0; x < MapSize; ++x)
      for (int y = 0; y < MapSize; ++y) ASSERT_EQ(SupplyGrid[x][y], -1) << x << "," << y;
  }
}

TEST_F(SupplyTest, TheTrunkAloneLeavesItsSourceAtMinus55AndSide0Active) {
  SupplySource[0] = {5, 10};
  SupplySource[1] = {20, 20};
  LayRoad(5, 10, "2222");
  LayRoad(20, 20, "55");
  AddCity(3, 3, 0, 8);
  ActiveSide = 1;
  CalcSupplyTrunk(0);
  EXPECT_EQ(ActiveSide, 0);
  EXPECT_EQ(SupplyGrid[5][10], -55);
  EXPECT_EQ(PathGrid[5][10], "0");
  EXPECT_EQ(Row(10, 5, 10), (std::vector<int>{-55, 44, 43, 42, 41, -1}));
  EXPECT_EQ(SupplyGrid[6][9], -1) << "no extensions";
  EXPECT_EQ(SupplyGrid[3][3], -1) << "no city rule";
  EXPECT_EQ(SupplyGrid[19][20], -1) << "only the side's own trunk";

  ActiveSide = 0;
  CalcSupplyTrunk(1);
  EXPECT_EQ(ActiveSide, 0) << "side 1's trunk leaves ActiveSide alone";
  EXPECT_EQ(Row(20, 18, 20), (std::vector<int>{43, 44, -55}));
  EXPECT_EQ(SupplyGrid[6][10], -1) << "the grid is cleared first";
}

TEST_F(SupplyTest, UnitsOutOfSupplyLoseStepsAndTheDestroyedAreAnnouncedOneByOneInSlotOrder) {
  TLog log;
  testsupport::TScriptedUi ui(log);
  SetGameUi(&ui);
  StartRoutines().CheckCommanderKilled = [&](int unit) {
    log.push_back("killed " + std::to_string(unit) + " on map " + std::to_string(Units[unit].OnMap));
  };
  SupplySource[0] = {5, 10};
  SupplySource[1] = {20, 20};
  LayRoad(5, 10, "2222");
  OutOfSupplyLoss = 4;
  struct Unit {
    int slot, side, x, y, steps, maxSteps, maxStrength, strength;
  };
  const Unit units[] = {
      {3, 0, 6, 10, 8, 10, 30, 24},   // on the road: in supply
      {4, 0, 25, 25, 10, 12, 25, 20},  // 6/12 x 25 = 12.5, rounds to 12
      {5, 0, 25, 26, 2, 10, 30, 6},   // destroyed
      {6, 1, 25, 27, 9, 9, 27, 27},   // the other side: untouched by side 0's attrition
      {7, 0, 26, 25, 4, 10, 30, 12},  // 4 - 4 = 0: destroyed
      {8, 0, 26, 26, 5, 0, 30, 9},    // no steps to scale by: strength 0
  };
  for (const Unit& u : units) {
    PlaceUnit(u.slot, u.side, u.x, u.y);
    Units[u.slot].Steps = u.steps;
    Units[u.slot].MaxSteps = u.maxSteps;
    Units[u.slot].MaxStrength = u.maxStrength;
    Units[u.slot].Strength = u.strength;
    Units[u.slot].Supplied = 7;
    Units[u.slot].ArmyName.Assign(SJ("第") + std::to_string(u.slot) + SJ("軍"));
    Units[u.slot].CommanderName.Assign(SJ("指揮官") + std::to_string(u.slot));
  }
  ReachGrid[1][1] = 5;
  NotReachable[1][1] = 0;
  PathGrid[1][1] = "12";

  ApplySupplyAttrition(0);
  EXPECT_EQ(log, (TLog{"confirm 補給切れ除去|第5軍 指揮官5が\r補給切れにより全滅します。", "killed 5 on map 0",
                       "confirm 補給切れ除去|第7軍 指揮官7が\r補給切れにより全滅します。", "killed 7 on map 0"}));
  struct Expect {
    int slot, onMap, supplied, steps, strength;
  };
  for (Expect e : {Expect{3, 1, 1, 8, 24}, Expect{4, 1, 0, 6, 12}, Expect{5, 0, 0, -2, 6}, Expect{6, 1, 7, 9, 27},
                   Expect{7, 0, 0, 0, 12}, Expect{8, 1, 0, 1, 0}}) {
    SCOPED_TRACE(e.slot);
    EXPECT_EQ(Units[e.slot].OnMap, e.onMap);
    EXPECT_EQ(Units[e.slot].Supplied, e.supplied);
    EXPECT_EQ(Units[e.slot].Steps, e.steps);
    EXPECT_EQ(Units[e.slot].Strength, e.strength) << "a destroyed unit keeps its strength";
  }
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      ASSERT_EQ(SupplyGrid[x][y], -1);
      ASSERT_EQ(ReachGrid[x][y], -1);
      ASSERT_EQ(NotReachable[x][y], 1);
      ASSERT_TRUE(PathGrid[x][y].empty());
    }

  // Side 1 always loses 3, whatever the scenario's loss for side 0.
  log.clear();
  ApplySupplyAttrition(1);
  EXPECT_EQ(Units[6].Steps, 6);
  EXPECT_EQ(Units[6].Strength, 18);
  EXPECT_EQ(Units[6].Supplied, 0);
  EXPECT_EQ(Units[4].Steps, 6) << "side 0 untouched";
  EXPECT_TRUE(log.empty());

  OutOfSupplyLoss = 0;
  ApplySupplyAttrition(0);
  EXPECT_EQ(Units[4].Steps, 6) << "a loss of 0 takes nothing";
  EXPECT_EQ(Units[4].Supplied, 0);
}

}  // namespace
