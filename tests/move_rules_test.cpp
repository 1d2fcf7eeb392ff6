// Step prices, zones of control and the range floods, checked on small maps and against the
// literal recursion on random ones; the floods of many points with their replayed runs against the
// same floods without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Startup.h"
#include "game/rules/Supply.h"
#include "move_reference.h"

namespace {



// The three movement grids, for comparing whole results.
struct Grids {
  int reach[30][30];
  int notReachable[30][30];
  std::string path[30][30];

  static Grids Take() {
    Grids g;
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y) {
        g.reach[x][y] = ReachGrid[x][y];
        g.notReachable[x][y] = NotReachable[x][y];
        g.path[x][y] = PathGrid[x][y];
      }
    return g;
  }
  void Put() const {
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y) {
        ReachGrid[x][y] = reach[x][y];
        NotReachable[x][y] = notReachable[x][y];
        PathGrid[x][y] = path[x][y];
      }
  }
};

// Empty when equal, else the first few differing hexes.
std::string Differences(const Grids& a, const Grids& b) {
  std::ostringstream out;
  int shown = 0;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y)
      if (a.reach[x][y] != b.reach[x][y] || a.notReachable[x][y] != b.notReachable[x][y] ||
          a.path[x][y] != b.path[x][y]) {
        if (shown++ < 5)
          out << "(" << x << "," << y << "): fast " << a.reach[x][y] << "/" << a.notReachable[x][y]
              << "/\"" << a.path[x][y] << "\" reference " << b.reach[x][y] << "/"
              << b.notReachable[x][y] << "/\"" << b.path[x][y] << "\"\n";
      }
  return out.str();
}

// The hex at the end of a path from (x, y).
void Walk(int x, int y, const std::string& path, int& ex, int& ey) {
  ex = x;
  ey = y;
  for (char c : path) HexNeighbour(ex, ey, c - '0', ex, ey);
}

class MoveRulesTest : public ::testing::Test {
protected:
  void SetUp() override { testsupport::ResetOpenGround(); }

  static void PlaceUnit(int slot, int side, int x, int y) {
    Units[slot].OnMap = 1;
    Units[slot].Side = static_cast<std::uint8_t>(side);
    Units[slot].X = static_cast<std::uint8_t>(x);
    Units[slot].Y = static_cast<std::uint8_t>(y);
  }
  static void AddCity(int x, int y, int side) {
    Cities[NextCityIndex].X = x;
    Cities[NextCityIndex].Y = y;
    Cities[NextCityIndex].Side = side;
    ++NextCityIndex;
  }
  // A river along side d of (x, y), flagged on both hexes of the edge.
  static void SetRiver(int x, int y, int d) {
    HexMap[x][y].River[d - 1] = 1;
    int nx = x, ny = y;
    HexNeighbour(x, y, d, nx, ny);
    if (OnMapHex(nx, ny)) HexMap[nx][ny].River[Opposite(d) - 1] = 1;
  }
  // Sea everywhere except the hexes of row y from x0 to x1.
  static void Corridor(int y, int x0, int x1) {
    for (int x = 0; x < 30; ++x)
      for (int yy = 0; yy < 30; ++yy) HexMap[x][yy].Terrain = (yy == y && x >= x0 && x <= x1) ? 1 : 7;
  }
};

TEST_F(MoveRulesTest, PrevHexOnPathStepsBackAlongTheLastDigit) {
  struct Case {
    int x, y;
    std::string path;
    int px, py;
  } cases[] = {
      {10, 10, "1", 9, 11},  {10, 10, "2", 9, 10},   {10, 10, "3", 9, 9},
      {10, 10, "4", 10, 9},  {10, 10, "5", 11, 10},  {10, 10, "6", 10, 11},
      {10, 11, "1", 10, 12}, {10, 11, "63", 10, 10}, {10, 10, "0", 10, 10},
      {10, 10, "", 10, 10},  {10, 10, "27", 10, 10}, {10, 10, "2/", 10, 10},
  };
  for (const Case& c : cases) {
    int px = -5, py = -5;
    PrevHexOnPath(c.x, c.y, c.path, px, py);
    EXPECT_EQ(px, c.px) << c.path;
    EXPECT_EQ(py, c.py) << c.path;
  }
}

