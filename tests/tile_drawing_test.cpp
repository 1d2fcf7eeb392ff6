// Composition of one map cell, tile shading, icon stacks and the overview map, on small pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/TileDrawing.h"

using plat::RGB;
using plat::TBitmap;
using plat::TColor;

namespace {

// Transparent colour of the overlay images. No marker, chip or icon colour in these tests equals
// it, so none of them is keyed out by accident.
constexpr TColor kKey = RGB(255, 0, 255);
constexpr TColor kBackground = RGB(17, 34, 51);  // what lies on the map under a cell
// Pixels of a tile: one inside the hex, one in a corner outside it.
constexpr int kInX = 30, kInY = 30, kOutX = 2, kOutY = 2;
// The pixel that river side d or road d marks: inside the hex, one per image.
int MarkX(int d) { return 10 + 6 * d; }
// Both rows lie in the full-width band of the hex, so the markers at x = 16 to 46 are inside it
// for all six sides.
constexpr int kRiverY = 20, kRoadY = 40;
TColor RiverColour(int d) { return RGB(0, 40 * d, 200); }
TColor RoadColour(int d) { return RGB(200, 30 * d, 0); }
// Chip t: a plain colour inside the hex, white outside it.
TColor ChipColour(int t) { return RGB(100 + 10 * t, 230, 20 + t); }

// Hex outline in a 60 by 60 tile. r counts rows from the nearer tip and stops at 15, where the hex
// has its full width: row 0 spans x 29 to 30, row 14 spans 1 to 58, and rows 15 to 44 take in
// every column.
bool InsideHex(int x, int y) {
  if (x < 0 || x > 59 || y < 0 || y > 59) return false;
  const int r = y <= 14 ? y : (y >= 45 ? 59 - y : 15);
  return r == 15 ? true : (x >= 29 - 2 * r && x <= 30 + 2 * r);
}

// Builds one-colour chips and one-pixel overlays, so a single pixel read tells which layer reached
// the map and how it was shaded. The cell is composed at (40, 50), away from the map's edges,
// which lets a test also look at pixels beside the tile.
class TileDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    hexShape_ = TBitmap(60, 60, plat::clWhite);
    std::memset(mask_, 0, sizeof mask_);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        if (InsideHex(x, y)) {
          hexShape_.SetPixel(x, y, plat::clBlack);
          // The mask is indexed column first, [x][y], and must describe the same hex as the black
          // area of hexShape_.
          mask_[x][y] = 1;
        }
    // The chips stand side by side in one strip: chip t begins at x = 60 * t, so terrain 3 is read
    // from x = 180.
    chips_ = TBitmap(14 * 60, 60, plat::clWhite);
    for (int t = 0; t < 14; ++t)
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
          if (InsideHex(x, y)) chips_.SetPixel(t * 60 + x, y, ChipColour(t));
    // Images are added in side order, so side d gets list index d - 1, the same offset as in the
    // cell's River and Road arrays.
    for (int d = 1; d <= 6; ++d) {
      TBitmap river(60, 60, kKey), road(60, 60, kKey);
      river.SetPixel(MarkX(d), kRiverY, RiverColour(d));
      road.SetPixel(MarkX(d), kRoadY, RoadColour(d));
      rivers_.AddMasked(river, kKey);
      roads_.AddMasked(road, kKey);
    }
    // The pictures are passed by pointer to members of the fixture, which therefore have to stay
    // in place while a cell is composed.
    pictures_.Chips = &chips_;
    pictures_.HexShape = &hexShape_;
    pictures_.Rivers = &rivers_;
    pictures_.Roads = &roads_;
    map_ = TBitmap(200, 200, kBackground);
    // Scratch tile, filled with a colour that no test expects, so leftover scratch content showing
    // up at a tested pixel fails the comparison.
    tile_ = TBitmap(61, 61, RGB(1, 2, 3));
  }

  // Composes cell (terrain 3, river on sides 2 and 5, road towards 1) at (40, 50).
  void Compose(TCellShade shade, bool overlaysOnMap, bool hasCity) {
    THexCell cell{};
    cell.Terrain = 3;
    // Zero-based entries: indices 1 and 4 are sides 2 and 5.
    cell.River[1] = cell.River[4] = 1;
    cell.Road[0] = 1;
    ComposeCell(map_, 40, 50, cell, hasCity, TCellLook{shade, overlaysOnMap}, pictures_, tile_, mask_);
  }
  TColor At(int tileX, int tileY) const { return map_.Pixel(40 + tileX, 50 + tileY); }

  TBitmap hexShape_, chips_, map_, tile_;
  plat::TImageList rivers_{60, 60}, roads_{60, 60};
  THexMaskGrid mask_;
  TMapPictures pictures_;
};

