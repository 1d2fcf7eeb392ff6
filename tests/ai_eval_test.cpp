// The computer opponent's hex masks and direction turn, and its force ratios and score terms, on
// small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GameState.h"
#include "game/ai/AiMask.h"
#include "game/rules/ForceRatios.h"
#include "game/rules/Header.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/Startup.h"
#include "model/HexGeometry.h"
#include "platform/core/Round.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Masks

using Cells = std::vector<std::pair<int, int>>;  // (X, Y) in scan order, X outer

Cells MarkedCells() {
  Cells cells;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      if (SectorMask[x][y] != 0) cells.emplace_back(x, y);
  return cells;
}

// Every cell of the given rows from column `from` to column `to`.
void AddRow(Cells& cells, int y, int from, int to) {
  for (int x = from; x <= to; ++x) cells.emplace_back(x, y);
}

Cells Sorted(Cells cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// Axial steps (column, row) of directions 0..6 on a map whose odd rows sit half a hex right.
constexpr int kAxialStep[7][2] = {{0, 0}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};

// The wedge from (x, y) opening in direction d, built from its definition: the apex plus any
// non-negative number of steps in each of the two directions beside d, rows within 21 of the apex.
void ExpectedWedge(int x, int y, int d, bool (&cells)[30][30]) {
  const int left = d == 1 ? 6 : d - 1;
  const int right = d == 6 ? 1 : d + 1;
  const int q0 = x - (y - (y & 1)) / 2;
  for (auto& column : cells)
    for (bool& c : column) c = false;
  for (int a = 0; a <= 90; ++a)
    for (int b = 0; b <= 90; ++b) {
      const int q = q0 + a * kAxialStep[left][0] + b * kAxialStep[right][0];
      const int r = y + a * kAxialStep[left][1] + b * kAxialStep[right][1];
      if (std::abs(r - y) > 21) continue;
      const int cx = q + (r - (r & 1)) / 2;
      if (OnMapHex(cx, r)) cells[cx][r] = true;
    }
}

class AiMaskTest : public ::testing::Test {
protected:
  void SetUp() override { testsupport::ResetGameState(); }
};

TEST_F(AiMaskTest, SectorIsTheWedgeBetweenTheTwoNeighbouringDirections) {
  bool expected[30][30];
  for (int ax = 0; ax < MapSize; ++ax)
    for (int ay = 0; ay < MapSize; ++ay)
      for (int d = 1; d <= 6; ++d) {
        SectorMask[29 - ax][29 - ay] = 1;  // left over from an earlier use: cleared first
        MaskSector(ax, ay, d);
        ExpectedWedge(ax, ay, d, expected);
        std::ostringstream wrong;
        int count = 0;
        for (int x = 0; x < MapSize; ++x)
          for (int y = 0; y < MapSize; ++y)
            if ((SectorMask[x][y] == 1) != expected[x][y])
              if (count++ < 4) wrong << " (" << x << "," << y << ")";
        ASSERT_EQ(count, 0) << "apex (" << ax << "," << ay << ") d" << d << ":" << wrong.str();
      }
}

TEST_F(AiMaskTest, SectorReachesTwentyOneRowsFromTheApex) {
  auto rowsMarked = [] {
    std::vector<int> rows;
    for (int y = 0; y < MapSize; ++y)
      for (int x = 0; x < MapSize; ++x)
        if (SectorMask[x][y] != 0) {
          rows.push_back(y);
          break;
        }
    return rows;
  };
  std::vector<int> all, from8;
  for (int y = 0; y < MapSize; ++y) all.push_back(y);
  for (int y = 8; y < MapSize; ++y) from8.push_back(y);

  MaskSector(10, 10, 2);
  EXPECT_EQ(rowsMarked(), all);
  EXPECT_EQ(SectorMask[10][10], 1);
  EXPECT_EQ(SectorMask[9][10], 0);
  MaskSector(10, 29, 1);
  EXPECT_EQ(rowsMarked(), from8);
}

TEST_F(AiMaskTest, SectorOutsideTheDirectionsIsEmpty) {
  for (int d : {0, 7, -1}) {
    MaskSector(5, 5, 2);
    MaskSector(5, 5, d);
    EXPECT_TRUE(MarkedCells().empty()) << "d" << d;
    EXPECT_EQ(DistanceToMask(5, 5), 50) << "d" << d;
  }
}

TEST_F(AiMaskTest, RaysRunToTheEdgeOfTheMap) {
  Cells west, east, northEast;
  AddRow(west, 5, 0, 4);
  AddRow(east, 5, 6, 29);
  northEast = {{6, 4}, {6, 3}, {7, 2}, {7, 1}, {8, 0}};

  MaskRay(5, 5, 5);
  EXPECT_EQ(MarkedCells(), Sorted(west));
  MaskRay(5, 5, 2);
  EXPECT_EQ(MarkedCells(), Sorted(east));
  MaskRay(5, 5, 1);
  EXPECT_EQ(MarkedCells(), Sorted(northEast));

  // AddMaskRay keeps what is marked; MaskRay starts afresh.
  AddMaskRay(5, 5, 5);
  Cells both = northEast;
  both.insert(both.end(), west.begin(), west.end());
  EXPECT_EQ(MarkedCells(), Sorted(both));
  MaskRay(0, 5, 5);
  EXPECT_TRUE(MarkedCells().empty());
}

TEST_F(AiMaskTest, RowsAndLinesAreClippedToTheMap) {
  struct Case {
    const char* name;
    void (*mark)();
    Cells expected;
  };
  Cells westLine;  // 21 steps north-west from (10, 5): rows 4..0, then off the map
  AddRow(westLine, 4, 0, 10);
  AddRow(westLine, 3, 0, 9);
  AddRow(westLine, 2, 0, 9);
  AddRow(westLine, 1, 0, 8);
  AddRow(westLine, 0, 0, 8);
  Cells eastLine;  // 21 steps north-east from (10, 25): rows 24..4, the start row unmarked
  for (int k = 1; k <= 21; ++k) AddRow(eastLine, 25 - k, 10 + (k + 1) / 2, 29);
  Cells leftEdge;  // 21 steps south-west from (0, 0) leave the map at once; east of them is all
  for (int y = 1; y <= 21; ++y) AddRow(leftEdge, y, 0, 29);
  Cells row7West, row7East, row2;
  AddRow(row7West, 7, 0, 3);
  AddRow(row7East, 7, 25, 29);
  AddRow(row2, 2, 0, 29);
  const Case cases[] = {
      {"row west", [] { MaskRowWest(3, 7); }, row7West},
      {"row east", [] { MaskRowEast(25, 7); }, row7East},
      {"row west from beyond the map", [] { MaskRowWest(40, 2); }, row2},
      {"row east from before the map", [] { MaskRowEast(-5, 2); }, row2},
      {"row west from before the map", [] { MaskRowWest(-1, 2); }, {}},
      {"row above the map", [] { MaskRowEast(5, -1); }, {}},
      {"row below the map", [] { MaskRowWest(5, 30); }, {}},
      {"west of a line that leaves the top", [] { MaskWestOfLine(10, 5, 6); }, westLine},
      {"east of a line", [] { MaskEastOfLine(10, 25, 1); }, eastLine},
      {"east of a line off the left edge", [] { MaskEastOfLine(0, 0, 4); }, leftEdge},
      {"west of a line off the left edge", [] { MaskWestOfLine(0, 0, 4); }, {}},
  };
  for (const Case& c : cases) {
    ClearMask();
    c.mark();
    EXPECT_EQ(MarkedCells(), Sorted(c.expected)) << c.name;
  }
}

TEST_F(AiMaskTest, DistanceToTheNearestMarkedHex) {
  MaskRay(5, 5, 2);  // row 5, columns 6..29
  EXPECT_EQ(DistanceToMask(6, 5), 0);
  EXPECT_EQ(DistanceToMask(5, 5), 1);
  EXPECT_EQ(DistanceToMask(10, 10), 5);
  EXPECT_EQ(DistanceToMask(0, 0), HexDistance({0, 0}, {6, 5}));
  ClearMask();
  SectorMask[20][20] = 1;
  EXPECT_EQ(DistanceToMask(2, 3), HexDistance({2, 3}, {20, 20}));
  ClearMask();
  EXPECT_EQ(DistanceToMask(2, 3), 50);
}

TEST(TurnDirectionTwiceTest, TwoStepsClockwiseAndOtherValuesUnchanged) {
  const std::pair<int, int> cases[] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 1},
                                       {6, 2}, {0, 0}, {7, 7}, {-1, -1}};
  for (auto [d, turned] : cases) EXPECT_EQ(TurnDirectionTwice(d), turned) << d;
}