TEST_F(MoveRulesTest, StepPricesOfRoadsMountainsAndRivers) {
  // Steps into (11, 10) from (10, 10), direction 2.
  struct Case {
    const char* what;
    int fromTerrain, toTerrain, road, river, row;
    bool onRoadBefore;
    int price, extra;
    bool onRoadAfter;
  } cases[] = {
      {"open ground", 1, 1, 0, 0, 0, false, 1, 0, false},
      {"into rough", 1, 2, 0, 0, 0, false, 2, 0, false},
      {"into a mountain", 1, 3, 0, 0, 0, false, 20, 0, false},
      {"into a mountain, row 1", 1, 3, 0, 0, 1, false, 2, 0, false},
      {"out of a mountain into the plain", 3, 1, 0, 0, 0, false, 20, 0, false},
      {"out of a mountain, row 2", 3, 1, 0, 0, 2, false, 4, 0, false},
      {"out of a mountain across a river", 3, 1, 0, 1, 0, false, 20, 1, false},
      {"road into a mountain", 1, 3, 1, 0, 0, false, 1, 0, true},
      {"road across a river", 2, 7, 1, 1, 0, false, 1, 0, true},
      {"road flag 2 is no road", 1, 2, 2, 0, 0, false, 2, 0, false},
      {"across a river", 1, 2, 0, 1, 0, false, 3, 1, false},
      {"across a river, already on the road", 1, 2, 0, 1, 0, true, 2, 0, true},
      {"river flag 2 is no river", 1, 1, 0, 2, 0, false, 1, 0, false},
      {"into the sea", 1, 7, 0, 0, 0, false, 20, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    HexMap[10][10].Terrain = c.fromTerrain;
    HexMap[11][10].Terrain = c.toTerrain;
    HexMap[10][10].Road[1] = c.road;
    HexMap[10][10].River[1] = c.river;
    bool onRoad = c.onRoadBefore;
    EXPECT_EQ(MoveCost(11, 10, c.row, "52", onRoad), c.price) << c.what;
    EXPECT_EQ(onRoad, c.onRoadAfter) << c.what;
    EXPECT_EQ(RiverCrossingExtra(11, 10, c.row, "2", onRoad), c.extra) << c.what;
  }
}

TEST_F(MoveRulesTest, AStepOfDirectionZeroCostsNothing) {
  HexMap[10][10].Terrain = 3;
  for (int d = 0; d < 6; ++d) HexMap[10][10].Road[d] = HexMap[10][10].River[d] = 1;
  for (const char* path : {"0", "", "7"}) {
    bool onRoad = false;
    EXPECT_EQ(MoveCost(10, 10, 0, path, onRoad), 0) << path;
    EXPECT_FALSE(onRoad) << path;
    EXPECT_EQ(RiverCrossingExtra(10, 10, 0, path, false), 0) << path;
  }
}

TEST_F(MoveRulesTest, HasRoadLooksAtAllSixFlags) {
  EXPECT_FALSE(HasRoad(4, 4));
  HexMap[4][4].Road[5] = 1;
  EXPECT_TRUE(HasRoad(4, 4));
  HexMap[4][4].Road[5] = 2;
  EXPECT_TRUE(HasRoad(4, 4));
  HexMap[4][4].Road[5] = -1;
  EXPECT_FALSE(HasRoad(4, 4));
}

TEST_F(MoveRulesTest, OpenGroundConeHoldsPointsLeftAndAWalkablePath) {
  // Five points from (10, 10): the points left on every hex of columns 3..17 and rows 4..16 (odd
  // rows drawn half a hex to the right, '.' not reached); every other hex is not reached either.
  const char* const cone[] = {
      ". . . . . . . . . . . . . . .",   // row 4
      " . . . . 0 0 0 0 0 0 . . . . .",  // row 5
      ". . . . 0 1 1 1 1 1 0 . . . .",
      " . . . 0 1 2 2 2 2 1 0 . . . .",
      ". . . 0 1 2 3 3 3 2 1 0 . . .",
      " . . 0 1 2 3 4 4 3 2 1 0 . . .",
      ". . 0 1 2 3 4 5 4 3 2 1 0 . .",   // row 10: the start hex
      " . . 0 1 2 3 4 4 3 2 1 0 . . .",
      ". . . 0 1 2 3 3 3 2 1 0 . . .",
      " . . . 0 1 2 2 2 2 1 0 . . . .",
      ". . . . 0 1 1 1 1 1 0 . . . .",
      " . . . . 0 0 0 0 0 0 . . . . .",
      ". . . . . . . . . . . . . . .",   // row 16
  };
  int expected[30][30];
  for (auto& column : expected)
    for (int& v : column) v = -1;
  for (int row = 4; row <= 16; ++row) {
    std::istringstream cells(cone[row - 4]);
    std::string cell;
    for (int x = 3; cells >> cell; ++x) expected[x][row] = cell == "." ? -1 : std::stoi(cell);
  }

  MoveRangeOwn(10, 10, 5, 0, 0);
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      ASSERT_EQ(ReachGrid[x][y], expected[x][y]) << x << "," << y;
      ASSERT_EQ(NotReachable[x][y], expected[x][y] == -1 ? 1 : 0) << x << "," << y;
      if (x == 10 && y == 10) {
        EXPECT_EQ(PathGrid[x][y], "0");
      } else if (expected[x][y] == -1) {
        EXPECT_EQ(PathGrid[x][y], "") << x << "," << y;
      } else {
        ASSERT_EQ(PathGrid[x][y].size(), static_cast<std::size_t>(5 - expected[x][y])) << x << "," << y;
        int ex, ey;
        Walk(10, 10, PathGrid[x][y], ex, ey);
        EXPECT_EQ(ex, x);
        EXPECT_EQ(ey, y);
      }
    }
}

TEST_F(MoveRulesTest, TheLaterOfTwoEqualArrivalsKeepsItsPath) {
  // (11, 9) is two steps away by "12" and "21"; the direction-2 branch runs later.
  MoveRangeOwn(10, 10, 2, 0, 0);
  EXPECT_EQ(ReachGrid[11][9], 0);
  EXPECT_EQ(PathGrid[11][9], "21");
  EXPECT_EQ(PathGrid[11][10], "2");
  EXPECT_EQ(PathGrid[12][10], "22");
}

TEST_F(MoveRulesTest, EnemyHexIsNeverEnteredAndItsNeighbourNotPassed) {
  Corridor(10, 2, 27);
  PlaceUnit(1, 0, 10, 10);
  PlaceUnit(2, 1, 14, 10);
  MoveRangeOwn(10, 10, 8, 0, 0);
  EXPECT_EQ(ReachGrid[12][10], 6);
  EXPECT_EQ(ReachGrid[13][10], 5);  // next to the enemy: a stop
  EXPECT_EQ(PathGrid[13][10], "222");
  EXPECT_EQ(ReachGrid[14][10], -1);
  EXPECT_EQ(NotReachable[14][10], 1);
  EXPECT_EQ(ReachGrid[15][10], -1);
  EXPECT_EQ(ReachGrid[2][10], 0);
  EXPECT_EQ(PathGrid[2][10], "55555555");
}