// Expected shading, clamped per channel. Chip 3 is (130, 230, 23): +50 gives (180, 255, 73) and
// -50 gives (80, 180, 0).
TColor Shaded(TColor c, int delta) {
  auto ch = [delta](int v) { return std::clamp(v + delta, 0, 255); };
  return RGB(ch(plat::GetR(c)), ch(plat::GetG(c)), ch(plat::GetB(c)));
}

TEST_F(TileDrawingTest, PlainCellPutsTheChipInsideTheHexAndLeavesEveryPixelOutsideAsItWas) {
  // A colour other than the background shows that the corner is really left alone and not
  // repainted with the usual background.
  map_.SetPixel(40 + kOutX, 50 + kOutY, RGB(90, 91, 92));
  Compose(TCellShade::Plain, false, false);
  EXPECT_EQ(At(kInX, kInY), ChipColour(3));
  EXPECT_EQ(At(kOutX, kOutY), RGB(90, 91, 92));
  EXPECT_EQ(At(59, 0), kBackground);
  EXPECT_EQ(map_.Pixel(39, 50), kBackground);
  // Without the overlay pass a plain cell shows no road or river.
  EXPECT_EQ(At(MarkX(2), kRiverY), ChipColour(3));
  EXPECT_EQ(At(MarkX(1), kRoadY), ChipColour(3));
}

TEST_F(TileDrawingTest, PlainCellGetsItsOverlaysOnTheMap) {
  Compose(TCellShade::Plain, true, false);
  EXPECT_EQ(At(MarkX(2), kRiverY), RiverColour(2));
  EXPECT_EQ(At(MarkX(5), kRiverY), RiverColour(5));
  EXPECT_EQ(At(MarkX(3), kRiverY), ChipColour(3)) << "side 3 has no river";
  EXPECT_EQ(At(MarkX(1), kRoadY), RoadColour(1));
}

TEST_F(TileDrawingTest, BrightenedTileRaisesChipAndOverlaysBy50CappedAt255) {
  Compose(TCellShade::Brightened, false, false);
  EXPECT_EQ(At(kInX, kInY), Shaded(ChipColour(3), 50));
  EXPECT_EQ(plat::GetG(At(kInX, kInY)), 255) << "230 + 50 is capped";
  // The overlays are already in the tile when it is brightened, so river 2 goes from (0, 80, 200)
  // to (50, 130, 250).
  EXPECT_EQ(At(MarkX(2), kRiverY), Shaded(RiverColour(2), 50));
  EXPECT_EQ(At(MarkX(1), kRoadY), Shaded(RoadColour(1), 50));
  EXPECT_EQ(At(kOutX, kOutY), kBackground);
}

TEST_F(TileDrawingTest, DarkenedTileDarkensInsideTheMaskOnlyAndShowsOverlaysAtFullBrightness) {
  // With the overlay pass on, rivers and roads are drawn once more on the map after the darkened
  // tile, which brings back their full colours.
  Compose(TCellShade::Darkened, true, false);
  EXPECT_EQ(At(kInX, kInY), Shaded(ChipColour(3), -50));
  EXPECT_EQ(At(kOutX, kOutY), kBackground) << "the white surround of the tile is not darkened";
  EXPECT_EQ(At(0, 0), kBackground);
  EXPECT_EQ(At(MarkX(2), kRiverY), RiverColour(2));
  EXPECT_EQ(At(MarkX(1), kRoadY), RoadColour(1));

  // Without the second pass the overlays are darkened with the tile.
  map_ = TBitmap(200, 200, kBackground);
  // The map was refilled first, because the full-brightness overlays of the earlier call would
  // otherwise still lie there.
  Compose(TCellShade::Darkened, false, false);
  EXPECT_EQ(At(MarkX(2), kRiverY), Shaded(RiverColour(2), -50));
}

