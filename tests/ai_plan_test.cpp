// The computer opponent's planning: the strategic target list of side 0, and each unit's
// objective and destination, on small hand-made maps; the front direction against a literal
// version; the whole planning of the sample scenario with and without the table of units by hex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "game/ai/AiDestination.h"
#include "game/ai/AiMask.h"
#include "game/ai/AiTargets.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/UnitsAtCheck.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Startup.h"
#include "game/rules/Supply.h"
#include "model/HexGeometry.h"
#include "support/SampleScenario.h"
#include "support/GameState.h"

namespace {

using testsupport::AddCity;
using testsupport::Corridor;
using testsupport::FillTerrain;
using testsupport::LayRoad;
using testsupport::SurroundHex;

// A unit of the side in order, with the strength, no target and no objective.
TUnitRecord& Place(int slot, int side, int x, int y, int strength = 1) {
  TUnitRecord& u = testsupport::PlaceUnit(slot, side, x, y);
  u.Strength = strength;
  u.InOrder = 1;
  u.TargetX = u.TargetY = -1;
  u.ObjectiveX = u.ObjectiveY = -1;
  return u;
}

// The hexes of the map on which PathGrid holds a path.
int PathsStored() {
  int n = 0;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) n += !PathGrid[x][y].empty();
  return n;
}

bool SameHex(const TScoredHex& e, int x, int y) { return e.X == x && e.Y == y; }

const TScoredHex* FindEntry(const TScoredHex* list, int count, int x, int y) {
  for (int i = 0; i < count; ++i)
    if (SameHex(list[i], x, y)) return &list[i];
  return nullptr;
}

std::int32_t CandidateScore(int x, int y) {
  const TScoredHex* e = FindEntry(AITargetCandidates, AITargetCandidateCount, x, y);
  EXPECT_NE(e, nullptr) << "(" << x << "," << y << ") is no candidate";
  return e ? e->Score : 0;
}

std::int32_t MoveScoreOf(int x, int y) {
  const TScoredHex* e = FindEntry(MoveCandidates, MoveCandidateCount, x, y);
  EXPECT_NE(e, nullptr) << "(" << x << "," << y << ") is no move candidate";
  return e ? e->Score : 0;
}

std::string Hexes(const TScoredHex* list, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "(" + std::to_string(list[i].X) + "," + std::to_string(list[i].Y) + ")";
  return s;
}

class AiPlanTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetOpenGround();
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // The computer plays `side`, and its units are the ones that move.
  static void ComputerPlays(int side) {
    ComputerSide = side;
    PlayerSide = 1 - side;
    ActiveSide = side;
  }
};

// ---------------------------------------------------------------------------------------------
// Helper tables