TEST_F(MoveRulesTest, EnemyCityBarsItsHexAndCastsAZone) {
  Corridor(10, 2, 27);
  AddCity(14, 10, 1);
  AddCity(7, 10, 0);  // an own city is passed like open ground
  MoveRangeOwn(10, 10, 8, 0, 0);
  EXPECT_EQ(ReachGrid[13][10], 5);
  EXPECT_EQ(ReachGrid[14][10], -1);
  EXPECT_EQ(ReachGrid[2][10], 0);
  // The other side's flood from the same hex treats the side-1 city as its own.
  MoveRangeOther(10, 10, 8, 0, 0);
  EXPECT_EQ(ReachGrid[14][10], 4);
  EXPECT_EQ(ReachGrid[18][10], 0);
  EXPECT_EQ(ReachGrid[8][10], 6);  // next to the side-0 city: a stop
  EXPECT_EQ(ReachGrid[7][10], -1);
}

TEST_F(MoveRulesTest, ZoneOfControlNeedsAProbeThatEntersTheEnemyHex) {
  struct Case {
    const char* what;
    int enemyTerrain;
    bool roadTowardEnemy;
    int reachBeyond;  // (16, 10): passed only when (14, 10) and (15, 10) are no stops
  } cases[] = {
      {"enemy at sea", 7, false, 2},
      {"enemy in a ford", 5, false, 2},
      {"enemy on a mountain", 3, false, 2},
      {"enemy on rough ground", 2, false, -1},
      {"enemy at sea with a road toward it", 7, true, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    Corridor(10, 2, 27);
    HexMap[14][11].Terrain = c.enemyTerrain;
    PlaceUnit(2, 1, 14, 11);  // below (14, 10) and (15, 10)
    if (c.roadTowardEnemy) HexMap[14][10].Road[2] = HexMap[15][10].Road[3] = 1;
    MoveRangeOwn(10, 10, 8, 0, 0);
    EXPECT_EQ(ReachGrid[14][10], 4) << c.what;
    EXPECT_EQ(ReachGrid[16][10], c.reachBeyond) << c.what;
  }
}

TEST_F(MoveRulesTest, StartNextToTheEnemyCostsFourPoints) {
  Corridor(10, 2, 27);
  PlaceUnit(1, 0, 10, 10);
  PlaceUnit(2, 1, 10, 11);  // at sea: no zone of control, but the penalty
  MoveRangeOwn(10, 10, 8, 0, 0);
  EXPECT_EQ(ReachGrid[10][10], 8);
  EXPECT_EQ(PathGrid[10][10], "0");
  EXPECT_EQ(ReachGrid[11][10], 3);
  EXPECT_EQ(ReachGrid[14][10], 0);
  EXPECT_EQ(ReachGrid[15][10], -1);
  EXPECT_EQ(ReachGrid[6][10], 0);
  // A city of the enemy next to the start gives no penalty.
  SetUp();
  Corridor(10, 2, 27);
  HexMap[10][11].Terrain = 9;
  AddCity(10, 11, 1);
  MoveRangeOwn(10, 10, 8, 0, 0);
  EXPECT_EQ(ReachGrid[6][10], 4);
  EXPECT_EQ(ReachGrid[11][10], 7);  // next to the city: a stop
  // The other side's range pays when the neighbour belongs to ActiveSide.
  SetUp();
  Corridor(10, 2, 27);
  PlaceUnit(2, 0, 10, 11);
  MoveRangeOther(10, 10, 8, 0, 0);
  EXPECT_EQ(ReachGrid[14][10], 0);
}

TEST_F(MoveRulesTest, RoadsAndMountainsInTheFlood) {
  Corridor(10, 2, 27);
  for (int x = 11; x <= 14; ++x) HexMap[x][10].Terrain = 3;
  for (int x = 10; x < 13; ++x) HexMap[x][10].Road[1] = 1;  // road east from (10, 10) to (13, 10)
  MoveRangeOwn(10, 10, 25, 0, 0);
  EXPECT_EQ(ReachGrid[11][10], 24);
  EXPECT_EQ(ReachGrid[13][10], 22);
  EXPECT_EQ(ReachGrid[14][10], 2);   // off the road into a mountain: 20
  EXPECT_EQ(ReachGrid[15][10], -1);  // out of the mountain off the road: 20 again
  EXPECT_EQ(ReachGrid[9][10], 24);
}

TEST_F(MoveRulesTest, RiverExtraCountsTwiceForAZoneOfControlStop) {
  // Across the river from (11, 10) into (12, 10), which lies next to an enemy at (12, 11).
  struct Case {
    bool enemy;
    int mp;
    int reach;
    const char* path;
  } cases[] = {
      {false, 4, 1, "22"},  // river step: 1 + 1
      {false, 3, 0, "22"},
      {true, 5, 1, "22"},   // stop: 1 + 2
      {true, 4, 0, "22"},
      {true, 3, 0, "22"},   // too few for the stop price: priced as an ordinary step
      {true, 2, -1, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    Corridor(10, 2, 27);
    SetRiver(11, 10, 2);
    if (c.enemy) {
      HexMap[12][11].Terrain = 1;
      PlaceUnit(2, 1, 12, 11);
    }
    MoveRangeOwn(10, 10, c.mp, 0, 0);
    EXPECT_EQ(ReachGrid[12][10], c.reach) << c.enemy << " " << c.mp;
    EXPECT_EQ(PathGrid[12][10], c.path) << c.enemy << " " << c.mp;
    if (!c.enemy && c.mp == 4) {
      EXPECT_EQ(ReachGrid[13][10], 0);  // passed on
    }
    if (c.enemy && c.mp == 5) {
      EXPECT_EQ(ReachGrid[13][10], -1);  // not passed
    }
  }
}

TEST_F(MoveRulesTest, ZocStopOnAFordIsStoredThoughTheFordCannotBeEntered) {
  Corridor(10, 2, 27);
  HexMap[13][10].Terrain = 5;
  PlaceUnit(2, 1, 14, 10);
  MoveRangeOwn(10, 10, 6, 0, 0);
  EXPECT_EQ(ReachGrid[13][10], -1);  // 4 on arrival; row 0 prices a ford 20
  SetUp();
  Corridor(10, 2, 27);
  HexMap[13][10].Terrain = 5;
  PlaceUnit(2, 1, 14, 10);
  MoveRangeOwn(10, 10, 25, 0, 0);
  EXPECT_EQ(ReachGrid[12][10], 23);
  EXPECT_EQ(ReachGrid[13][10], 3);  // 23 on arrival, stop price 20
  EXPECT_EQ(PathGrid[13][10], "222");
  // Without the enemy the ford is never entered.
  SetUp();
  Corridor(10, 2, 27);
  HexMap[13][10].Terrain = 5;
  MoveRangeOwn(10, 10, 25, 0, 0);
  EXPECT_EQ(ReachGrid[13][10], -1);
  EXPECT_EQ(NotReachable[13][10], 1);
}

TEST_F(MoveRulesTest, ReentryWithMorePointsReplacesAStoredThreeWithTwo) {
  // Land only at (10, 10), (10, 9), (11, 10) and (11, 9); a river between (11, 10) and (11, 9).
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) HexMap[x][y].Terrain = 7;
  HexMap[10][10].Terrain = HexMap[10][9].Terrain = HexMap[11][10].Terrain = HexMap[11][9].Terrain = 1;
  SetRiver(11, 10, 1);
  MoveRangeOwn(10, 10, 5, 0, 0);
  // "12" leaves 3 at (11, 9); "21" arrives later with 4 and pays 2 across the river.
  EXPECT_EQ(ReachGrid[11][9], 2);
  EXPECT_EQ(PathGrid[11][9], "21");
  EXPECT_EQ(ReachGrid[11][10], 4);
  EXPECT_EQ(ReachGrid[10][9], 4);
}

TEST_F(MoveRulesTest, PortsOfTerrainTwelveJoinTheRange) {
  auto setPorts = [] {
    HexMap[10][10].Terrain = 12;
    HexMap[25][25].Terrain = 12;
    HexMap[2][28].Terrain = 12;
    HexMap[20][3].Terrain = 13;
  };
  setPorts();
  AddCity(10, 10, 0);
  PlaceUnit(1, 0, 10, 10);
  MoveRangeOwnWithPorts(10, 10, 3, 0, 0);
  EXPECT_EQ(NotReachable[25][25], 0);
  EXPECT_EQ(PathGrid[25][25], "0");
  EXPECT_EQ(ReachGrid[25][25], -1);
  EXPECT_EQ(NotReachable[2][28], 0);
  EXPECT_EQ(NotReachable[20][3], 1);
  EXPECT_EQ(PathGrid[10][10], "0");
  EXPECT_EQ(ReachGrid[10][10], 3);
  EXPECT_EQ(ReachGrid[12][10], 1);  // the normal range is still there

  struct Case {
    const char* what;
    int startTerrain;
    bool city;
    int citySide;
    bool other;
  } none[] = {
      {"terrain 13 port", 13, true, 0, false},
      {"terrain 12 without a city record", 12, false, 0, false},
      {"enemy port city", 12, true, 1, false},
      {"other side from an ActiveSide port", 12, true, 0, true},
  };
  for (const Case& c : none) {
    SetUp();
    setPorts();
    HexMap[10][10].Terrain = c.startTerrain;
    if (c.city) AddCity(10, 10, c.citySide);
    if (c.other) MoveRangeOtherWithPorts(10, 10, 3, 0, 0);
    else MoveRangeOwnWithPorts(10, 10, 3, 0, 0);
    EXPECT_EQ(NotReachable[25][25], 1) << c.what;
  }

  SetUp();
  setPorts();
  AddCity(10, 10, 1);
  MoveRangeOtherWithPorts(10, 10, 3, 0, 0);
  EXPECT_EQ(NotReachable[25][25], 0);
  EXPECT_EQ(PathGrid[25][25], "0");
}

TEST_F(MoveRulesTest, AddedRangesSumUpInOneGrid) {
  MoveRangeOwnWithPorts(5, 5, 3, 0, 0);
  AddMoveRangeOwnWithPorts(20, 20, 2, 0, 0);
  EXPECT_EQ(ReachGrid[5][5], 3);
  EXPECT_EQ(ReachGrid[7][5], 1);
  EXPECT_EQ(ReachGrid[20][20], 2);
  EXPECT_EQ(ReachGrid[21][20], 1);
  EXPECT_EQ(PathGrid[21][20], "2");
  // Where the ranges overlap, the added flood enters only hexes it brings more points to.
  AddMoveRangeOwnWithPorts(6, 5, 2, 0, 0);
  EXPECT_EQ(ReachGrid[6][5], 2);
  EXPECT_EQ(PathGrid[6][5], "0");
  EXPECT_EQ(PathGrid[7][5], "2");
  EXPECT_EQ(ReachGrid[7][5], 1);
}

TEST_F(MoveRulesTest, StartOffTheMapLeavesTheGridsAlone) {
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      ReachGrid[x][y] = x - y;
      NotReachable[x][y] = (x + y) % 3;
      PathGrid[x][y] = std::to_string(x * y);
    }
  const Grids before = Grids::Take();
  using Op = void (*)(int, int, int, int, int);
  const Op ops[] = {MoveRangeOwn, MoveRangeOther, MoveRangeOwnWithPorts, MoveRangeOtherWithPorts,
                    AddMoveRangeOwnWithPorts};
  for (Op op : ops)
    for (auto [x, y] : {std::pair{-1, 5}, {30, 0}, {5, 30}, {3, -1}}) {
      op(x, y, 6, 0, 0);
      EXPECT_EQ(Differences(Grids::Take(), before), "") << x << "," << y;
    }
}