// ---------------------------------------------------------------------------------------------
// Force ratios and score terms

// Puts a unit of the side on the hex in the first free slot and returns the slot.
int Place(int side, int x, int y, int strength = 1) {
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (u.OnMap != 0) continue;
    u.OnMap = 1;
    u.Side = static_cast<std::uint8_t>(side);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Strength = strength;
    u.InOrder = 1;
    return i;
  }
  ADD_FAILURE() << "no free slot";
  return 0;
}

void AddCity(int x, int y, int strength) {
  TCityRecord& c = Cities[NextCityIndex++];
  c.X = x;
  c.Y = y;
  c.Strength = strength;
}

TPoint Neighbour(TPoint p, int d) {
  TPoint n = p;
  HexNeighbour(p.X, p.Y, d, n.X, n.Y);
  return n;
}

class AiEvalTest : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  static void Reset() {
    testsupport::ResetInitialisedState();
  }
};

// Around hex (10, 10): E (11, 10) and W (9, 10) are next to it, (12, 10) and (8, 10) two hexes
// away, (13, 10) three, (14, 10) four and (15, 10) five. Side 0 is the side judged.
constexpr TPoint kP{10, 10};

TEST_F(AiEvalTest, ForceRatioTable) {
  struct Case {
    const char* name;
    void (*setUp)();
    double around, near;
  };
  const Case cases[] = {
      {"one own unit adjacent across open ground",
       [] { Place(0, 11, 10, 12); Place(1, 12, 10, 10); }, 12.0 / 10, 12.0 / 10},
      {"every adjacent own unit across a river",
       [] {
         Place(0, 11, 10, 12);
         Place(1, 12, 10, 10);
         HexMap[11][10].River[5 - 1] = 1;  // the own hex's side facing west, toward P
       },
       12.0 / 15, 12.0 / 15},
      {"the river flag read is the own unit's hex's",
       [] {
         Place(0, 11, 10, 12);
         Place(1, 12, 10, 10);
         HexMap[10][10].River[2 - 1] = 1;
       },
       12.0 / 10, 12.0 / 10},
      {"one of two adjacent units without a river is enough",
       [] {
         Place(0, 11, 10, 6);
         Place(0, 9, 10, 6);
         Place(1, 12, 10, 10);
         HexMap[11][10].River[5 - 1] = 1;
       },
       12.0 / 10, 12.0 / 10},
      {"no own unit adjacent", [] { Place(0, 8, 10, 12); Place(1, 12, 10, 10); }, 12.0 / 15,
       12.0 / 15},
      {"own units only beyond two hexes", [] { Place(0, 13, 10, 12); Place(1, 12, 10, 10); }, 0.0,
       0.0},
      {"no unit at all", [] {}, 0.0, 0.0},
      {"no enemy and no city: the own strength with its leader",
       [] { Units[Place(0, 11, 10, 12)].CombatModifier = 2; }, 14.0, 14.0},
      {"enemy three hexes away", [] { Place(0, 11, 10, 12); Place(1, 13, 10, 10); }, 12.0 / 10,
       12.0},
      {"enemy four hexes away", [] { Place(0, 11, 10, 12); Place(1, 14, 10, 10); }, 12.0 / 10,
       12.0},
      {"enemy five hexes away", [] { Place(0, 11, 10, 12); Place(1, 15, 10, 10); }, 12.0, 12.0},
      {"rough terrain", [] {
         HexMap[10][10].Terrain = 2;
         Place(0, 11, 10, 12);
         Place(1, 12, 10, 10);
       },
       12.0 / 11, 12.0 / 11},
      {"a city on rough terrain: its strength counts, the terrain does not",
       [] {
         HexMap[10][10].Terrain = 2;
         AddCity(10, 10, 6);
         Place(0, 11, 10, 12);
         Place(1, 12, 10, 10);
       },
       12.0 / 16, 12.0 / 16},
      {"a city and no enemy", [] { AddCity(10, 10, 6); Place(0, 11, 10, 12); }, 12.0 / 6,
       12.0 / 6},
      {"units out of order count half, halves to even",
       [] {
         Units[Place(0, 11, 10, 7)].InOrder = 0;  // 3.5 -> 4
         Place(0, 9, 10, 8);
         Units[Place(1, 12, 10, 5)].InOrder = 0;  // 2.5 -> 2
         Units[Place(1, 12, 10, 5)].InOrder = 2;  // anything but 1 is out of order
         Place(1, 12, 10, 6);
       },
       12.0 / 10, 12.0 / 10},
      {"a fortified enemy", [] {
         Place(0, 11, 10, 12);
         Units[Place(1, 12, 10, 10)].Fortified = 1;
         Units[Place(0, 9, 10, 0)].Fortified = 1;  // an own fortified unit changes nothing
       },
       12.0 / 12, 12.0 / 12},
      {"leaders: the best commander of each side",
       [] {
         const int own = Place(0, 11, 10, 12);
         Units[own].CombatModifier = 3;
         const int ownSub = Place(0, 11, 10, 0);
         Units[ownSub].CombatModifier = 6;  // a subordinate's value does not count
         Units[ownSub].Superior = own;
         const int enemy = Place(1, 12, 10, 10);
         Units[enemy].CombatModifier = 1;
         const int sub = Place(1, 12, 10, 0);
         Units[sub].CombatModifier = 5;  // on either side
         Units[sub].Superior = enemy;
       },
       14.0 / 12, 14.0 / 12},
      {"air support", [] {
         AirSupportFactor = 1.5;
         Place(0, 11, 10, 12);
         Place(1, 12, 10, 10);
       },
       12.0 / 15, 12.0 / 15},
  };
  for (const Case& c : cases) {
    Reset();
    c.setUp();
    EXPECT_DOUBLE_EQ(ForceRatioAround(kP, 0), c.around) << c.name;
    EXPECT_DOUBLE_EQ(ForceRatioNear(kP, 0), c.near) << c.name;
  }
}

