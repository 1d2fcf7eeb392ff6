// Hex geometry (neighbours, distance, the hex shape, pixel to hex) and the live map queries.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "game/rules/MapQueries.h"
#include "game/rules/UnitsAtCheck.h"

namespace {

// Checks the hex grid arithmetic against hand-worked tables and against itself, then the queries
// that look units and cities up by hex. The free functions come first and need no game state. The
// neighbour rule is the base: walking back along the opposite direction tests it, and a
// breadth-first walk over it then tests the distance formula. Pixel conversion is checked the same
// way, by asking whether a pixel lies in the mask of the hex it was given. The map queries read
// global arrays, so those tests run in a fixture that resets the state before and after.
TEST(HexNeighbourTest, FollowsTheTableForEvenAndOddRows) {
  struct Case {
    int x, y, d, nx, ny;
  };
  const Case cases[] = {
      // even row 4
      {5, 4, 0, 5, 4}, {5, 4, 1, 5, 3}, {5, 4, 2, 6, 4}, {5, 4, 3, 5, 5},
      {5, 4, 4, 4, 5}, {5, 4, 5, 4, 4}, {5, 4, 6, 4, 3},
      // odd row 5
      {5, 5, 0, 5, 5}, {5, 5, 1, 6, 4}, {5, 5, 2, 6, 5}, {5, 5, 3, 6, 6},
      {5, 5, 4, 5, 6}, {5, 5, 5, 4, 5}, {5, 5, 6, 5, 4},
      // no clipping at the edges
      {0, 0, 6, -1, -1}, {29, 1, 1, 30, 0},
  };
  // Direction 0 must write the hex itself, so the out values start at 99: a call that wrote
  // nothing would fail even there. In even rows directions 1 and 6 go to columns x and x - 1, in
  // odd rows to x + 1 and x, because odd rows lie half a hex to the right.
  for (const Case& c : cases) {
    int nx = 99, ny = 99;
    HexNeighbour(c.x, c.y, c.d, nx, ny);
    EXPECT_EQ(nx, c.nx) << c.x << "," << c.y << " d" << c.d;
    EXPECT_EQ(ny, c.ny) << c.x << "," << c.y << " d" << c.d;
  }
}

// Callers keep what they had in nx and ny when the direction is not 0 to 6, so they must set both
// before the call if the direction may be out of range.
TEST(HexNeighbourTest, DirectionsOutsideTheRangeLeaveTheOutValues) {
  for (int d : {-1, 7, 100}) {
    int nx = 123, ny = -45;
    HexNeighbour(3, 3, d, nx, ny);
    EXPECT_EQ(nx, 123);
    EXPECT_EQ(ny, -45);
  }
}

// The start hexes reach one column and two rows beyond the top-left of the map on purpose. Row -1
// has to count as odd here: taken as even, direction 1 from (0, -1) would give (0, -2), and
// direction 4 from there (-1, -1) instead of the start.
TEST(HexNeighbourTest, OppositeDirectionsLeadBack) {
  for (int x = -1; x <= 30; ++x)
    for (int y = -2; y <= 30; ++y)
      for (int d = 1; d <= 6; ++d) {
        int nx = 0, ny = 0, bx = 0, by = 0;
        HexNeighbour(x, y, d, nx, ny);
        // The opposite lies three directions on, wrapped within 1 to 6: 1 gives 3 % 6 + 1 = 4, and
        // 4 gives 6 % 6 + 1 = 1.
        HexNeighbour(nx, ny, (d + 2) % 6 + 1, bx, by);
        ASSERT_EQ(bx, x) << x << "," << y << " d" << d;
        ASSERT_EQ(by, y) << x << "," << y << " d" << d;
      }
}

TEST(HexDistanceTest, GivenCases) {
  struct Case {
    TPoint a, b;
    int d;
  };
  // Walking down n rows also covers up to about n / 2 columns for free. From (2, 2) to (4, 6) the
  // four rows cover both columns, so the distance is 4; from (2, 3) to (5, 7) they cover two of
  // three, which leaves one more step: 5.
  const Case cases[] = {
      {{5, 4}, {5, 4}, 0}, {{0, 0}, {0, 1}, 1}, {{0, 1}, {1, 2}, 1}, {{0, 0}, {3, 0}, 3},
      {{2, 2}, {4, 6}, 4}, {{2, 2}, {0, 6}, 4}, {{2, 3}, {5, 7}, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexDistance(c.a, c.b), c.d);
    EXPECT_EQ(HexDistance(c.b, c.a), c.d);
  }
}

TEST(HexDistanceTest, RowsAboveTheMapUseATruncatingRemainder) {
  // Row -1 counts as even in the distance rule (its remainder is -1, not 1), so the formula
  // gives 2 although (-1, -1) neighbours (0, 0) in the neighbour table.
  EXPECT_EQ(HexDistance({0, 0}, {-1, -1}), 2);
  EXPECT_EQ(HexDistance({-1, -1}, {0, 0}), 2);
  // Here the formula agrees with the neighbour table: two steps of direction 6 lead from (3, 1)
  // over (3, 0) to (2, -1), and three steps left reach column -1.
  EXPECT_EQ(HexDistance({3, 1}, {-1, -1}), 5);
}

TEST(HexDistanceTest, HexesOfAHostileFileFarOffTheMapGiveAnExactOrTheLargestDistance) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(HexDistance({0, 0}, {kMax, 0}), kMax);
  EXPECT_EQ(HexDistance({-1, 0}, {kMax, 0}), kMax) << "one more than 32 bits hold";
  // Differences of two 32-bit coordinates can need more than 32 bits, so the result stops at kMax
  // instead of wrapping to a negative number.
  EXPECT_EQ(HexDistance({kMin, kMin}, {kMax, kMax}), kMax);
  EXPECT_EQ(HexDistance({5, 5}, {5, kMin}), kMax);
  // Large values within the range stay exact: the column is the same, so a million rows are a
  // million steps.
  EXPECT_EQ(HexDistance({0, 0}, {0, -1000000}), 1000000);
  EXPECT_EQ(HexDistance({kMax, 3}, {kMax, 3}), 0);
}