TEST_F(MoveRulesTest, SingleFloodStepAndZocTest) {
  // A flood call runs the whole recursion below it.
  ResetMoveGrids();
  MoveFloodOwn(10, 10, "2", 0, 0, 2, 2);
  EXPECT_EQ(ReachGrid[10][10], 1);
  EXPECT_EQ(PathGrid[10][10], "2");
  EXPECT_EQ(ReachGrid[11][10], 0);
  EXPECT_EQ(PathGrid[11][10], "22");
  EXPECT_EQ(PathGrid[10][11], "23");
  EXPECT_EQ(ReachGrid[9][10], -1);  // the way back is not taken
  // The zone-of-control test stores the stop only when it brings more points.
  ResetMoveGrids();
  PlaceUnit(2, 1, 12, 10);
  EXPECT_TRUE(ZocStopOwn(11, 10, "2", 0, 0, 5));
  EXPECT_EQ(ReachGrid[11][10], 4);
  EXPECT_EQ(PathGrid[11][10], "2");
  EXPECT_TRUE(ZocStopOwn(11, 10, "12", 0, 0, 4));
  EXPECT_EQ(PathGrid[11][10], "2");
  EXPECT_FALSE(ZocStopOwn(11, 10, "2", 0, 0, 0));
  EXPECT_FALSE(ZocStopOther(11, 10, "2", 0, 0, 5));  // for the other side the unit is a friend
  ActiveSide = 1;
  EXPECT_TRUE(ZocStopOther(11, 9, "1", 0, 0, 5));
}