// Rounding x.5 +- a few units of the last place: the extended products decide, not double ones.
TEST_F(AiEvalTest, ForceRatioRoundsExtendedProducts) {
  // Rough terrain, D = 15, river factor 1: (1.1 + 1 + 1 - 2) x 15 is just above 16.5.
  const double tm = 110 / 100.0;
  const std::int64_t inDouble = plat::Round(static_cast<long double>((tm + 1.0 + 1.0 - 2.0) * 15));
  const std::int64_t inExtended =
      plat::Round((static_cast<long double>(tm) + 1.0 + 1.0 - 2) * 15);
  ASSERT_NE(inDouble, inExtended);
  ASSERT_EQ(inExtended, 17);
  HexMap[10][10].Terrain = 2;
  Place(0, 11, 10, 17);
  Place(1, 12, 10, 15);
  EXPECT_DOUBLE_EQ(ForceRatioAround(kP, 0), 17.0 / 17);

  // A = 95 under the leader factor l / 10: 95 x 0.3 and 95 x 1.3 lie a hair from x.5.
  struct Case {
    int ownLeader, enemyLeader;
    std::int64_t ownCounted, enemyCounted;  // A' and D3 of an enemy of 10
  };
  const Case cases[] = {{0, 7, 29, 3}, {3, 0, 123, 13}};
  for (const Case& c : cases) {
    const int l = c.ownLeader - c.enemyLeader + 10;
    const std::int64_t doubleA = plat::Round(static_cast<long double>(95 * (l / 10.0)));
    const std::int64_t extendedA = plat::Round(95 * (static_cast<long double>(l) / 10));
    ASSERT_NE(doubleA, extendedA) << "l " << l;
    ASSERT_EQ(extendedA, c.ownCounted) << "l " << l;
    Reset();
    Units[Place(0, 11, 10, 95)].CombatModifier = c.ownLeader;
    Units[Place(1, 12, 10, 10)].CombatModifier = c.enemyLeader;
    EXPECT_DOUBLE_EQ(ForceRatioAround(kP, 0), static_cast<double>(c.ownCounted) / c.enemyCounted)
        << "l " << l;
  }
}