TEST_F(AiPlanTest, LinkCountNotOneIsFalseOnlyForADeadEnd) {
  struct Case {
    std::vector<std::pair<int, int>> flags;  // (side, value)
    bool expected;
  };
  const Case cases[] = {
      {{}, true},                       // no road side
      {{{2, 1}}, false},                // a dead end
      {{{3, 2}}, false},                // any value above 0 counts
      {{{1, -1}, {2, 1}}, false},       // a negative flag does not
      {{{1, 1}, {4, 1}}, true},         // a road through
      {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    for (auto [side, value] : c.flags) HexMap[10][10].Road[side - 1] = value;
    EXPECT_EQ(HexLinkCountNotOne(10, 10), c.expected) << c.flags.size() << " flags";
  }
}

TEST_F(AiPlanTest, TerrainRunsFromTheMountainAndSeaNeighbours) {
  struct Case {
    int x, y;
    std::vector<std::pair<int, int>> neighbours;  // (direction, terrain)
    int expected;
  };
  const Case cases[] = {
      {10, 10, {}, 20},
      {10, 10, {{2, 3}}, 10},
      {10, 10, {{2, 3}, {5, 7}}, 4},
      {10, 10, {{1, 7}, {2, 7}, {3, 3}}, 3},
      {10, 10, {{1, 3}, {2, 3}, {3, 3}, {4, 7}, {5, 7}, {6, 7}}, 0},
      {10, 10, {{1, 2}, {2, 4}, {3, 5}, {4, 6}, {5, 8}, {6, 12}}, 20},  // other terrains do not count
      {10, 10, {{0, 3}}, 20},                                           // nor the hex itself
      {0, 0, {{2, 7}, {3, 7}}, 4},  // a corner: only two neighbours lie on the map
  };
  for (const Case& c : cases) {
    SetUp();
    for (auto [d, terrain] : c.neighbours) {
      int nx = c.x, ny = c.y;
      HexNeighbour(c.x, c.y, d, nx, ny);
      HexMap[nx][ny].Terrain = terrain;
    }
    EXPECT_EQ(ScoreTerrainRuns(c.x, c.y), c.expected) << "(" << c.x << "," << c.y << ") " << c.neighbours.size();
  }
}

TEST_F(AiPlanTest, FlankedWhenReachedNeighboursLeaveTwoDirections120DegreesApartOpen) {
  ComputerPlays(0);
  struct Case {
    const char* name;
    int x, y;
    std::vector<int> reached;                     // directions whose neighbour has a path
    std::vector<std::pair<int, int>> units;       // (direction, side), in slot order
    bool expected;
  };
  const Case cases[] = {
      {"nothing reached", 10, 10, {}, {}, false},
      {"one neighbour opens it and the two beside it", 10, 10, {1}, {}, true},
      {"enemies beside the reached one", 10, 10, {1}, {{6, 1}, {2, 1}}, false},
      {"one enemy beside it: 1 and 2 open", 10, 10, {1}, {{6, 1}}, false},
      {"a second reached neighbour opens 3", 10, 10, {1, 3}, {{6, 1}}, true},
      {"own units leave it open", 10, 10, {1}, {{6, 0}, {2, 0}}, true},
      {"the first unit of a hex decides: own", 10, 10, {1}, {{6, 0}, {6, 1}}, true},
      {"the first unit of a hex decides: enemy", 10, 10, {1}, {{6, 1}, {6, 0}}, false},
      {"the hex's own path counts for nothing", 10, 10, {0}, {}, false},
      // Off the map nobody stands: from (0, 10) directions 4, 5 and 6 lie off the map.
      {"off-map neighbours are open", 0, 10, {1, 3}, {{1, 1}, {2, 1}, {3, 1}}, true},
      {"off-map neighbours are never reached", 0, 10, {5}, {}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    ComputerPlays(0);
    for (int d : c.reached) {
      int nx = c.x, ny = c.y;
      HexNeighbour(c.x, c.y, d, nx, ny);
      if (OnMapHex(nx, ny)) PathGrid[nx][ny] = "1";
    }
    int slot = 1;
    for (auto [d, side] : c.units) {
      int nx = c.x, ny = c.y;
      HexNeighbour(c.x, c.y, d, nx, ny);
      Place(slot++, side, nx, ny);
    }
    EXPECT_EQ(IsHexFlanked(c.x, c.y), c.expected) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// The reach floods of the flank test

TEST_F(AiPlanTest, ReachOfTheOtherSideWhileSideZeroIsActiveStopsOneRingOut) {
  ComputerPlays(0);
  Place(1, 1, 10, 10).ActionPoints = 6;
  FloodUnitReach(10, 10, 6, 0, 0);
  // Every neighbour lies next to the flooding unit itself, an enemy of side 0.
  EXPECT_EQ(PathsStored(), 7);
  EXPECT_EQ(ReachGrid[10][10], 6);
  EXPECT_EQ(PathGrid[10][10], "0");
  for (int d = 1; d <= 6; ++d) {
    int nx = 10, ny = 10;
    HexNeighbour(10, 10, d, nx, ny);
    EXPECT_EQ(ReachGrid[nx][ny], 5) << d;
    EXPECT_EQ(PathGrid[nx][ny], std::to_string(d));
    EXPECT_EQ(NotReachable[nx][ny], 0);
  }
}

TEST_F(AiPlanTest, ReachPassesUnitsAndAddsUpButStopsAtTheOtherSidesCities) {
  ComputerPlays(1);
  Place(1, 1, 10, 10);
  Place(2, 0, 11, 10);   // an enemy next to the start: entered, and no start penalty
  AddCity(8, 10, 0, 8);  // an enemy city: never entered
  ReachGrid[10][13] = 9;  // what the grids hold stays unless a flood brings more
  FloodUnitReach(10, 10, 3, 0, 0);
  EXPECT_EQ(ReachGrid[11][10], 2);
  EXPECT_EQ(PathGrid[11][10], "2");
  EXPECT_EQ(ReachGrid[12][10], 1) << "next to the enemy: a stop";
  EXPECT_EQ(ReachGrid[9][10], 2) << "next to the city: a stop, with the full points";
  EXPECT_EQ(ReachGrid[8][10], -1);
  EXPECT_TRUE(PathGrid[8][10].empty());
  EXPECT_EQ(ReachGrid[10][13], 9);
  EXPECT_EQ(ReachGrid[10][12], 1) << "two steps south, away from both";

  // A second unit's reach joins the first.
  FloodUnitReach(20, 20, 1, 0, 0);
  EXPECT_EQ(ReachGrid[21][20], 0);
  EXPECT_EQ(ReachGrid[11][10], 2);
}

// ---------------------------------------------------------------------------------------------
// The strategic target list

// A road network of side 0 over terrain 0 (no terrain weights): from the source (2,20) east to
// the dead end (14,20), and from the junction (12,20) north-east to the dead end (13,18). The
// objective lies east at (25,20); the front line is column 10, so x <= 10 lies behind it.
class AiTargetsTest : public AiPlanTest {
protected:
  void SetUp() override {
    AiPlanTest::SetUp();
    FillTerrain(0);
    ComputerPlays(0);
    ActiveSide = 1;  // the target list makes it 0
    SupplySource[0] = {2, 20};
    LayRoad(2, 20, "222222222222", 0);
    LayRoad(12, 20, "11", 0);
    ObjectiveHex = {25, 20};
    FrontLine = 10;
  }
};

TEST_F(AiTargetsTest, CandidatesOfAQuietRoadNetworkScoredAndSorted) {
  ScoreAITargets();

  // Every term by hand, on a map with no enemy, no river, no city and terrain 0 everywhere:
  // 1000 per hex to the objective; 300 x (50 - 20) for no mountain or sea around; 500 per road
  // side at a junction; 6 x (50 - trunk value) over the 5 x 5 block (306 per hex off the trunk:
  // 25 x 306 = 7650, less 6 x (value + 1) per trunk hex in the block); and the local road flood of
  // range 5, 30 x (20 - (5 - distance)) over the block, whose distances add up to 48:
  // 30 x (25 x 15 + 48) = 12690. Trunk values: 45 less the road steps from the source.
  constexpr std::int32_t kFixed = 9000 + 7650 + 12690;
  EXPECT_EQ(CandidateScore(12, 20), 13000 + kFixed + 1500 - 6 * (38 + 37 + 36 + 35 + 34 + 35 + 34));
  EXPECT_EQ(CandidateScore(11, 20), 14000 + kFixed - 6 * (39 + 38 + 37 + 36 + 35 + 35 + 34));
  EXPECT_EQ(CandidateScore(13, 20), 12000 + kFixed - 6 * (37 + 36 + 35 + 34 + 35 + 34));
  EXPECT_EQ(CandidateScore(12, 19), 13000 + kFixed - 6 * (38 + 37 + 36 + 35 + 34 + 35 + 34));
  EXPECT_EQ(CandidateScore(12, 20), 42346);

  // The source (-55) and the two dead ends are no candidates; behind the front line, the column
  // of the front line included, every candidate scores -100000. Of equal scores the last one
  // goes up first, so the sort swaps them about.
  const std::string sorted = "(12,20)(11,20)(12,19)(13,20)(5,20)(6,20)(7,20)(8,20)(9,20)(10,20)(3,20)(4,20)";
  EXPECT_EQ(Hexes(AITargetCandidates, AITargetCandidateCount), sorted);
  for (int i = 4; i < AITargetCandidateCount; ++i) EXPECT_EQ(AITargetCandidates[i].Score, -100000);
  EXPECT_TRUE(SameHex(AITargetCandidates[AITargetCandidateCount], -1, -1));

  // The three next best lie within 4 of the best; the rest lie behind the front line.
  ASSERT_EQ(AITargetCount, 1);
  EXPECT_EQ(AITargets[0].X, 12);
  EXPECT_EQ(AITargets[0].Y, 20);
  EXPECT_EQ(AITargets[0].Score, 42346);

  EXPECT_EQ(ActiveSide, 0);
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      ASSERT_EQ(SupplyGrid[x][y], -1);
      ASSERT_EQ(ReachGrid[x][y], -1);
      ASSERT_TRUE(PathGrid[x][y].empty());
    }

  // A second call starts afresh.
  ScoreAITargets();
  EXPECT_EQ(Hexes(AITargetCandidates, AITargetCandidateCount), sorted);
  EXPECT_EQ(AITargetCount, 1);
}

TEST_F(AiTargetsTest, TheSixBestLieMoreThanFourApartAndNearTheEnemyMoreThanThree) {
  FrontLine = 0;  // nothing but column 0 lies behind it
  LayRoad(14, 20, "222222", 0);  // on to the dead end (20,20)
  // Own cities raise six candidates above the rest, in this order.
  const std::pair<int, int> raised[] = {{5, 1000000}, {9, 900000}, {10, 800000}, {4, 700000}, {6, 600000}, {3, 500000}};
  for (auto [x, bonus] : raised) AddCity(x, 20, 0, 8).Durability = bonus + 3;
  // An enemy within 3 of the candidates (15,20) .. (18,20) and of nothing else.
  Place(1, 1, 16, 23).ActionPoints = 3;

  ScoreAITargets();
  EXPECT_EQ(Hexes(AITargetCandidates, 6), "(5,20)(9,20)(10,20)(4,20)(6,20)(3,20)");
  // (9,20) lies 4 from (5,20), (10,20) 5; the others lie closer. Then the first of the sorted
  // candidates near the enemy, and none of the others within 3 of it.
  ASSERT_EQ(AITargetCount, 3);
  EXPECT_TRUE(SameHex(AITargets[0], 5, 20));
  EXPECT_TRUE(SameHex(AITargets[1], 10, 20));
  int firstNearEnemy = -1;
  for (int i = 0; i < AITargetCandidateCount && firstNearEnemy == -1; ++i)
    if (HexDistance({AITargetCandidates[i].X, AITargetCandidates[i].Y}, {16, 23}) <= 3) firstNearEnemy = i;
  ASSERT_NE(firstNearEnemy, -1);
  EXPECT_EQ(AITargets[2].X, AITargetCandidates[firstNearEnemy].X);
  EXPECT_EQ(AITargets[2].Y, 20);
  EXPECT_EQ(AITargets[2].Score, AITargetCandidates[firstNearEnemy].Score) << "a copy of the whole entry";
  EXPECT_GE(AITargets[2].X, 15);
  EXPECT_LE(AITargets[2].X, 18);
}

TEST_F(AiTargetsTest, AnEnemyNearTheObjectiveAddsTheFixedHex) {
  // A road along row 9 from the source (0,9); the objective at (6,8); nothing behind the front.
  AiPlanTest::SetUp();
  FillTerrain(0);
  ComputerPlays(0);
  SupplySource[0] = {0, 9};
  LayRoad(0, 9, "2222222222", 0);
  LayRoad(2, 9, "6", 0);  // to the dead end (2,8), a trunk hex next to (3,6)
  ObjectiveHex = {6, 8};
  FrontLine = 0;
  HexMap[3][6].River[0] = HexMap[3][6].River[1] = 1;

  // Within 3 of the objective (and 4 of (3,6), inside its block of enemy units).
  Place(1, 1, 6, 5, 7).ActionPoints = 4;
  ScoreAITargets();
  // (3,6) is scored on the supply grid that has already been cleared: 306 per surrounding hex;
  // 500 per river side; it has no road, so the local flood gives 630 per hex.
  constexpr std::int32_t fixedHex = 1000 * 4              // from the objective
                                    + 100 * 7 + 1000 * 46 // the enemy, 4 away
                                    + 2 * 500 + 9000 + 25 * 306
                                    - 100000 * 4 - 1000000 * 4  // from the objective and that enemy
                                    + 25 * 630;
  static_assert(fixedHex == -4315900);
  EXPECT_EQ(CandidateScore(3, 6), fixedHex);
  ASSERT_GE(AITargetCount, 1);
  EXPECT_TRUE(SameHex(AITargets[0], AITargetCandidates[0].X, AITargetCandidates[0].Y)) << "no fixed first target";
  EXPECT_FALSE(SameHex(AITargets[0], 3, 6));

  // Within 2: (3,6) is the first target. (8,8) cuts the road at (7,9), so the candidates are
  // (1,9) .. (6,9); the best, (6,9), lies 5 from (3,6), the others within 4 of it or of (3,6).
  Units[1].X = 8;
  Units[1].Y = 8;
  ScoreAITargets();
  EXPECT_TRUE(SameHex(AITargetCandidates[0], 6, 9));
  ASSERT_EQ(AITargetCount, 2);
  EXPECT_EQ(AITargets[0].X, 3);
  EXPECT_EQ(AITargets[0].Y, 6);
  EXPECT_EQ(AITargets[0].Score, 0);
  EXPECT_EQ(AITargets[0].Spare, 0);
  EXPECT_TRUE(SameHex(AITargets[1], 6, 9));
  EXPECT_EQ(AITargets[1].Score, AITargetCandidates[0].Score);
}

TEST_F(AiTargetsTest, ScoresWrapAroundAs32BitIntegers) {
  // Three enemies 2 from (11,20): each one's strength is doubled by its own doubling and by every
  // later one's (8, 4 and 2 times). An own unit on the candidate keeps the enemy's force ratio
  // there low, so that the score is not divided by 1000.
  Place(1, 0, 11, 20, 1000000000);
  const int enemyX[3] = {10, 11, 12};
  auto scoreWith = [&](const std::int64_t (&strength)[3]) {
    for (int k = 0; k < 3; ++k) Place(2 + k, 1, enemyX[k], 22, static_cast<std::int32_t>(strength[k])).ActionPoints = 2;
    ScoreAITargets();
    return CandidateScore(11, 20);
  };
  const std::int64_t small[3] = {1, 2, 3};
  const std::int64_t added[3] = {20000000, 21000000, 22000000};
  const std::int64_t large[3] = {small[0] + added[0], small[1] + added[1], small[2] + added[2]};

  const std::int64_t exact = std::int64_t{scoreWith(small)} + 100 * (8 * added[0] + 4 * added[1] + 2 * added[2]);
  ASSERT_GT(exact, std::int64_t{INT32_MAX});
  EXPECT_EQ(scoreWith(large), static_cast<std::int32_t>(static_cast<std::uint32_t>(exact)));
}

// ---------------------------------------------------------------------------------------------
// Range factors and the walk along a path

TEST_F(AiPlanTest, RangeFactorsRoundHalfToEven) {
  Corridor(15);
  ComputerPlays(1);
  ObjectiveHex = {29, 15};
  TUnitRecord& u = Place(1, 1, 0, 15);
  u.Posture = 1;
  struct Case {
    int points, objectiveRange, destinationRange;
  };
  // Objective: x2.0 up to 5, x1.8 for 6 and 7, x1.3 from 8 (19.5 gives 20). Destination: x2.0,
  // x1.5 (10.5 gives 10), x1.0.
  const Case cases[] = {{0, 0, 0}, {5, 10, 10}, {6, 11, 9}, {7, 13, 10}, {8, 10, 8}, {15, 20, 15}};
  for (const Case& c : cases) {
    u.ActionPoints = c.points;
    ChooseObjective(1);
    EXPECT_EQ(MoveCandidateCount, c.objectiveRange + 1) << c.points << " points";
    u.ActionPoints = c.points;
    ChooseMoveDestination(1);
    EXPECT_EQ(MoveCandidateCount, c.destinationRange + 1) << c.points << " points";
  }
}

TEST_F(AiPlanTest, WalkPathGoesWhileThePointsLast) {
  HexMap[5][5].Road[1] = 1;   // a road from (5,5) east
  HexMap[6][5].River[1] = 1;  // a river on the east side of (6,5)
  HexMap[10][10].Terrain = 3; // a mountain
  HexMap[21][20].Terrain = 7; // sea
  struct Case {
    int x, y, points, row;
    const char* path;
    TPoint end;
  };
  const Case cases[] = {
      {15, 15, 3, 0, "2222", {18, 15}},  // out of points after three steps
      {15, 15, 4, 0, "2222", {19, 15}},
      {15, 15, 9, 0, "0", {15, 15}},
      {15, 15, 9, 0, "", {15, 15}},
      {15, 15, 1, 0, "02", {16, 15}},    // a "0" costs nothing
      {15, 15, 9, 0, "1", {16, 14}},     // odd rows sit half a hex right
      {6, 5, 1, 0, "2", {6, 5}},         // across the river: 2
      {6, 5, 2, 0, "2", {7, 5}},
      {5, 5, 2, 0, "22", {7, 5}},        // after a road step the river costs nothing extra
      {10, 10, 19, 0, "2", {10, 10}},    // leaving the mountain off the road: 20
      {10, 10, 20, 0, "2", {11, 10}},
      {20, 20, 50, 8, "2", {20, 20}},    // the row prices the sea at 100
      {20, 20, 100, 8, "2", {21, 20}},
      {29, 5, 10, 0, "22", {29, 5}},     // the walk ends at the edge of the map
  };
  for (const Case& c : cases) {
    const TPoint end = WalkPath(c.x, c.y, c.points, c.row, c.path);
    EXPECT_EQ(end.X, c.end.X) << "(" << c.x << "," << c.y << ") " << c.points << " \"" << c.path << "\"";
    EXPECT_EQ(end.Y, c.end.Y) << "(" << c.x << "," << c.y << ") " << c.points << " \"" << c.path << "\"";
  }
}

// ---------------------------------------------------------------------------------------------
// The objective

class ObjectiveTest : public AiPlanTest {
protected:
  void SetUp() override {
    AiPlanTest::SetUp();
    ComputerPlays(1);
    ObjectiveHex = {27, 27};
    TUnitRecord& u = Place(1, 1, 10, 10, 8);
    u.ActionPoints = 5;
    u.Posture = 1;
  }
  static TPoint Objective() { return {Units[1].ObjectiveX, Units[1].ObjectiveY}; }
  static std::string Entries() {
    std::string s;
    for (int i = 0; i < ObjectiveCandidateCount; ++i) {
      const TScoredHex& e = ObjectiveCandidates[i];
      s += "(" + std::to_string(e.X) + "," + std::to_string(e.Y) + ":" + std::to_string(e.Score) + ")";
    }
    return s;
  }
};

TEST_F(ObjectiveTest, NothingNearGivesTheScenariosObjective) {
  ChooseObjective(1);
  EXPECT_EQ(Objective().X, 27);
  EXPECT_EQ(Objective().Y, 27);
  EXPECT_EQ(ObjectiveCandidateCount, 0);
  EXPECT_EQ(MoveCandidateCount, 331) << "every hex within 10";
  EXPECT_EQ(Units[1].TargetX, -1);
  EXPECT_EQ(ReachGrid[10][10], -1) << "grids reset";
}

TEST_F(ObjectiveTest, EnemyCitiesByOddsAndPosture) {
  // Three enemy cities, each reached from one hex only: A and B of equal worth, A easier to take;
  // C, the worthiest, so weak that the odds against it exceed 7.
  TCityRecord& a = AddCity(14, 6, 0, 8);
  SurroundHex(14, 6, 7, {4});
  TCityRecord& b = AddCity(14, 14, 0, 8);
  SurroundHex(14, 14, 7, {6});
  TCityRecord& c = AddCity(6, 10, 0, 8);
  SurroundHex(6, 10, 7, {2});
  a.Strength = 2;  // odds 8 / 2 = 4
  b.Strength = 4;  // odds 2
  c.Strength = 1;  // odds 8
  a.MaxStrength = b.MaxStrength = 10;
  c.MaxStrength = 100;

  ChooseObjective(1);
  // 4 x (-1 + 10): the city hex itself is never reached.
  EXPECT_EQ(Entries(), "(14,6:36)(14,14:36)");
  EXPECT_EQ(Objective().X, 14);
  EXPECT_EQ(Objective().Y, 6) << "36 + 10 x 4 beats 36 + 10 x 2";
  EXPECT_EQ(Units[1].TargetX, -1);
  EXPECT_EQ(Units[1].TargetY, -1);

  Units[1].Posture = 4;
  ChooseObjective(1);
  EXPECT_EQ(Objective().X, 14);
  EXPECT_EQ(Objective().Y, 14) << "36 - 5 x 2 beats 36 - 5 x 4";
}

TEST_F(ObjectiveTest, ACityNextToThreeReachedHexesIsListedThreeTimesAndMerged) {
  TCityRecord& m = AddCity(13, 10, 0, 8);
  SurroundHex(13, 10, 7, {3, 4, 5});
  m.Strength = 2;
  m.MaxStrength = 10;
  ChooseObjective(1);
  // 36 each; then each adds the others' current scores: 36 + 36 + 36, 36 + 108 + 36, 36 + 108 + 180.
  EXPECT_EQ(Entries(), "(13,10:108)(13,10:180)(13,10:324)");
  EXPECT_EQ(Objective().X, 13);
  EXPECT_EQ(Objective().Y, 10);
}

TEST_F(ObjectiveTest, ACityOnTheRoadsOfTheSupplyHubScoresPerSuppliedHex) {
  // The road from (19,15) reaches (21,15), the one neighbour of the city (22,15) on land.
  LayRoad(19, 15, "22");
  TCityRecord& s = AddCity(22, 15, 0, 8);
  SurroundHex(22, 15, 7, {5});
  s.Strength = 8;
  s.MaxStrength = 10;
  Units[1].X = 17;
  Units[1].Y = 15;
  ChooseObjective(1);
  EXPECT_EQ(Entries(), "(22,15:" + std::to_string(4 * 9 + 1000 * 9) + ")");
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) ASSERT_EQ(SupplyGrid[x][y], -1);
}

TEST_F(ObjectiveTest, AnEnemyStackIsListedOnceWithTheRoadsAroundIt) {
  Place(2, 0, 13, 10, 4);
  HexMap[14][10].Road[0] = HexMap[14][10].Road[2] = 1;  // two road sides next to it
  HexMap[13][10].Road[1] = 1;                           // and one of its own
  ChooseObjective(1);
  // The first reached hex next to it in the scan (X outer) is (12,9), 3 steps away: 20 x 7.
  EXPECT_EQ(Entries(), "(13,10:" + std::to_string(20 * 7 + 30 * 2 + 30) + ")");
  EXPECT_EQ(Objective().X, 13);
  EXPECT_EQ(Objective().Y, 10);
}

TEST_F(ObjectiveTest, SideZeroFallsBackOnItsStrategicTarget) {
  ComputerPlays(0);
  Units[1].Side = 0;
  Units[1].Posture = 4;
  TUnitRecord& u = Units[1];
  // 10 hexes away: 100 x (50 - 10); odds with nobody there: the unit's own 8.
  u.AIObjective = {20, 10, 0, 7};
  ChooseObjective(1);
  EXPECT_EQ(Entries(), "(20,10:4000)");
  EXPECT_EQ(Objective().X, 20);
  EXPECT_EQ(Objective().Y, 10);

  u.AIObjective = {20, 10, -3961, 0};  // 4000 - 3961 - 5 x 8 = -1: not above -1.0
  ChooseObjective(1);
  EXPECT_EQ(Objective().X, 27);
  EXPECT_EQ(Objective().Y, 27);
  u.AIObjective = {20, 10, -3960, 0};  // 0
  ChooseObjective(1);
  EXPECT_EQ(Objective().X, 20);

  u.AIObjective = {0, 0, 0, 0};  // never allotted: no target at (0, 0)
  ChooseObjective(1);
  EXPECT_EQ(ObjectiveCandidateCount, 0);
  EXPECT_EQ(Objective().X, 27);
  EXPECT_EQ(Objective().Y, 27);

  ComputerPlays(1);  // a side-1 computer has no strategic targets
  u.Side = 1;
  u.AIObjective = {20, 10, 0, 7};
  ChooseObjective(1);
  EXPECT_EQ(ObjectiveCandidateCount, 0);
  EXPECT_EQ(Objective().X, 27);
}

// ---------------------------------------------------------------------------------------------
// The destination

class DestinationTest : public AiPlanTest {
protected:
  // The unit in the corridor at (0,15) with 5 points, its objective at the far end.
  void SetUp() override {
    AiPlanTest::SetUp();
    Corridor(15);
    ComputerPlays(1);
    SupplySource[1] = {29, 29};
    TUnitRecord& u = Place(1, 1, 0, 15);
    u.ActionPoints = 5;
    u.Posture = 1;
    u.ObjectiveX = 29;
    u.ObjectiveY = 15;
    u.StayScore = 777;
  }
};

TEST_F(DestinationTest, TheBestHexOfTheRangeIsPaidUpToWhereThePointsLast) {
  ChooseMoveDestination(1);
  // (x,15) scores 5 - (10 - x) - 50 x (100 - (29 - x)): lowest at x = 10, which the unit's own
  // 5 points cover as far as (5,15).
  EXPECT_EQ(MoveCandidateCount, 11);
  EXPECT_EQ(MoveScoreOf(10, 15), -4045);
  EXPECT_EQ(MoveScoreOf(0, 15), -5 - 50 * 71);
  const TUnitRecord& u = Units[1];
  EXPECT_EQ(u.MoveScore, -4045);
  EXPECT_EQ(u.DestX, 5);
  EXPECT_EQ(u.DestY, 15);
  EXPECT_EQ(u.Path.Str(), "22222");
  EXPECT_EQ(u.ActionPointsMax, 5);
  EXPECT_EQ(u.ActionPoints, 0) << "10 - the 5 points left at (5,15)";
  EXPECT_EQ(u.StayScore, 777) << "a commander keeps its StayScore";
  EXPECT_EQ(ReachGrid[0][15], -1) << "grids reset";
}

TEST_F(DestinationTest, AHexWhoseWalkTheRealPointsOverrunIsPassedOver) {
  // A road step out of (0,15), then a river on every hex side eastward. The flood pays each
  // crossing (2); the walk keeps its road flag and crosses for 1.
  LayRoad(0, 15, "2");
  for (int x = 1; x < 6; ++x) HexMap[x][15].River[1] = HexMap[x + 1][15].River[4] = 1;
  TUnitRecord& u = Units[1];
  u.ActionPoints = 3;  // 6 to flood with: (1,15) 5, (2,15) 3, (3,15) 1
  ChooseMoveDestination(1);
  // (3,15) would score 3 - 1 - 50 x 74, but the walk to it on 3 points ends there, where the
  // flood holds 1: 6 - 1 = 5 points, more than the unit has. It keeps its first score.
  EXPECT_EQ(MoveCandidateCount, 4);
  EXPECT_EQ(MoveScoreOf(3, 15), 2);
  EXPECT_EQ(MoveScoreOf(2, 15), 0 - 50 * 73);
  EXPECT_EQ(u.DestX, 2);
  EXPECT_EQ(u.Path.Str(), "22");
  EXPECT_EQ(u.ActionPoints, 0);
  EXPECT_EQ(u.MoveScore, -3650);
}

TEST_F(DestinationTest, StayScoreIsTheScoreOfTheSuperiorsHexWhileItIsInRange) {
  TUnitRecord& boss = Place(2, 1, 3, 15);
  boss.Rank = 1;
  boss.Leadership = 3;
  Units[1].Superior = 2;
  ChooseMoveDestination(1);
  EXPECT_EQ(Units[1].StayScore, (5 - 7) - 50 * (100 - 26));

  boss.X = 12;  // out of range
  Units[1].StayScore = 777;
  Units[1].ActionPoints = 5;
  ChooseMoveDestination(1);
  EXPECT_EQ(Units[1].StayScore, 777);
}

TEST_F(DestinationTest, NoPointsKeepTheUnitWhereItIs) {
  TUnitRecord& u = Units[1];
  u.ActionPoints = 0;
  u.ActionPointsMax = 9;
  ChooseMoveDestination(1);
  EXPECT_EQ(MoveCandidateCount, 1);
  EXPECT_EQ(u.MoveScore, -50 * 71);
  EXPECT_EQ(u.Path.Str(), "0");
  EXPECT_EQ(u.DestX, 0);
  EXPECT_EQ(u.DestY, 15);
  EXPECT_EQ(u.ActionPoints, 0);
  EXPECT_EQ(u.ActionPointsMax, 0);
}

TEST_F(DestinationTest, APostureAboveFourScoresNothingAndStays) {
  TUnitRecord& u = Units[1];
  u.Posture = 5;
  u.Path.Assign("123");
  u.DestX = u.DestY = 7;
  u.ActionPointsMax = 9;
  u.MoveScore = 55;
  ChooseMoveDestination(1);
  EXPECT_EQ(MoveScoreOf(10, 15), 5 - 0) << "only the first score";
  EXPECT_EQ(u.Path.Str(), "0");
  EXPECT_EQ(u.DestX, 0);
  EXPECT_EQ(u.DestY, 15);
  EXPECT_EQ(u.ActionPoints, 5);
  EXPECT_EQ(u.ActionPointsMax, 9);
  EXPECT_EQ(u.MoveScore, 55);
}

TEST_F(AiPlanTest, HoldingPostureLinesUpOnTwoRaysFromTheObjective) {
  ComputerPlays(1);
  TUnitRecord& u = Place(1, 1, 14, 10);
  u.ActionPoints = 5;
  u.Posture = 4;
  u.ObjectiveX = 20;
  u.ObjectiveY = 10;
  // The enemy commander 4 away, alone: its front direction is 1 (all six directions tie and the
  // last wins), so the rays run from the objective in directions 5 (W) and 3 (SE).
  TUnitRecord& j = Place(3, 0, 14, 14, 10);
  j.Facing = 3;
  // A finished unit with the same objective, and one that may still move.
  TUnitRecord& done = Place(4, 1, 16, 12);
  done.CanMove = 0;
  done.ObjectiveX = 20;
  done.ObjectiveY = 10;
  TUnitRecord& moving = Place(5, 1, 12, 8);
  moving.CanMove = 1;
  moving.ObjectiveX = 20;
  moving.ObjectiveY = 10;
  // The computer's trunk: (17,8), one road step from its source.
  SupplySource[1] = {16, 8};
  LayRoad(16, 8, "2");

  ChooseMoveDestination(1);
  // Each score: 5 - points left, less 400 x (100 - distance to the objective), then:
  EXPECT_EQ(MoveScoreOf(16, 10), -3 - 400 * 96 - 400 * 54) << "on the ray, distance 4";
  EXPECT_EQ(MoveScoreOf(17, 10), -2 - 400 * 97 + 1000 * 55) << "on the ray, distance 3";
  EXPECT_EQ(MoveScoreOf(18, 10), -1 - 400 * 98 - 400 * 56);
  EXPECT_EQ(MoveScoreOf(21, 12), 3 - 400 * 98 - 400 * 56) << "on the south-east ray";
  EXPECT_EQ(MoveScoreOf(17, 8), -1 - 400 * 96 - 10000) << "on the trunk";
  EXPECT_EQ(MoveScoreOf(16, 12), -2 - 400 * 95 - 2000) << "a finished unit with the same objective";
  EXPECT_EQ(MoveScoreOf(12, 8), -2 - 400 * 91) << "a unit still to move does not count";
  EXPECT_EQ(MoveScoreOf(14, 12), -3 - 400 * 93 + 1000) << "next to the enemy's strength (10 against 3)";

  EXPECT_EQ(u.MoveScore, -61601);
  EXPECT_EQ(u.DestX, 18);
  EXPECT_EQ(u.DestY, 10);
  EXPECT_EQ(u.Path.Str(), "2222");
  EXPECT_EQ(u.ActionPoints, 1);
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) ASSERT_EQ(SectorMask[x][y], 0);
}

// ---------------------------------------------------------------------------------------------
// The front direction

// FindFrontDirection as written: every mask built afresh for every unit.
int LiteralFrontDirection(int jSlot) {
  const TUnitRecord& j = Units[jSlot];
  int result = j.Facing;
  int sum[7] = {0, -1, -1, -1, -1, -1, -1};
  for (int d = 1; d <= 6; ++d)
    for (int X = 0; X <= 29; ++X)
      for (int Y = 0; Y <= 29; ++Y) {
        int t = 0;
        TUnitSlotList list;
        FindUnitsAt(X, Y, list);
        for (int i = 0; i < list.Count; ++i) {
          const TUnitRecord& k = Units[list.Items[i]];
          MaskSector(j.X, j.Y, d);
          if (SectorMask[X][Y] != 1) continue;
          if (k.OnMap == 0 || k.Side != PlayerSide || HexDistance({k.X, k.Y}, {j.X, j.Y}) >= 5) continue;
          MaskSector(k.X, k.Y, k.Facing);
          if (SectorMask[j.X][j.Y] != 1) t = 10;
          MaskRay(j.X, j.Y, d);
          const int w = SectorMask[k.X][k.Y] == 1 ? 6 * (50 - DistanceToMask(k.X, k.Y)) : 0;
          sum[d] += t + 5 + w;
          if (j.TargetX == X && j.TargetY == Y) sum[d] += t + 15 + w;
        }
      }
  int best = -1;
  for (int d = 1; d <= 6; ++d)
    if (sum[d] > best) best = sum[d];
  for (int d = 1; d <= 6; ++d)
    if (sum[d] == best && sum[d] != -1) result = d;
  if (result == 6) return 1;
  return result + 1;
}

TEST_F(AiPlanTest, FrontDirectionFollowsTheFriendsAroundTheEnemyCommander) {
  ComputerPlays(1);
  TUnitRecord& j = Place(1, 0, 10, 10);
  j.Facing = 3;
  EXPECT_EQ(FindFrontDirection(1), 1) << "alone, every direction counts j itself: the last wins";
  // A friend on the east ray, facing away: directions 1..3 see it, 2 with the ray's 300.
  Place(2, 0, 12, 10).Facing = 2;
  EXPECT_EQ(FindFrontDirection(1), 3);
  Place(3, 1, 12, 10);  // a computer unit on the same hex counts for nothing
  EXPECT_EQ(FindFrontDirection(1), 3);
  Units[2].X = 15;      // 5 away: no friend any more
  EXPECT_EQ(FindFrontDirection(1), 1);

  // Off the rays: (10,8) lies in the sectors 6 and 1 only, (11,11) in 2 and 3 only. A unit that
  // has j outside its facing gives 15, and so does every later unit of its hex: 30 for each hex,
  // so that all four directions tie and the last, 6, wins. Were the second unit of (10,8), which
  // faces j, to give only 5, directions 2 and 3 would lead.
  SetUp();
  ComputerPlays(1);
  Place(1, 0, 10, 10).Facing = 1;
  Place(2, 0, 10, 8).Facing = 0;   // no sector at all
  Place(3, 0, 10, 8).Facing = 4;   // j lies in its sector
  Place(4, 0, 11, 11).Facing = 0;
  Place(5, 0, 11, 11).Facing = 7;
  EXPECT_EQ(FindFrontDirection(1), 1);
}

TEST_F(AiPlanTest, FrontDirectionMatchesTheLiteralVersion) {
  ComputerPlays(1);
  std::mt19937 rng(16);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 300; ++round) {
    SetUp();
    ComputerPlays(round % 2);
    const int jx = pick(0, 29), jy = pick(0, 29);
    TUnitRecord& j = Place(1, PlayerSide, jx, jy);
    j.Facing = pick(0, 7);
    // Close together, so that stacks of several units with different facings are common.
    const int others = pick(0, 20);
    const int spread = pick(2, 6);
    for (int k = 0; k < others; ++k) {
      const int x = std::clamp(jx + pick(-spread, spread), 0, 29), y = std::clamp(jy + pick(-spread, spread), 0, 29);
      TUnitRecord& u = Place(2 + k, pick(0, 3) == 0 ? ComputerSide : PlayerSide, x, y);
      u.Facing = pick(0, 7);
      if (pick(0, 5) == 0) u.OnMap = 0;
      if (pick(0, 2) == 0) {
        j.TargetX = x;
        j.TargetY = y;
      }
    }
    ASSERT_EQ(FindFrontDirection(1), LiteralFrontDirection(1)) << "round " << round;
  }
}