// ---------------------------------------------------------------------------------------------
// Random maps against the literal recursion.

class RandomMap {
public:
  explicit RandomMap(unsigned seed) : rng_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  void Build() {
    testsupport::ResetGameState();
    FillBuiltInTables();
    const int style = Int(0, 3);  // 0 open, 1 mixed, 2 rough with many rivers, 3 roads
    static const int open[] = {1, 1, 1, 1, 1, 1, 0, 2};
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y) {
        THexCell& hex = HexMap[x][y];
        if (style == 0 && !Chance(0.08)) hex.Terrain = open[Int(0, 7)];
        else hex.Terrain = Chance(0.5) ? open[Int(0, 7)] : Int(0, 13);
        if (Chance(0.01)) hex.Terrain = 14;
      }
    const double riverP = style == 2 ? 0.25 : style == 0 ? 0.02 : 0.08;
    const double roadP = style == 3 ? 0.3 : 0.05;
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y)
        for (int d = 1; d <= 6; ++d) {
          int nx = x, ny = y;
          HexNeighbour(x, y, d, nx, ny);
          if (Chance(riverP / 2)) {
            HexMap[x][y].River[d - 1] = 1;
            if (OnMapHex(nx, ny) && !Chance(0.1)) HexMap[nx][ny].River[Opposite(d) - 1] = 1;
          }
          if (Chance(roadP / 2)) {
            const int v = Chance(0.05) ? 2 : 1;
            HexMap[x][y].Road[d - 1] = v;
            if (OnMapHex(nx, ny) && !Chance(0.1)) HexMap[nx][ny].Road[Opposite(d) - 1] = v;
          }
        }
    NextCityIndex = 1;
    const int cities = Int(0, 25);
    for (int i = 0; i < cities; ++i) {
      const int x = Int(0, 29), y = Int(0, 29);
      const int side = Int(0, 1);
      if (Chance(0.7)) HexMap[x][y].Terrain = Chance(0.4) ? 12 + side : 8 + Int(0, 3);
      Cities[NextCityIndex].X = x;
      Cities[NextCityIndex].Y = y;
      Cities[NextCityIndex].Side = side;
      ++NextCityIndex;
      if (Chance(0.1) && NextCityIndex < CityStoreSize) {  // a second record on the same hex
        Cities[NextCityIndex] = Cities[NextCityIndex - 1];
        Cities[NextCityIndex].Side = 1 - side;
        ++NextCityIndex;
      }
    }
    const int units = Int(0, 60);
    for (int i = 0; i < units; ++i) {
      TUnitRecord& u = Units[Int(1, MaxUnitSlot)];
      u.OnMap = Chance(0.9) ? 1 : 0;
      u.Side = static_cast<std::uint8_t>(Int(0, 1));
      u.X = static_cast<std::uint8_t>(Int(0, 29));
      u.Y = static_cast<std::uint8_t>(Int(0, 29));
      if (Chance(0.2)) {  // stack on another unit's hex
        const TUnitRecord& other = Units[Int(1, MaxUnitSlot)];
        u.X = other.X;
        u.Y = other.Y;
      }
    }
    ActiveSide = Int(0, 1);
  }

  // A start hex: anywhere, on a unit or on a city.
  void Start(int& x, int& y) {
    const int kind = Int(0, 3);
    if (kind == 1) {
      const TUnitRecord& u = Units[Int(1, MaxUnitSlot)];
      if (u.OnMap) {
        x = u.X;
        y = u.Y;
        return;
      }
    }
    if (kind == 2 && NextCityIndex > 1) {
      const TCityRecord& c = Cities[Int(1, NextCityIndex - 1)];
      x = c.X;
      y = c.Y;
      return;
    }
    x = Int(0, 29);
    y = Int(0, 29);
  }

  // Left-over grids of an earlier computation.
  void ScratchGrids() {
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y) {
        ReachGrid[x][y] = Chance(0.5) ? -1 : Int(-3, 10);
        NotReachable[x][y] = Int(0, 1);
        PathGrid[x][y] = Chance(0.7) ? "" : std::to_string(Int(0, 999));
      }
  }

  std::string Path() {
    static const char* paths[] = {"", "0", "1", "2", "3", "4", "5", "6", "25", "613", "9", "44"};
    return paths[Int(0, 11)];
  }