// An enemy stack E of (10, 10), at (11, 10); (10, 10) is E's west neighbour (side 5).
TEST_F(AiEvalTest, EncirclementTable) {
  const TPoint enemy{11, 10};
  struct Case {
    const char* name;
    const char* ownSides;    // E's sides holding a unit of side 0
    const char* enemySides;  // E's sides holding a unit of side 1
    int terrainSide, terrain;
    int expected;
  };
  const Case cases[] = {
      {"five own neighbours", "12346", "", 0, 1, 7},
      {"two open sides in a row", "346", "", 0, 1, 7},
      {"two open sides apart", "246", "", 0, 1, 7},
      {"three open sides in a row", "46", "", 0, 1, 0},
      {"three open, the middle one a mountain", "46", "", 2, 3, 7},
      {"three open, the middle one shallows", "46", "", 2, 5, 7},
      {"three open, the middle one sea", "46", "", 2, 7, 7},
      {"three open, the middle one rough", "46", "", 2, 2, 0},
      {"three open, the middle one river", "46", "", 2, 6, 0},
      {"three open, an outer one a mountain", "46", "", 1, 3, 0},
      {"an enemy neighbour closes nothing", "46", "2", 0, 1, 0},
      {"no own unit at all", "", "", 0, 1, 0},
  };
  for (const Case& c : cases) {
    Reset();
    Place(1, enemy.X, enemy.Y);
    for (auto [sides, side] : {std::pair{c.ownSides, 0}, std::pair{c.enemySides, 1}})
      for (const char* s = sides; *s; ++s) {
        const TPoint m = Neighbour(enemy, *s - '0');
        Place(side, m.X, m.Y);
      }
    if (c.terrainSide != 0) {
      const TPoint m = Neighbour(enemy, c.terrainSide);
      HexMap[m.X][m.Y].Terrain = c.terrain;
    }
    EXPECT_EQ(EncirclementScore(10, 10, 0), c.expected) << c.name;
  }
}