TEST_F(TileDrawingTest, CityHexShowsItsRiversButNoRoadsInEveryForm) {
  for (TCellShade shade : {TCellShade::Plain, TCellShade::Brightened, TCellShade::Darkened}) {
    map_ = TBitmap(200, 200, kBackground);
    // As on the map: a brightened cell gets no second overlay pass.
    Compose(shade, shade != TCellShade::Brightened, true);
    // Shading left on the river: only the brightened cell keeps it, since the plain and darkened
    // ones get the second pass with unshaded colours.
    const int delta = shade == TCellShade::Brightened ? 50 : 0;
    EXPECT_EQ(At(MarkX(2), kRiverY), Shaded(RiverColour(2), delta)) << static_cast<int>(shade);
    // The road pixel must show the bare chip, shaded by 0, 50 or -50 according to the form, which
    // proves that neither pass drew a road.
    EXPECT_EQ(At(MarkX(1), kRoadY), Shaded(ChipColour(3), shade == TCellShade::Plain ? 0 : (delta ? 50 : -50)))
        << static_cast<int>(shade);
  }
}

// On the player's turn a reachable hex is brightened even with the highlight off; the highlight
// only decides whether an unreachable one is darkened or plain. When another side is active, both
// flags are ignored. A brightened cell is the one form without overlays on the map.
TEST(CellLookTest, FollowsTheMovementRangeOnThePlayersTurnOnly) {
  struct Case {
    int active, player, computer;
    bool highlight;
    int notReachable;
    TCellShade shade;
    bool overlays;
  } cases[] = {
      {0, 0, 1, true, 0, TCellShade::Brightened, false},
      {0, 0, 1, true, 1, TCellShade::Darkened, true},
      {0, 0, 1, false, 0, TCellShade::Brightened, false},
      {0, 0, 1, false, 1, TCellShade::Plain, true},
      {1, 0, 1, true, 0, TCellShade::Plain, true},
      {1, 0, 1, false, 1, TCellShade::Plain, true},
      {0, 1, 0, true, 0, TCellShade::Plain, true},
  };
  for (const Case& c : cases) {
    const TCellLook look = ChooseCellLook(c.active, c.player, c.computer, c.highlight, c.notReachable);
    EXPECT_EQ(look.Shade, c.shade) << c.active << c.player << c.highlight << c.notReachable;
    EXPECT_EQ(look.OverlaysOnMap, c.overlays) << c.active << c.player << c.highlight << c.notReachable;
  }
}

TEST_F(TileDrawingTest, ShadingAmountsOutsideTheRangeOrZeroChangeNothing) {
  TBitmap tile(61, 61, RGB(100, 150, 200));
  const TBitmap before = tile;
  // Magnitudes of 256 and more are ignored, not clamped to 255: a clamped 300 would turn the tile
  // white.
  for (int amount : {0, 256, 300, -256, -300}) {
    BrightenBitmap(tile, amount);
    DarkenInsideHexMask(tile, amount, mask_);
    EXPECT_EQ(tile, before) << amount;
  }
  BrightenBitmap(tile, 255);
  EXPECT_EQ(tile.Pixel(0, 0), plat::clWhite);
  // The tile is all white by now, so black at the centre and white at the corner separate masked
  // pixels from unmasked ones.
  DarkenInsideHexMask(tile, 255, mask_);
  EXPECT_EQ(tile.Pixel(30, 30), plat::clBlack);
  EXPECT_EQ(tile.Pixel(0, 0), plat::clWhite);
  EXPECT_EQ(tile.Pixel(60, 60), plat::clWhite) << "row and column 60 lie outside the mask";
}