private:
  std::mt19937 rng_;
};

// Runs the same operation on the same grids with the fast floods and the reference.
template <typename Fast, typename Ref>
std::string Compare(Fast fast, Ref ref) {
  const Grids before = Grids::Take();
  fast();
  const Grids fastResult = Grids::Take();
  before.Put();
  ref();
  const Grids refResult = Grids::Take();
  return Differences(fastResult, refResult);
}

// One recursive flood step of either side, fast and literal, from the same grids.
std::string CompareFlood(bool own, int x, int y, const std::string& path, int row, int carried, int e, int mp) {
  return Compare(
      [&] {
        if (own) MoveFloodOwn(x, y, path, row, carried, e, mp);
        else MoveFloodOther(x, y, path, row, carried, e, mp);
      },
      [&] {
        if (own) moveref::MoveFloodOwn(x, y, path, row, carried, e, mp);
        else moveref::MoveFloodOther(x, y, path, row, carried, e, mp);
      });
}

TEST(MoveRulesRandomTest, FloodsMatchTheLiteralRecursion) {
  std::int64_t calls = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    RandomMap map(seed);
    map.Build();
    for (int op = 0; op < 8; ++op) {
      int x, y;
      map.Start(x, y);
      const int mp = map.Int(0, 10);
      const int row = map.Chance(0.7) ? 0 : map.Int(0, 9);
      const int carried = map.Int(0, 9);
      const int kind = map.Int(0, 6);
      if (map.Chance(0.3)) map.ScratchGrids();
      else ResetMoveGrids();
      moveref::ResetCallCount();
      std::string diff;
      switch (kind) {
        case 0:
          diff = Compare([&] { MoveRangeOwn(x, y, mp, carried, row); },
                         [&] { moveref::MoveRangeOwn(x, y, mp, carried, row); });
          break;
        case 1:
          diff = Compare([&] { MoveRangeOther(x, y, mp, carried, row); },
                         [&] { moveref::MoveRangeOther(x, y, mp, carried, row); });
          break;
        case 2:
          diff = Compare([&] { MoveRangeOwnWithPorts(x, y, mp, carried, row); },
                         [&] { moveref::MoveRangeOwnWithPorts(x, y, mp, carried, row); });
          break;
        case 3:
          diff = Compare([&] { MoveRangeOtherWithPorts(x, y, mp, carried, row); },
                         [&] { moveref::MoveRangeOtherWithPorts(x, y, mp, carried, row); });
          break;
        case 4:
          diff = Compare([&] { AddMoveRangeOwnWithPorts(x, y, mp, carried, row); },
                         [&] { moveref::AddMoveRangeOwnWithPorts(x, y, mp, carried, row); });
          break;
        case 5:
        case 6: {
          std::string path = map.Path();
          int px = x, py = y;
          PrevHexOnPath(x, y, path, px, py);
          if (!OnMapHex(px, py)) path = "0";
          diff = CompareFlood(kind == 5, x, y, path, row, carried, map.Int(0, 7), mp);
          break;
        }
      }
      calls += moveref::CallCount;
      ASSERT_EQ(diff, "") << "seed " << seed << " op " << op << " kind " << kind << " from " << x
                          << "," << y << " mp " << mp << " row " << row << " side " << ActiveSide;
    }
  }
  EXPECT_GT(calls, 1000000);  // the maps exercise the recursion, not only its first tests
}

// Sparse maps: open ground broken up by fords, sea, mountains and terrain 14, with few units and
// cities. With 30 to 60 points the floods run deep and their long paths meet, while the literal
// recursion stays quick.
void BuildSparseMap(RandomMap& map) {
  map.Build();
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      THexCell& hex = HexMap[x][y];
      if (!map.Chance(0.35)) {
        static const int barred[] = {5, 5, 7, 3, 14};
        hex.Terrain = barred[map.Int(0, 4)];
      } else if (hex.Terrain == 3 || hex.Terrain == 5 || hex.Terrain == 7 || hex.Terrain == 14) {
        hex.Terrain = 1;
      }
    }
  for (int n = 1; n <= MaxUnitSlot; ++n)
    if (map.Chance(0.9)) Units[n].OnMap = 0;
  NextCityIndex = std::min(NextCityIndex, map.Int(1, 4));
}