TEST_F(AiEvalTest, EncirclementCountsEachStackAndOnlyEnemyStacks) {
  // The enemy's first unit decides: a stack led by a unit of side 0 is not an enemy stack.
  const TPoint enemy{11, 10};
  const int lead = Place(0, enemy.X, enemy.Y);
  Place(1, enemy.X, enemy.Y);
  for (int j : {1, 2, 3, 4, 6}) {
    const TPoint m = Neighbour(enemy, j);
    Place(0, m.X, m.Y);
  }
  EXPECT_EQ(EncirclementScore(10, 10, 0), 0);
  Units[lead].Side = 1;
  EXPECT_EQ(EncirclementScore(10, 10, 0), 7);
  EXPECT_EQ(EncirclementScore(10, 10, 1), 0);  // for side 1 the stack is its own
}

TEST_F(AiEvalTest, EncirclementTakesTheMapEdgeAsClosed) {
  // (0, 11) on the west edge; enemies at (0, 10) and (0, 12) lie on the edge too, each with
  // three sides off the map. (1, 10) closes the first one's east sides, (1, 12) the second's.
  Place(1, 0, 10);
  Place(1, 0, 12);
  Place(0, 1, 10);
  EXPECT_EQ(EncirclementScore(0, 11, 0), 7);
  Place(0, 1, 12);
  EXPECT_EQ(EncirclementScore(0, 11, 0), 14);

  // A lone enemy on the west edge of an even row, judged from its east: the hex itself closes
  // sides 1..3 and the edge sides 4..6.
  Reset();
  Place(1, 0, 20);
  EXPECT_EQ(EncirclementScore(1, 20, 0), 7);
  // On the top edge, judged from below: sides 1 and 6 are off the map; 5 is still open.
  Reset();
  Place(1, 10, 0);
  EXPECT_EQ(EncirclementScore(10, 1, 0), 0);
  Place(0, 9, 0);
  EXPECT_EQ(EncirclementScore(10, 1, 0), 7);
}