// Icons are 60 pixels high and start at y = 50, 54 and 58. The first covers rows 50 to 109,
// leaving rows 110 to 113 of the second and 114 to 117 of the third visible. The first in the list
// must therefore be drawn last.
TEST(IconStackTest, LowestSlotLiesOnTopAndEachFurtherIconFourPixelsLower) {
  plat::TImageList icons(60, 60);
  const TColor colours[3] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
  for (TColor c : colours) icons.AddMasked(TBitmap(60, 60, c), kKey);
  TBitmap map(300, 300, plat::clBlack);
  const std::int32_t stack[3] = {2, 0, 1};  // list order: first unit shows icon 2
  DrawIconStack(map, 100, 50, stack, 3, icons);
  EXPECT_EQ(map.Pixel(130, 50), colours[2]);
  EXPECT_EQ(map.Pixel(130, 109), colours[2]);
  EXPECT_EQ(map.Pixel(130, 110), colours[0]) << "the second icon shows below the first, 4 pixels lower";
  EXPECT_EQ(map.Pixel(130, 113), colours[0]);
  EXPECT_EQ(map.Pixel(130, 114), colours[1]);
  EXPECT_EQ(map.Pixel(130, 117), colours[1]);
  EXPECT_EQ(map.Pixel(130, 118), plat::clBlack);
  EXPECT_EQ(map.Pixel(130, 49), plat::clBlack);

  // The list holds three images, so 7 lies past its end and -1 before its start.
  const std::int32_t missing[2] = {7, -1};
  TBitmap empty(300, 300, plat::clBlack);
  DrawIconStack(empty, 100, 50, missing, 2, icons);
  EXPECT_EQ(empty, TBitmap(300, 300, plat::clBlack)) << "an index without an image draws nothing";
}

TEST(IconStackTest, ReadyIconWhileTheUnitMayStillAct) {
  struct Case {
    int side, playerSide, canMove, canAttack, icon;
  } cases[] = {
      {0, 0, 1, 0, 10}, {0, 0, 0, 1, 11},  // the player's units follow CanMove
      {1, 0, 0, 1, 10}, {1, 0, 1, 0, 11},  // the others follow CanAttack
      {1, 1, 1, 0, 10}, {0, 1, 0, 0, 11},
  };
  // The last two rows of the table swap the player's side, so a choice based on a fixed side
  // number instead of playerSide would fail.
  for (const Case& c : cases) {
    TUnitRecord u{};
    u.Side = static_cast<std::uint8_t>(c.side);
    u.CanMove = static_cast<std::uint8_t>(c.canMove);
    u.CanAttack = static_cast<std::uint8_t>(c.canAttack);
    u.ReadyIcon = 10;
    u.MovedIcon = 11;
    EXPECT_EQ(StackIcon(u, c.playerSide), c.icon) << c.side << c.playerSide << c.canMove << c.canAttack;
  }
}

// Draws into a bitmap larger than the picture and prefilled with an odd colour, so painting beyond
// the 330 pixel square can be seen.
class MinimapTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::memset(map_, 0, sizeof map_);
    // Side 0 is a real owner, so "none" has to be -1; zeroed marks would put a city owner and a
    // unit of side 0 on each hex.
    for (auto& col : marks_.CityOwner)
      for (auto& v : col) v = -1;
    for (auto& col : marks_.UnitSide)
      for (auto& v : col) v = -1;
  }
  // The default frame starts at (200, 200), clear of the cells that the colour tests read.
  void Draw(TPoint frame = {200, 200}) { DrawMinimapPicture(minimap_, 330, map_, marks_, frame); }
  // Centre and inner pixels of the cell of hex (x, y).
  TColor Cell(int x, int y, int dx = 1, int dy = 1) const {
    // Cells are 8 pixels square and odd rows start 4 further right: hex (1, 1) begins at (12, 8).
    return minimap_.Pixel(x * 8 + (y % 2 ? 4 : 0) + dx, y * 8 + dy);
  }
  // Offset (3, 3) falls within the inner square of a city or unit mark, while offsets (0, 0) and
  // (7, 7) fall on its border.
  TColor Inner(int x, int y) const { return Cell(x, y, 3, 3); }

  THexCell map_[MapSize][MapSize];
  TMinimapMarks marks_;
  TBitmap minimap_{500, 500, plat::RGB(9, 9, 9)};
};

TEST_F(MinimapTest, TerrainColoursAndOddRowsShiftedByHalfACell) {
  const TColor expected[8] = {RGB(192, 192, 192), RGB(0, 128, 0), RGB(228, 0, 0),   RGB(128, 0, 0),
                              RGB(255, 255, 0),   RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255)};
  // Row 3 is odd, so the same cells check the colours and the half-cell shift.
  for (int t = 0; t < 8; ++t) map_[t][3].Terrain = t;
  Draw();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(Cell(t, 3), expected[t]) << t;
  EXPECT_EQ(minimap_.Pixel(3, 24), plat::clBlack) << "odd rows start 4 pixels to the right";
  EXPECT_EQ(minimap_.Pixel(4, 24), expected[0]);
  EXPECT_EQ(minimap_.Pixel(329, 329), plat::clBlack);
  EXPECT_EQ(minimap_.Pixel(330, 330), plat::RGB(9, 9, 9)) << "only (0, 0)-(330, 330) is filled";
}