TEST(HexDistanceTest, EqualsTheShortestWalkBetweenEveryPairOfMapHexes) {
  for (int sx = 0; sx < MapSize; ++sx)
    for (int sy = 0; sy < MapSize; ++sy) {
      std::array<std::array<int, MapSize>, MapSize> dist;
      // -1 marks a hex not reached yet. One left over would fail the comparison below, so the loop
      // also proves that the walk reaches the whole map.
      for (auto& col : dist) col.fill(-1);
      std::deque<TPoint> queue{{sx, sy}};
      dist[sx][sy] = 0;
      while (!queue.empty()) {
        const TPoint p = queue.front();
        queue.pop_front();
        for (int d = 1; d <= 6; ++d) {
          int nx = 0, ny = 0;
          HexNeighbour(p.X, p.Y, d, nx, ny);
          // The map test must come first, since it keeps nx and ny from indexing outside dist. The
          // queue hands hexes out in order of distance, so the first value a hex gets is its
          // shortest and later visits are skipped.
          if (!OnMapHex(nx, ny) || dist[nx][ny] >= 0) continue;
          dist[nx][ny] = dist[p.X][p.Y] + 1;
          queue.push_back({nx, ny});
        }
      }
      for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
          ASSERT_EQ(HexDistance({sx, sy}, {x, y}), dist[x][y]) << sx << "," << sy << " to " << x << "," << y;
    }
}