TEST(MoveRulesRandomTest, SparseMapsWithManyPointsMatchTheLiteralRecursion) {
  int deep = 0;  // floods that left a path of 20 steps or more
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomMap map(5000 + seed);
    BuildSparseMap(map);
    int x, y;
    map.Start(x, y);
    const int mp = map.Int(30, 60);
    const int kind = map.Int(0, 4);
    if (map.Chance(0.2)) map.ScratchGrids();
    else ResetMoveGrids();
    std::string diff;
    switch (kind) {
      case 0:
        diff = Compare([&] { MoveRangeOwn(x, y, mp, 0, 0); }, [&] { moveref::MoveRangeOwn(x, y, mp, 0, 0); });
        break;
      case 1:
        diff = Compare([&] { MoveRangeOther(x, y, mp, 0, 0); }, [&] { moveref::MoveRangeOther(x, y, mp, 0, 0); });
        break;
      case 2:
        diff = Compare([&] { MoveRangeOwnWithPorts(x, y, mp, 0, 0); },
                       [&] { moveref::MoveRangeOwnWithPorts(x, y, mp, 0, 0); });
        break;
      case 3:
        diff = Compare([&] { MoveRangeOtherWithPorts(x, y, mp, 0, 0); },
                       [&] { moveref::MoveRangeOtherWithPorts(x, y, mp, 0, 0); });
        break;
      case 4:
        diff = Compare([&] { AddMoveRangeOwnWithPorts(x, y, mp, 0, 0); },
                       [&] { moveref::AddMoveRangeOwnWithPorts(x, y, mp, 0, 0); });
        break;
    }
    ASSERT_EQ(diff, "") << "seed " << seed << " kind " << kind << " from " << x << "," << y << " mp " << mp
                        << " side " << ActiveSide;
    std::size_t longest = 0;
    for (const auto& column : PathGrid)
      for (const std::string& path : column) longest = std::max(longest, path.size());
    deep += longest >= 20;
  }
  EXPECT_GE(deep, 20);  // the maps exercise long paths, not only short ones
}

// Paths longer than the fast floods' inline buffer: a long path handed in, and a flood that grows
// past that length from a moderately long one.
TEST(MoveRulesRandomTest, LongPathsMatchTheLiteralRecursion) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomMap map(1000 + seed);
    map.Build();
    int x, y;
    map.Start(x, y);
    std::string path;
    const int length = map.Int(25, 60);
    for (int k = 0; k < length; ++k) path += static_cast<char>('1' + map.Int(0, 5));
    int px = x, py = y;
    PrevHexOnPath(x, y, path, px, py);
    if (!OnMapHex(px, py)) continue;
    const int mp = map.Int(0, 12);
    const int row = map.Chance(0.7) ? 0 : map.Int(0, 9);
    const int e = map.Int(0, 7);
    const bool own = map.Chance(0.5);
    if (map.Chance(0.3)) map.ScratchGrids();
    else ResetMoveGrids();
    const std::string diff = CompareFlood(own, x, y, path, row, 3, e, mp);
    ASSERT_EQ(diff, "") << "seed " << seed << " path of " << length << " from " << x << "," << y << " mp "
                        << mp;
  }
}

TEST(MoveRulesRandomTest, StepPricesAndZocTestsMatchTheLiteralOnes) {
  RandomMap map(77);
  for (int round = 0; round < 20; ++round) {
    map.Build();
    for (int k = 0; k < 100; ++k) {
      const int x = map.Int(1, 28), y = map.Int(1, 28);
      const std::string path = map.Path();
      const int row = map.Int(0, 9);
      bool fastRoad = map.Chance(0.2), refRoad = fastRoad;
      ASSERT_EQ(MoveCost(x, y, row, path, fastRoad), moveref::MoveCost(x, y, row, path, refRoad));
      ASSERT_EQ(fastRoad, refRoad);
      ASSERT_EQ(RiverCrossingExtra(x, y, row, path, fastRoad),
                moveref::RiverCrossingExtra(x, y, row, path, refRoad));
      int px = -9, py = -9, rx = -9, ry = -9;
      PrevHexOnPath(x, y, path, px, py);
      moveref::PrevHexOnPath(x, y, path, rx, ry);
      ASSERT_EQ(px, rx);
      ASSERT_EQ(py, ry);

      const int mp = map.Int(-1, 8);
      const bool own = map.Chance(0.5);
      map.ScratchGrids();
      bool fastStop = false, refStop = false;
      const std::string diff = Compare(
          [&] { fastStop = own ? ZocStopOwn(x, y, path, row, 0, mp) : ZocStopOther(x, y, path, row, 0, mp); },
          [&] {
            int m = mp;
            refStop = own ? moveref::ZocStopOwn(x, y, path, row, 0, m)
                          : moveref::ZocStopOther(x, y, path, row, 0, mp);
          });
      ASSERT_EQ(fastStop, refStop) << round << " " << k;
      ASSERT_EQ(diff, "") << round << " " << k;
    }
  }
}

TEST(MoveRulesRandomTest, DeepOpenGroundFloodMatchesTheLiteralRecursion) {
  // Twelve points on open ground: over a million calls full of ties between equal arrivals.
  testsupport::ResetOpenGround();
  HexMap[16][14].River[2] = HexMap[16][15].River[5] = 1;
  Units[1].OnMap = 1;
  Units[1].Side = 1;
  Units[1].X = 20;
  Units[1].Y = 12;
  const std::string diff = Compare([] { MoveRangeOwn(14, 14, 12, 0, 0); },
                                   [] { moveref::MoveRangeOwn(14, 14, 12, 0, 0); });
  EXPECT_EQ(diff, "");
}

// ---------------------------------------------------------------------------------------------
// Floods of 14 to 20 points over even ground, where the floods replay the runs that they would make
// again unchanged: against the same floods with the replays switched off (which the tests above hold
// to the literal recursion), and against the literal recursion where it stays quick.

// One operation with the replays and without, from the same grids.
template <typename Op>
std::string CompareWithPlain(Op op) {
  return Compare([&] { op(); },
                 [&] {
                   const testsupport::TFloodsWithoutReplays plain;
                   op();
                 });
}