TEST_F(AiEvalTest, AdjacentEnemyScoreByCount) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 8}, {2, 6}, {5, 0}, {6, -2}};
  for (auto [n, expected] : cases) {
    Reset();
    for (int d = 1; d <= n; ++d) {
      const TPoint m = Neighbour(kP, d);
      Place(1, m.X, m.Y);
    }
    Place(0, 10, 10);  // units on the hex itself are not neighbours
    EXPECT_EQ(AdjacentEnemyScore(10, 10, 0), expected) << n << " enemies";
  }
  // The first unit of a neighbour decides to whom it belongs.
  Reset();
  Place(0, 11, 10);
  Place(1, 11, 10);
  EXPECT_EQ(AdjacentEnemyScore(10, 10, 0), 0);
  Place(1, 9, 10);
  Place(0, 9, 10);
  EXPECT_EQ(AdjacentEnemyScore(10, 10, 0), 8);
}

TEST_F(AiEvalTest, FrontScoreByDirection) {
  // Weight of one enemy neighbour in directions 1..6 for side 1 and for side 0.
  const int side1[7] = {0, 20, 5, 0, 0, 0, 5};
  const int side0[7] = {0, 0, 0, 5, 20, 5, 0};
  for (int d = 1; d <= 6; ++d) {
    Reset();
    const TPoint m = Neighbour(kP, d);
    Place(1, m.X, m.Y);
    EXPECT_EQ(FrontScore(10, 10, 0), side0[d]) << "side 0, d" << d;
    Reset();
    Place(0, m.X, m.Y);
    EXPECT_EQ(FrontScore(10, 10, 1), side1[d]) << "side 1, d" << d;
  }
  Reset();
  Place(0, 10, 9);   // NE
  Place(0, 11, 10);  // E
  Place(1, 9, 9);    // NW, its own side
  EXPECT_EQ(FrontScore(10, 10, 1), 25);
}

TEST_F(AiEvalTest, RiverEdgeScoreFacesTheComputersEnemies) {
  ComputerSide = 1;
  Place(0, 11, 10);                 // E, behind a river on this hex's side
  HexMap[10][10].River[2 - 1] = 1;
  EXPECT_EQ(RiverEdgeScore(10, 10, 0), -3);
  Place(0, 9, 10);                  // W, river only on the neighbour's own side
  HexMap[9][10].River[2 - 1] = 1;
  EXPECT_EQ(RiverEdgeScore(10, 10, 0), 0);
  Place(1, 10, 11);                 // SE, the computer's own
  Place(0, 10, 9);                  // NE, open
  EXPECT_EQ(RiverEdgeScore(10, 10, 0), 3);
  EXPECT_EQ(RiverEdgeScore(10, 10, 1), 3);  // the third argument is not read
  ComputerSide = 0;
  EXPECT_EQ(RiverEdgeScore(10, 10, 1), 3);  // now only SE counts
}