TEST(HexMaskTest, ShapeRowsAndBounds) {
  // Row 0 is two pixels wide, 29 and 30. The left edge then moves out two pixels a row, reaching 1
  // in row 14; row 15 spans the full 0 to 59.
  EXPECT_TRUE(IsHexMaskPixel(29, 0));
  EXPECT_TRUE(IsHexMaskPixel(30, 0));
  EXPECT_FALSE(IsHexMaskPixel(28, 0));
  EXPECT_FALSE(IsHexMaskPixel(31, 0));
  EXPECT_TRUE(IsHexMaskPixel(1, 14));
  EXPECT_TRUE(IsHexMaskPixel(58, 14));
  EXPECT_FALSE(IsHexMaskPixel(0, 14));
  EXPECT_FALSE(IsHexMaskPixel(59, 14));
  EXPECT_TRUE(IsHexMaskPixel(0, 15));
  EXPECT_TRUE(IsHexMaskPixel(59, 44));
  EXPECT_TRUE(IsHexMaskPixel(1, 45));
  EXPECT_FALSE(IsHexMaskPixel(0, 45));
  EXPECT_TRUE(IsHexMaskPixel(30, 59));
  EXPECT_FALSE(IsHexMaskPixel(31, 59));
  // Coordinates outside 0 to 59 must answer false on either axis, because callers pass differences
  // that may be negative.
  for (int v : {-1, 60, 61, -100})
    for (int w : {0, 30, 59}) {
      EXPECT_FALSE(IsHexMaskPixel(v, w));
      EXPECT_FALSE(IsHexMaskPixel(w, v));
    }
  // Row 59 - y mirrors row y.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(IsHexMaskPixel(x, y), IsHexMaskPixel(x, 59 - y)) << x << "," << y;
}

TEST(HexToPixelTest, OddRowsAreShiftedHalfAHex) {
  int px = 0, py = 0;
  // Columns are 60 pixels apart and rows 44, so (3, 4) starts at 180, 176. An odd row adds 29, not
  // 30: (3, 5) starts at 180 + 29 = 209. Tiles are 60 high, so neighbouring rows overlap by 16
  // pixels.
  HexToPixel(3, 4, px, py);
  EXPECT_EQ(px, 180);
  EXPECT_EQ(py, 176);
  HexToPixel(3, 5, px, py);
  EXPECT_EQ(px, 209);
  EXPECT_EQ(py, 220);
}

// Units, Cities and the scroll position are globals that these tests write to directly. The reset
// on both sides keeps a test from seeing another's units or leaving its own behind.
class MapQueriesTest : public ::testing::Test {
protected:
  void SetUp() override { testsupport::ResetGameState(); }
  void TearDown() override { testsupport::ResetGameState(); }
};

TEST_F(MapQueriesTest, PixelToHexGivenCases) {
  struct Case {
    int px, py, col, row;
  };
  // A pixel in a tile's cut-off top corner belongs to the neighbour above it, and the row's parity
  // decides the column: from (2, 2) the corners give columns 2 and 1, from (2, 3) columns 3 and 2.
  // Column -1 of row 1 starts at x = -60 + 29 = -31, so its tile covers x = 10.
  const Case cases[] = {
      {0, 0, -1, -1},  // top-left corner of hex (0, 0)'s tile
      {30, 30, 0, 0},
      {58, 5, 0, -1},
      // top corners of the even-row tile of (2, 2), origin (120, 88)
      {120 + 50, 88 + 5, 2, 1},
      {120 + 5, 88 + 5, 1, 1},
      // the same offsets on the odd-row tile of (2, 3), origin (149, 132)
      {149 + 50, 132 + 5, 3, 2},
      {149 + 5, 132 + 5, 2, 2},
      // the left margin of an odd row belongs to column -1
      {10, 60, -1, 1},
  };
  for (const Case& c : cases) {
    int col = 99, row = 99;
    PixelToHex(col, row, c.px, c.py);
    EXPECT_EQ(col, c.col) << c.px << "," << c.py;
    EXPECT_EQ(row, c.row) << c.px << "," << c.py;
  }
}

TEST_F(MapQueriesTest, EveryMapPixelFallsInsideTheHexItIsGiven) {
  for (TPoint scroll : {TPoint{0, 0}, TPoint{37, 23}, TPoint{600, 440}, TPoint{1, 43}}) {
    ScrollX = scroll.X;
    ScrollY = scroll.Y;
    // The range runs past hex (29, 29), whose tile ends at 1828, 1335, so hexes beyond the map are
    // covered too.
    for (int my = 0; my < 1400; ++my)
      for (int mx = 0; mx < 1900; ++mx) {
        int col = 0, row = 0;
        // The scroll is taken off to get a window position, which may be negative, and the answer
        // is compared in map pixels, so it must not depend on the scroll.
        ScreenToHex(mx - ScrollX, my - ScrollY, col, row);
        int ox = 0, oy = 0;
        HexToPixel(col, row, ox, oy);
        // Masks share some border pixels: (59, 44) lies in both (0, 0) and (0, 1). The check
        // therefore asks for a hex that contains the pixel, not for one particular hex.
        ASSERT_TRUE(IsHexMaskPixel(mx - ox, my - oy))
            << "map pixel " << mx << "," << my << " scroll " << ScrollX << "," << ScrollY << " gave " << col << ","
            << row;
      }
  }
}