// Open ground with a little rough ground, a few rivers, roads, fords and sea, and the units and
// cities of RandomMap::Build.
void BuildEvenMap(RandomMap& map) {
  map.Build();
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      THexCell& hex = HexMap[x][y];
      for (int d = 0; d < 6; ++d) hex.River[d] = hex.Road[d] = 0;
      if (hex.Terrain >= 8 && hex.Terrain <= 13) continue;
      static const int rare[] = {0, 2, 2, 3, 4, 5, 7, 14};
      hex.Terrain = map.Chance(0.9) ? 1 : rare[map.Int(0, 7)];
    }
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y)
      for (int d = 1; d <= 6; ++d) {
        int nx = x, ny = y;
        HexNeighbour(x, y, d, nx, ny);
        if (!OnMapHex(nx, ny)) continue;
        if (map.Chance(0.004)) HexMap[x][y].River[d - 1] = HexMap[nx][ny].River[Opposite(d) - 1] = 1;
        if (map.Chance(0.01)) HexMap[x][y].Road[d - 1] = HexMap[nx][ny].Road[Opposite(d) - 1] = 1;
      }
}

// Every range operation and the flood step of either side, by kind 0..6.
void RunFloodOperation(int kind, int x, int y, int mp, int row, const std::string& path, int e) {
  switch (kind) {
    case 0: MoveRangeOwn(x, y, mp, 0, row); break;
    case 1: MoveRangeOther(x, y, mp, 0, row); break;
    case 2: MoveRangeOwnWithPorts(x, y, mp, 0, row); break;
    case 3: MoveRangeOtherWithPorts(x, y, mp, 0, row); break;
    case 4: AddMoveRangeOwnWithPorts(x, y, mp, 0, row); break;
    case 5: MoveFloodOwn(x, y, path, row, 0, e, mp); break;
    default: MoveFloodOther(x, y, path, row, 0, e, mp); break;
  }
}

TEST(MoveRulesRandomTest, FloodsOfManyPointsMatchTheFloodsWithoutReplays) {
  const std::int64_t replaysBefore = FloodMemoReplays();
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomMap map(9000 + seed);
    BuildEvenMap(map);
    for (int op = 0; op < 2; ++op) {
      int x, y;
      map.Start(x, y);
      const int mp = map.Int(15, 20);
      const int row = map.Chance(0.8) ? 0 : map.Int(0, 7);
      const int kind = map.Int(0, 6);
      std::string path = map.Path();
      int px = x, py = y;
      PrevHexOnPath(x, y, path, px, py);
      if (!OnMapHex(px, py)) path = "0";
      const int e = map.Int(0, 7);
      if (map.Chance(0.3)) map.ScratchGrids();
      else ResetMoveGrids();
      const std::string diff = CompareWithPlain([&] { RunFloodOperation(kind, x, y, mp, row, path, e); });
      ASSERT_EQ(diff, "") << "seed " << seed << " op " << op << " kind " << kind << " from " << x << "," << y
                          << " mp " << mp << " row " << row << " side " << ActiveSide;
    }
  }
  EXPECT_GT(FloodMemoReplays() - replaysBefore, 100000);  // the maps are of the kind that replays
}

TEST(MoveRulesRandomTest, OpenGroundFloodWithReplaysMatchesTheLiteralRecursion) {
  // Fourteen points on open ground with a road, a river and enemy units: every kind of tie and of
  // value that falls again, through replayed runs.
  testsupport::ResetOpenGround();
  HexMap[16][14].River[2] = HexMap[16][15].River[5] = 1;
  for (int x = 8; x < 20; ++x) HexMap[x][17].Road[1] = HexMap[x + 1][17].Road[4] = 1;
  for (auto [slot, x, y] : {std::tuple{1, 20, 12}, {2, 11, 9}}) {
    Units[slot].OnMap = 1;
    Units[slot].Side = 1;
    Units[slot].X = static_cast<std::uint8_t>(x);
    Units[slot].Y = static_cast<std::uint8_t>(y);
  }
  const std::int64_t replaysBefore = FloodMemoReplays();
  const std::string diff = Compare([] { MoveRangeOwn(14, 14, 14, 0, 0); },
                                   [] { moveref::MoveRangeOwn(14, 14, 14, 0, 0); });
  EXPECT_EQ(diff, "");
  EXPECT_GT(FloodMemoReplays(), replaysBefore);
}

// Each flood keeps its replays to itself: floods from the same hex with the same points after a
// unit moved, a city changed hands, the supply grid was built again, and on a new map, each as
// without replays.
TEST(MoveRulesRandomTest, ReplaysNeverOutliveTheirFlood) {
  const std::int64_t replaysBefore = FloodMemoReplays();
  RandomMap map(4242);
  BuildEvenMap(map);
  ActiveSide = 0;
  const int x = 14, y = 14;
  for (int i = 1; i <= MaxUnitSlot; ++i)
    if (Units[i].X == x && Units[i].Y == y) Units[i].OnMap = 0;
  auto check = [&](const char* after) {
    const std::string diff = CompareWithPlain([&] { MoveRangeOwn(x, y, 18, 0, 0); });
    EXPECT_EQ(diff, "") << "after " << after;
  };
  check("the first flood");
  check("the same flood again");

  TUnitRecord& enemy = Units[MaxUnitSlot];  // an enemy unit moves next to the start
  enemy.OnMap = 1;
  enemy.Side = 1;
  enemy.X = x + 1;
  enemy.Y = y;
  check("an enemy unit moved next to the start");
  enemy.X = x + 3;
  check("it moved on");
  enemy.OnMap = 0;
  check("it left the map");

  TCityRecord& city = testsupport::AddCity(x - 2, y, 0, 8);
  check("a city of the own side");
  city.Side = 1;
  HexMap[city.X][city.Y].Terrain = 9;
  check("the city changed hands");

  CalcSupply(0);
  check("the supply grid was built again");

  RandomMap other(4243);
  BuildEvenMap(other);
  ActiveSide = 0;
  check("a new map");
  EXPECT_GT(FloodMemoReplays(), replaysBefore);
}

}  // namespace