TEST_F(AiEvalTest, StackJoinScoreThresholds) {
  struct Case {
    const char* name;
    int rank, leadership, subordinates;  // of the unit on the hex
    int expected;
  };
  // The joining unit has rank 0 and leadership 3.
  const Case cases[] = {
      {"higher rank, lower leadership, room left", 1, 2, 1, 10},
      {"commands as many as its leadership", 1, 2, 2, 10},
      {"commands more than its leadership", 1, 2, 3, 0},
      {"same rank", 0, 2, 0, 0},
      {"same leadership", 1, 3, 0, 0},
  };
  for (const Case& c : cases) {
    Reset();
    const int u = Place(0, 2, 2);
    Units[u].Leadership = 3;
    const int k = Place(0, 10, 10);
    Units[k].Rank = c.rank;
    Units[k].Leadership = c.leadership;
    Units[k].SubordinateCount = c.subordinates;
    EXPECT_EQ(StackJoinScore(10, 10, u), c.expected) << c.name;
  }

  Reset();
  const int u = Place(0, 2, 2);
  Units[u].Leadership = 3;
  auto joinable = [](int side) {
    const int k = Place(side, 10, 10);
    Units[k].Rank = 1;
    Units[k].Leadership = 1;
  };
  EXPECT_EQ(StackJoinScore(10, 10, u), 0);  // an empty hex
  joinable(0);
  joinable(0);
  EXPECT_EQ(StackJoinScore(10, 10, u), 20);
  Phase = phAttack;
  EXPECT_EQ(StackJoinScore(10, 10, u), 0);
  Phase = phEnemyMove;
  Units[2].Side = 1;  // the hex's first unit now belongs to the other side
  EXPECT_EQ(StackJoinScore(10, 10, u), 0);
}

TEST_F(AiEvalTest, IsMostlyShakenCountsTheConfused) {
  struct Case {
    int commanderInOrder, subordinates, confused;
    bool expected;
  };
  const Case cases[] = {
      {1, 4, 2, false}, {1, 4, 3, true}, {0, 0, 0, true},  {1, 0, 0, false},
      {0, 4, 2, true},  {0, 4, 1, false}, {1, 3, 2, true}, {1, 1, 1, true},
      {2, 0, 0, true},  {2, 2, 1, true},  // anything but 1 is confused
  };
  for (const Case& c : cases) {
    Reset();
    const int u = Place(0, 5, 5);
    Units[u].InOrder = static_cast<std::uint8_t>(c.commanderInOrder);
    Units[u].SubordinateCount = c.subordinates;
    for (int i = 0; i <= c.subordinates; ++i) {
      const int s = Place(0, 5, 5);
      Units[s].Superior = u;
      // The confused ones alternate 0 and 2; one confused unit past the count is not counted.
      Units[s].InOrder = i == c.subordinates ? 0 : i < c.confused ? static_cast<std::uint8_t>(2 * (i % 2)) : 1;
      Units[u].Subordinates[i] = s;
    }
    EXPECT_EQ(IsMostlyShaken(u), c.expected)
        << c.commanderInOrder << " " << c.subordinates << " " << c.confused;
  }
}

TEST_F(AiEvalTest, NoFortifiedCommanderAtLooksAtTheComputersCommanders) {
  ComputerSide = 1;
  EXPECT_TRUE(NoFortifiedCommanderAt(10, 10));
  const int player = Place(0, 10, 10);
  Units[player].Fortified = 1;
  const int commander = Place(1, 10, 10);
  const int sub = Place(1, 10, 10);
  Units[sub].Superior = commander;
  Units[sub].Fortified = 1;
  EXPECT_TRUE(NoFortifiedCommanderAt(10, 10));
  Units[commander].Fortified = 1;
  EXPECT_FALSE(NoFortifiedCommanderAt(10, 10));
  Units[commander].OnMap = 0;
  EXPECT_TRUE(NoFortifiedCommanderAt(10, 10));
}

}  // namespace