// Writes straight into Units, past any snapshot table, and leaves fields such as Fortified alone.
// Positions are stored as bytes, so 255 is the largest.
void PutUnit(int slot, int side, int x, int y, int superior = -1, bool onMap = true) {
  Units[slot].Side = static_cast<std::uint8_t>(side);
  Units[slot].X = static_cast<std::uint8_t>(x);
  Units[slot].Y = static_cast<std::uint8_t>(y);
  Units[slot].Superior = superior;
  Units[slot].OnMap = onMap ? 1 : 0;
}

std::vector<int> Listed(const TUnitSlotList& l) { return std::vector<int>(l.Items, l.Items + l.Count); }

TEST_F(MapQueriesTest, UnitQueriesListInSlotOrderAndFillWithMinusOne) {
  PutUnit(0, 0, 4, 4, -1, false);   // slot 0 is never on the map
  PutUnit(7, 1, 4, 4, -1);          // a side-1 commander
  PutUnit(3, 0, 4, 4, 9);           // a side-0 subordinate
  PutUnit(9, 0, 4, 4, -1);          // its commander
  PutUnit(12, 0, 4, 4, -1, false);  // destroyed, not listed
  PutUnit(140, 1, 4, 4, 7);         // the last slot counts
  PutUnit(5, 0, 4, 5, -1);          // another hex
  PutUnit(6, 0, 5, 4, -1);          // another hex

  TUnitSlotList l;
  // Stale values in the count and the items show whether a query resets the whole list or just
  // adds to it.
  l.Count = 77;
  for (auto& item : l.Items) item = 555;
  FindUnitsAt(4, 4, l);
  EXPECT_EQ(Listed(l), (std::vector<int>{3, 7, 9, 140}));
  for (int i = l.Count; i <= MaxUnitSlot; ++i) ASSERT_EQ(l.Items[i], -1);

  FindSideUnitsAt(4, 4, 0, l);
  EXPECT_EQ(Listed(l), (std::vector<int>{3, 9}));
  FindSideUnitsAt(4, 4, 1, l);
  EXPECT_EQ(Listed(l), (std::vector<int>{7, 140}));
  // A commander is a unit whose Superior is -1, of either side; slots 3 and 140 have one and drop
  // out.
  FindCommandersAt(4, 4, l);
  EXPECT_EQ(Listed(l), (std::vector<int>{7, 9}));
  for (int i = l.Count; i <= MaxUnitSlot; ++i) ASSERT_EQ(l.Items[i], -1);

  FindUnitsAt(20, 20, l);
  EXPECT_EQ(l.Count, 0);
  for (int item : l.Items) ASSERT_EQ(item, -1);
  FindUnitsAt(-1, 4, l);  // a byte position never matches a hex off the map
  EXPECT_EQ(l.Count, 0);
}