// ---------------------------------------------------------------------------------------------
// The sample scenario, with the table of units by hex and with every lookup made afresh

struct TPlanResult {
  std::vector<TUnitRecord> units;
  std::vector<TScoredHex> candidates, targets;
};

TEST(AiPlanSampleTest, TheTableOfUnitsByHexChangesNoResult) {
  testsupport::ResetGameState();
  InitialiseGameState();
  ASSERT_TRUE(testsupport::LoadSampleScenario());
  std::vector<TUnitRecord> loaded(Units, Units + UnitStoreSize);

  auto plan = [&](int side) {
    std::copy(loaded.begin(), loaded.end(), Units);
    ComputerSide = side;
    PlayerSide = 1 - side;
    ActiveSide = side;
    Phase = phEnemyMove;
    TPlanResult r;
    if (side == 0) {
      ScoreAITargets();
      r.candidates.assign(AITargetCandidates, AITargetCandidates + AITargetCandidateCount);
      r.targets.assign(AITargets, AITargets + AITargetCount);
    }
    for (int i = 1; i <= MaxUnitSlot; ++i) {
      TUnitRecord& u = Units[i];
      if (u.OnMap == 0 || u.Side != side) continue;
      u.TargetX = u.TargetY = -1;
      if (side == 0 && !r.targets.empty()) u.AIObjective = r.targets[i % r.targets.size()];
      for (int points : {u.ActionAllowance, 15}) {
        u.ActionPoints = points;
        ChooseObjective(i);
        ChooseMoveDestination(i);
      }
    }
    r.units.assign(Units, Units + UnitStoreSize);
    return r;
  };
  auto same = [](const auto& a, const auto& b) {
    // An empty list has no data to compare (and may have no storage at all).
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
  };

  for (int side : {0, 1}) {
    const TPlanResult fast = plan(side);
    UnitsAtSnapshotCheck = true;
    const TPlanResult literal = plan(side);
    UnitsAtSnapshotCheck = false;
    EXPECT_EQ(UnitsAtSnapshotMismatches, 0) << "side " << side;
    EXPECT_TRUE(same(fast.units, literal.units)) << "side " << side;
    EXPECT_TRUE(same(fast.candidates, literal.candidates)) << "side " << side;
    EXPECT_TRUE(same(fast.targets, literal.targets)) << "side " << side;
    if (side == 0) {
      EXPECT_FALSE(fast.targets.empty());
    }
  }
  testsupport::ResetGameState();
}

}  // namespace