TEST_F(MinimapTest, CityOwnerComesFromTheRecordOrElseFromTheChip) {
  const TColor grey = RGB(128, 128, 128), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  map_[1][1].Terrain = 9;  // chip of side 1, no record
  map_[2][1].Terrain = 8;  // chip of side 0, no record
  map_[3][1].Terrain = 8;  // chip says side 0, the record side 1
  marks_.CityOwner[3][1] = 1;
  // A second chip number with a record, here giving side 0: the inner square is blue.
  map_[4][1].Terrain = 13;
  marks_.CityOwner[4][1] = 0;
  Draw();
  EXPECT_EQ(Cell(1, 1, 0, 0), grey);
  EXPECT_EQ(Inner(1, 1), red);
  EXPECT_EQ(Inner(2, 1), blue);
  EXPECT_EQ(Inner(3, 1), red);
  EXPECT_EQ(Inner(4, 1), blue);
  EXPECT_EQ(Cell(4, 1, 7, 7), grey);
}

TEST_F(MinimapTest, UnitsCoverTerrainAndCitiesMarkedByTheFirstUnitsSide) {
  // The city chip alone would give a red square with a grey border; the unit of side 0 has to
  // replace both, with blue and white.
  map_[5][6].Terrain = 9;
  marks_.UnitSide[5][6] = 0;
  marks_.UnitSide[6][6] = 1;
  Draw();
  EXPECT_EQ(Cell(5, 6, 0, 0), plat::clWhite);
  EXPECT_EQ(Inner(5, 6), RGB(0, 0, 255));
  EXPECT_EQ(Inner(6, 6), RGB(255, 0, 0));
}

TEST_F(MinimapTest, ViewFrameIsAWhiteClosedLineOf80By88) {
  map_[0][0].Terrain = 7;
  Draw({20, 30});
  // Corners and side midpoints of the closed line: x runs from 20 to 20 + 80 = 100, y from 30 to
  // 30 + 88 = 118, both ends included.
  for (auto [x, y] : {std::pair{20, 30}, {60, 30}, {100, 30}, {100, 70}, {100, 118}, {60, 118}, {20, 118}, {20, 70}})
    EXPECT_EQ(minimap_.Pixel(x, y), plat::clWhite) << x << "," << y;
  // The interior keeps the map's colours, so the frame is an outline and not a filled box.
  EXPECT_NE(minimap_.Pixel(60, 70), plat::clWhite);
  EXPECT_NE(minimap_.Pixel(101, 30), plat::clWhite);
}

// Row and Column are the clicked cell minus 4 and may be negative, while scroll and frame stop at
// 0. For (100, 40): row 40 div 8 = 5, less 4 is 1; column 100 div 8 = 12, less 4 is 8; the scroll
// is 8 * 60 = 480 and 1 * 44 = 44. The frame is the click less 32 on both axes, here (68, 8).
TEST(MinimapClickTest, ClickedCellGivesTheViewAndTheFrame) {
  struct Case {
    int x, y, row, column, scrollX, scrollY, frameX, frameY;
  } cases[] = {
      {100, 40, 1, 8, 480, 44, 68, 8},
      {10, 10, -3, -3, 0, 0, 0, 0},
      {100, 48, 2, 9, 540, 88, 68, 16},     // even row: (x + 4) div 8
      {250, 210, 22, 27, 1400, 968, 218, 178},  // 27 * 60 = 1620 is beyond the bars' range
      {256, 216, 23, 28, 1400, 1012, 224, 184},
      {0, 0, -4, -4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The last argument caps ScrollX alone: Column still reports 27 when the scroll is held at
    // 1400.
    const TMinimapClick k = MinimapClickAt(c.x, c.y, 1400);
    EXPECT_EQ(k.Row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(k.Column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(k.ScrollX, c.scrollX) << c.x << "," << c.y;
    EXPECT_EQ(k.ScrollY, c.scrollY) << c.x << "," << c.y;
    EXPECT_EQ(k.Frame.X, c.frameX) << c.x << "," << c.y;
    EXPECT_EQ(k.Frame.Y, c.frameY) << c.x << "," << c.y;
  }
}

}  // namespace