TEST_F(MapQueriesTest, TheTableOfUnitsByHexAnswersAsTheLookThroughEverySlot) {
  PutUnit(0, 0, 4, 4, -1, false);
  PutUnit(7, 1, 4, 4, -1);
  PutUnit(3, 0, 4, 4, 9);
  PutUnit(140, 1, 4, 4, 7);
  PutUnit(12, 0, 4, 4, -1, false);
  PutUnit(5, 0, 29, 29);
  PutUnit(6, 1, 30, 4);   // beyond the map: only the look through every slot finds it
  PutUnit(8, 1, 255, 0);
  auto answers = [] {
    // Covers 33 by 32 hexes including a border off the map, and keeps the complete item array, the
    // count and the first unit, so a difference in the -1 filling shows as well.
    std::vector<std::vector<int>> all;
    for (int x = -1; x <= 31; ++x)
      for (int y = -1; y <= 30; ++y) {
        TUnitSlotList l;
        l.Count = 77;
        for (auto& item : l.Items) item = 555;
        FindUnitsAt(x, y, l);
        std::vector<int> entries(l.Items, l.Items + MaxUnitSlot + 1);
        entries.push_back(l.Count);
        entries.push_back(FirstUnitAt(x, y));
        all.push_back(entries);
      }
    all.push_back({FirstUnitAt(255, 0)});
    return all;
  };
  // Taken before a snapshot exists, so this is the answer of the slot-by-slot look that the table
  // has to match.
  const auto live = answers();
  EXPECT_EQ(FirstUnitAt(4, 4), 3);
  EXPECT_EQ(FirstUnitAt(5, 5), -1);
  {
    // Two snapshots overlap here, so the table must cope with being requested while it already
    // stands.
    const TUnitsAtSnapshot outer;
    const TUnitsAtSnapshot inner;
    EXPECT_EQ(answers(), live);
    // With the check on, the slot-by-slot look answers, so equal answers prove nothing about the
    // table; the mismatch counter does. The run before it tested the table's own answers.
    UnitsAtSnapshotCheck = true;
    EXPECT_EQ(answers(), live);
    EXPECT_EQ(UnitsAtSnapshotMismatches, 0);
    // A unit that moves while the table stands is a mismatch the check counts.
    PutUnit(20, 0, 10, 10);
    TUnitSlotList l;
    // Slot 20 was written after the table was built, so the table lacks it and this single query
    // adds one mismatch.
    FindUnitsAt(10, 10, l);
    EXPECT_EQ(l.Count, 1) << "checking, the look through every slot answers";
    EXPECT_EQ(UnitsAtSnapshotMismatches, 1);
    UnitsAtSnapshotCheck = false;
  }
  // Once the last one has gone, the look through every slot answers again.
  TUnitSlotList l;
  FindUnitsAt(10, 10, l);
  EXPECT_EQ(l.Count, 1);
}

TEST_F(MapQueriesTest, FindCityAtSearchesTheCitiesInUse) {
  // Cities in use have the indices 1 to NextCityIndex - 1, here 1 to 3.
  NextCityIndex = 4;
  Cities[0].X = 2, Cities[0].Y = 2;  // slot 0 is no city
  Cities[1].X = 5, Cities[1].Y = 6;
  Cities[2].X = 7, Cities[2].Y = 8;
  Cities[3].X = 7, Cities[3].Y = 8;  // a second city on the same hex: the first one counts
  Cities[4].X = 9, Cities[4].Y = 9;  // beyond NextCityIndex - 1
  EXPECT_EQ(FindCityAt(5, 6), 1);
  EXPECT_EQ(FindCityAt(7, 8), 2);
  EXPECT_EQ(FindCityAt(2, 2), -1);
  EXPECT_EQ(FindCityAt(9, 9), -1);
  EXPECT_EQ(FindCityAt(0, 0), -1);
  EXPECT_EQ(FindCityAt(-1, 30), -1);
}

TEST_F(MapQueriesTest, ChangingHexEndsTheFortification) {
  PutUnit(4, 0, 3, 3, -1);
  Units[4].Fortified = 1;
  // Setting the hex the unit already stands on is no move, so the fortification stays.
  SetUnitPosition(4, 3, 3);
  EXPECT_EQ(Units[4].Fortified, 1);
  SetUnitPosition(4, 3, 4);
  EXPECT_EQ(Units[4].Fortified, 0);
  EXPECT_EQ(Units[4].X, 3);
  EXPECT_EQ(Units[4].Y, 4);

  // A top-level unit does not follow; a subordinate does.
  Units[4].Fortified = 1;
  // Unit 4 has Superior -1, so the call must change neither its hex nor its fortification.
  MoveSubordinateTo(4, 10, 10);
  EXPECT_EQ(Units[4].X, 3);
  EXPECT_EQ(Units[4].Y, 4);
  EXPECT_EQ(Units[4].Fortified, 1);
  PutUnit(5, 0, 3, 4, 4);
  Units[5].Fortified = 1;
  MoveSubordinateTo(5, 10, 11);
  EXPECT_EQ(Units[5].X, 10);
  EXPECT_EQ(Units[5].Y, 11);
  EXPECT_EQ(Units[5].Fortified, 0);
}

}  // namespace
