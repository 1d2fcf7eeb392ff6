// The editor's start-up state, its map picture, its overview map and its two ways of turning a
// view pixel into a hex.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "editor/rules/MapView.h"
#include "editor_fixture.h"
#include "model/MapPictures.h"
#include "model/TileDrawing.h"
#include "platform/core/Text.h"

using namespace tessary;
using plat::TColor;

namespace {

// Grid cells hold CP932 text while the literals in this file are plain ones, so both sides must be
// in the same encoding before they are compared.
std::string U(const std::string& cp932) { return plat::DecodeCP932(cp932); }

TEST_F(EditorTest, StartUpHoldsTheEmptyScenarioWithTheDefaultSettings) {
  EXPECT_EQ(EditMode, emNone);
  EXPECT_EQ(ViewMode, vmTopView);
  EXPECT_EQ(Turn, 1);
  EXPECT_EQ(NextUnitIndex, 1);
  EXPECT_EQ(NextCityIndex, 1);
  EXPECT_EQ(SelectedChip, 0);
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(ScrollY, 0);
  EXPECT_FALSE(BaseDir.empty());
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      // Terrain 1 is the chip of an empty map. Later tests count on it when they compare an
      // untouched hex with the second picture of the chip strip.
      ASSERT_EQ(HexMap[x][y].Terrain, 1);
      // One sum covers both flags of a direction, so a road or a river left over from an earlier
      // test fails here.
      for (int d = 0; d < 6; ++d) ASSERT_EQ(HexMap[x][y].River[d] + HexMap[x][y].Road[d], 0);
    }
  // The loop starts at slot 0, which is reset like the others although units are placed from slot
  // 1 on.
  for (int s = 0; s < EditorUnitSlots; ++s) {
    const TUnitRecord& u = Units[s];
    ASSERT_EQ(u.ArrivalTurn, -1) << s;
    ASSERT_EQ(u.Superior, -1);
    // ANDing the four gives -1 only when each of them has all bits set, so this one check proves
    // that every one is -1.
    ASSERT_EQ(u.TargetX & u.TargetY & u.ObjectiveX & u.ObjectiveY, -1);
    ASSERT_EQ(u.OnMap + u.X + u.Y + u.MaxSteps + u.Steps + u.MaxStrength + u.Strength + u.ActionPoints, 0);
  }

  // Each setting as the table gives it: the control's text and the variable.
  struct Setting {
    // Index into Controls.Edit, where the boxes count from 1.
    int edit;
    const char* shown;
    // Copied when the table is built, after SetUp has run start-up, so it is the value start-up
    // left in the variable.
    std::int32_t value;
  };
  const Setting settings[] = {{1, "0", ObjectiveHex.X},   {2, "0", ObjectiveHex.Y},     {3, "0", OutOfSupplyLoss},
                              {5, "16", VictoryPointTarget}, {6, "10", LastTurn},        {7, "0", FrontLine},
                              {8, "0", SupplySource[0].X}, {9, "0", SupplySource[0].Y},  {10, "19", SupplySource[1].X},
                              {11, "0", SupplySource[1].Y}, {12, "0", SupplyIgnoreTurns}};
  for (const Setting& s : settings) {
    EXPECT_EQ(Controls.Edit[s.edit], s.shown) << "Edit" << s.edit;
    EXPECT_EQ(std::to_string(s.value), s.shown) << "Edit" << s.edit;
  }
  // The ratio is checked apart from the table because it has a fraction: std::to_string would turn
  // 2.0 into "2.000000", not the "2.0" shown in the box.
  EXPECT_EQ(Controls.Edit[4], "2.0");
  EXPECT_EQ(CounterOffensiveRatio, 2.0);
  EXPECT_EQ(ActiveSide, 1);
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_EQ(ComputerSide, 1);
  EXPECT_EQ(Controls.ComboIndex[1], 1);
  EXPECT_EQ(Controls.ComboIndex[2], 0);
  EXPECT_EQ(Controls.ComboIndex[3], 1);
  // Start-up leaves these four boxes with their form texts, unlike the memo, which it empties.
  for (int n = 13; n <= 16; ++n) EXPECT_EQ(Controls.Edit[n], "Edit" + std::to_string(n));
  EXPECT_EQ(Controls.EndingChoice, 0);
  EXPECT_TRUE(Controls.Memo.empty()) << "the memo's form text is cleared";
  EXPECT_EQ(Controls.Caption, "Form1");

  // The grids' titles and row labels.
  EXPECT_EQ(Controls.UnitGrid.Cells(0, 0), "");
  // Row 0 holds the titles, so the label is the row less one: row 1 reads "0" and row 145 reads
  // "144".
  EXPECT_EQ(Controls.UnitGrid.Cells(0, 1), "0");
  EXPECT_EQ(Controls.UnitGrid.Cells(0, 145), "144");
  EXPECT_EQ(U(Controls.UnitGrid.Cells(1, 0)), "攻勢防御");
  EXPECT_EQ(U(Controls.UnitGrid.Cells(9, 0)), "編成時部隊名");
  EXPECT_EQ(U(Controls.UnitGrid.Cells(16, 0)), "移動後画像");
  EXPECT_EQ(Controls.UnitGrid.Cells(17, 0), "");
  EXPECT_EQ(Controls.CityGrid.Cells(0, 0), "");
  EXPECT_EQ(U(Controls.CityGrid.Cells(1, 0)), "自軍敵軍");
  EXPECT_EQ(U(Controls.CityGrid.Cells(7, 0)), "価値");

  // The work pictures at their sizes.
  EXPECT_EQ(MapBitmap.Width(), 2000);
  EXPECT_EQ(MinimapBitmap.Width(), 1000);
  EXPECT_EQ(TileBitmap.Width(), 61);
  EXPECT_EQ(ChipBitmap.Width(), 840);
  EXPECT_EQ(EndingBitmap.Width(), 1580);
  EXPECT_EQ(UnitPictureBitmap.Width(), 1200);
  EXPECT_EQ(ImageList1.Count(), 0);
  EXPECT_TRUE(ChipPictureName.IsEmpty()) << "the built-in strip names no file";
}

TEST_F(EditorTest, QuarterMaskIsTheFlatHexagonOfItsRule) {
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 20; ++y) {
      // Row y spans x from d to 49 - d, where d is its distance from row 10. Row 10 is the widest
      // with 0 to 49, and row 0 has d = 10 and spans 10 to 39.
      const int d = std::abs(y - 10);
      ASSERT_EQ(QuarterMask[x][y], d <= x && x <= 49 - d ? 1 : 0) << x << "," << y;
    }
  // The loop has shown each entry to be 0 or 1, so a sum of 4 means that all four are set. They
  // are the two side tips and the two ends of the top row; the next line takes the pixels just
  // beyond those ends.
  EXPECT_EQ(QuarterMask[0][10] + QuarterMask[49][10] + QuarterMask[10][0] + QuarterMask[39][0], 4);
  EXPECT_EQ(QuarterMask[9][0] + QuarterMask[40][0], 0);
}

TEST_F(EditorTest, QuarterViewPicksTheBoxUnderThePixelOrKeepsTheHex) {
  struct Case {
    int x, y, scrollX, scrollY;
    // False means that the pixel lies in no box; hx and hy of the case are then not looked at.
    bool hit;
    int hx, hy;
  };
  const Case cases[] = {
      {375, 40, 0, 0, true, 0, 0},  {396, 46, 0, 0, true, 1, 0},    {380, 55, 0, 0, true, 0, 1},
      {560, 250, 0, 0, true, 9, 8}, {351, 31, 0, 0, false, 0, 0},   {10, 10, 0, 0, false, 0, 0},
      {275, 40, 100, 0, true, 0, 0},  // the boxes move with the scroll offsets
      {1556, 336, 0, 0, true, 30, 0},    // the corner rule on the last column gives column 30
  };
  for (const Case& c : cases) {
    // The offsets are set directly, without the scroll bar handlers, since only the conversion is
    // tested. At offset 100 the pixel 275 must find the same box as 375 does at offset 0.
    ScrollX = c.scrollX;
    ScrollY = c.scrollY;
    // No hex has the coordinate -7, so finding it afterwards proves that the call wrote nothing.
    int hx = -7, hy = -7;
    PixelToHexQuarter(c.x, c.y, hx, hy);
    if (c.hit) {
      EXPECT_EQ(hx, c.hx) << c.x << "," << c.y;
      EXPECT_EQ(hy, c.hy) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(hx, -7) << c.x << "," << c.y << " leaves the hex as it was";
      EXPECT_EQ(hy, -7);
    }
  }
  // PixelToHexView follows ViewMode; an unknown mode writes nothing.
  ScrollX = ScrollY = 0;
  int hx = -7, hy = -7;
  ViewMode = 2;
  PixelToHexView(30, 30, hx, hy);
  EXPECT_EQ(hx, -7);
  ViewMode = vmTopView;
  PixelToHexView(30, 30, hx, hy);
  EXPECT_EQ(hx, 0);
  EXPECT_EQ(hy, 0);
}

TEST_F(EditorTest, OppositeDirectionsPairUp) {
  // Directions run from 1 to 6 and the opposite lies three steps round: 1 gives 4, and 5 gives 2.
  // Entry 0 only fills the place before direction 1.
  const int opposite[7] = {0, 4, 5, 6, 1, 2, 3};
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(OppositeDirection(d), opposite[d]);
}

// Unit icons of plain colours, one per image index.
TColor IconColour(int i) { return plat::RGB(10 + 20 * i, 200 - 15 * i, 77); }
// Add appends, so image i has IconColour(i) only if the list is empty beforehand, as it is after
// start-up. Keep count at 13 or less: index 12 gives red 250, and 13 would pass 255.
void InstallIcons(int count) {
  for (int i = 0; i < count; ++i) ImageList1.Add(plat::TBitmap(50, 50, IconColour(i)));
}
// Each unit takes two neighbouring images, icon when ready and icon + 1 when moved. NextUnitIndex
// is not raised, so the tests using this also show that finding and drawing units does not stop at
// that index.
void PlaceUnit(int slot, int X, int Y, int icon, int arrival = 0) {
  TUnitRecord& u = Units[slot];
  u.X = static_cast<std::uint8_t>(X);
  u.Y = static_cast<std::uint8_t>(Y);
  u.ArrivalTurn = arrival;
  // An arrival turn above 0 leaves the unit off the map, though it keeps its hex.
  u.OnMap = arrival <= 0 ? 1 : 0;
  u.CanMove = 1;
  u.ReadyIcon = icon;
  u.MovedIcon = icon + 1;
  // Any text will do here, as the images come from InstallIcons, but an empty name would keep the
  // icon from being drawn.
  u.ReadyPicture.Assign("\\image\\r.bmp");
  u.MovedPicture.Assign("\\image\\m.bmp");
}

TEST_F(EditorTest, StacksShowTheLowestSlotOnTopAndSkipSlotZeroAndNamelessIcons) {
  // Image 7 is the highest one used, as the moved icon of slot 30, so eight are needed.
  InstallIcons(8);
  PlaceUnit(4, 3, 2, 0);
  PlaceUnit(9, 3, 2, 2);
  PlaceUnit(120, 7, 7, 4, /*arrival*/ 3);  // arrives later: drawn all the same
  PlaceUnit(0, 0, 0, 6);                   // slot 0 of a game save: never drawn
  PlaceUnit(30, 5, 5, 6);
  Units[30].CanMove = 0;  // shows its moved icon, whatever its side
  Units[30].Side = 1;
  PlaceUnit(31, 9, 9, 0);
  Units[31].ReadyPicture.Assign("");  // an icon without a picture name draws nothing

  TUnitSlotList list;
  FindUnitsAt(3, 2, list);
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Items[0], 4);
  EXPECT_EQ(list.Items[1], 9);
  // The entry after the last unit found is -1.
  EXPECT_EQ(list.Items[2], -1);
  FindUnitsAt(0, 0, list);
  EXPECT_EQ(list.Count, 0) << "slot 0 is carried, never found";
  FindUnitsAt(7, 7, list);
  EXPECT_EQ(list.Count, 1);

  RedrawMap();
  auto at = [](int X, int Y, int dx, int dy) {
    int px, py;
    HexToPixel(X, Y, px, py);
    return MapBitmap.Pixel(px + dx, py + dy);
  };
  EXPECT_EQ(at(3, 2, 10, 5), IconColour(0)) << "slot 4 on top, 5 pixels below the origin";
  // The icons are 50 pixels high, so slot 4 covers rows 5 to 54 and slot 9 rows 9 to 58. Only rows
  // 55 to 58 show the lower unit, and row 56 is one of them.
  EXPECT_EQ(at(3, 2, 10, 56), IconColour(2)) << "slot 9 underneath, 4 pixels lower";
  EXPECT_NE(at(3, 2, 10, 4), IconColour(0));
  EXPECT_EQ(at(7, 7, 10, 20), IconColour(4));
  EXPECT_EQ(at(5, 5, 10, 20), IconColour(7)) << "moved icon";
  EXPECT_NE(at(0, 0, 30, 20), IconColour(6));
  // Chips lie side by side in the strip, 60 pixels each, so chip 1 starts at x = 60. The pixel is
  // the one that at(X, Y, 30, 20) reads from a hex.
  const TColor chip1 = Image6.Pixel(60 + 30, 20);
  EXPECT_EQ(at(0, 0, 30, 20), chip1) << "hex (0, 0) shows its chip only";
  EXPECT_EQ(at(9, 9, 30, 20), chip1) << "the nameless icon draws nothing";

  // The overview map marks the units' hexes, the later arrival too, and not slot 0's.
  const auto cell = [](int X, int Y) { return MinimapBitmap.Pixel(X * 8 + (Y % 2 ? 4 : 0) + 1, Y * 8 + 1); };
  EXPECT_EQ(cell(3, 2), plat::clWhite);
  EXPECT_EQ(cell(7, 7), plat::clWhite);
  EXPECT_EQ(cell(0, 0), MinimapTerrainColour(1));
  // Hex (5, 5) holds slot 30. An overview cell is 8 pixels wide and odd rows sit 4 further right,
  // so this is 3 pixels into the cell, where the side's colour shows; the white mark was read 1
  // pixel in.
  EXPECT_EQ(MinimapBitmap.Pixel(5 * 8 + 4 + 3, 5 * 8 + 3), plat::RGB(255, 0, 0)) << "a side-1 unit";
  // SetUp empties the log after start-up, so these counts belong to the single RedrawMap above.
  EXPECT_EQ(ui().Count("map view"), 1);
  EXPECT_EQ(ui().Count("minimap"), 1);
}

TEST_F(EditorTest, AStripOfThreeHexesShowsEachChipAndLeavesTheCornersAlone) {
  HexMap[0][0].Terrain = 2;
  HexMap[1][0].Terrain = 5;
  HexMap[2][0].Terrain = 7;
  RedrawMap();
  const TColor chips[3] = {MinimapTerrainColour(2), MinimapTerrainColour(5), MinimapTerrainColour(7)};
  // In these rows the hexes have their full width of 60 and touch, so x / 60 names the hex. Above
  // row 15 the edges slant and leave corners between them.
  for (int y = 15; y <= 43; ++y)  // row 44 is shared with the row below
    for (int x = 0; x < 180; ++x) ASSERT_EQ(MapBitmap.Pixel(x, y), chips[x / 60]) << x << "," << y;
  EXPECT_EQ(MapBitmap.Pixel(0, 0), plat::clBlack) << "above row 0 no hex is drawn";
  EXPECT_EQ(MapBitmap.Pixel(29, 0), chips[0]);
  EXPECT_EQ(MapBitmap.Pixel(60 + 30, 0), chips[1]);

  // The overlays of the map's design lie inside the hex: a hex with every road and river leaves
  // every pixel of its tile outside the hex as it was.
  const plat::TBitmap before = MapBitmap;
  for (int d = 0; d < 6; ++d) HexMap[1][0].Road[d] = HexMap[1][0].River[d] = 1;
  RedrawMap();
  int inside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      // Pixels inside the hex may change and are counted; one outside it must not, as it belongs
      // to a neighbour or to the background.
      if (IsHexMaskPixel(x, y)) inside += MapBitmap.Pixel(60 + x, y) != before.Pixel(60 + x, y);
      else ASSERT_EQ(MapBitmap.Pixel(60 + x, y), before.Pixel(60 + x, y)) << x << "," << y;
    }
  EXPECT_GT(inside, 0) << "the overlays are drawn inside";
}

TEST_F(EditorTest, AHexWithACityShowsItsRiversButNoRoads) {
  HexMap[4][4].Road[1] = 1;
  RedrawMap();
  const plat::TBitmap withRoad = MapBitmap;
  // Cities fill slots 1 to NextCityIndex - 1, so 2 makes slot 1 count. The terrain is not touched,
  // so the hex keeps the same chip in both pictures.
  NextCityIndex = 2;
  Cities[1].X = 4;
  Cities[1].Y = 4;
  RedrawMap();
  int px, py;
  HexToPixel(4, 4, px, py);
  bool differs = false;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) differs = differs || MapBitmap.Pixel(px + x, py + y) != withRoad.Pixel(px + x, py + y);
  EXPECT_TRUE(differs) << "the road is not drawn on the city's hex";
}

TEST_F(EditorTest, MinimapClicksMoveTheViewWithinTheBarsRanges) {
  struct Case {
    // The expected values fit the click less 32 pixels, with 8 pixels to a cell and 60 by 44 map
    // pixels to a hex. Click (100, 40) puts the frame at (68, 8), which is cell 8, 1 and scrolls
    // to 480, 44. In the last case the scroll offsets are clamped while the frame stays at 280,
    // 264.
    int x, y, scrollX, scrollY, frameX, frameY;
  };
  const Case cases[] = {
      {100, 40, 480, 44, 68, 8},
      {10, 10, 0, 0, 0, 0},
      {312, 296, HorizontalScrollMax, VerticalScrollMax, 280, 264},  // clamped to 0..1244 and 0..1000
  };
  for (const Case& c : cases) {
    // Emptied for each click, so that the counts below are for that click alone.
    ui().log.clear();
    Image2MouseDown(c.x, c.y);
    EXPECT_EQ(ScrollX, c.scrollX) << c.x;
    EXPECT_EQ(ScrollY, c.scrollY) << c.y;
    EXPECT_EQ(MinimapFrame.X, c.frameX);
    EXPECT_EQ(MinimapFrame.Y, c.frameY);
    EXPECT_EQ(ui().Count("bars " + std::to_string(c.scrollX) + "," + std::to_string(c.scrollY)), 1);
    EXPECT_EQ(ui().Count("minimap"), 1);
  }
  // The frame is drawn where the click put it.
  EXPECT_EQ(MinimapBitmap.Pixel(280 + 40, 264), plat::clWhite);
}

TEST_F(EditorTest, ColumnTwentyNineIsReachableAtTheRightEndOfTheBar) {
  ScrollBar1Change(HorizontalScrollMax);
  ScrollBar2Change(0);
  EXPECT_EQ(ScrollX, HorizontalScrollMax);
  EXPECT_EQ(MapRedrawCells(ScrollX, ScrollY).LastColumn, 29);
  int hx = 0, hy = 0;
  // With the bar at 1244 this is map pixel 1828. Odd rows are shifted by 30, so hex 29 of row 5
  // starts at 29 * 60 + 30 = 1770 and still holds it.
  PixelToHexView(584, 5 * 44 + 30, hx, hy);  // the view's right edge on an odd row
  EXPECT_EQ(hx, 29);
  EXPECT_EQ(hy, 5);
  int px, py;
  HexToPixel(29, 5, px, py);
  EXPECT_EQ(MapBitmap.Pixel(px + 30, py + 30), Image6.Pixel(60 + 30, 30)) << "column 29 is composed";
  // One for each of the two scroll bar handlers called above.
  EXPECT_EQ(ui().Count("map view"), 2);
}

TEST_F(EditorTest, TheViewMenuSwitchesOnlyHowPixelsBecomeHexes) {
  N8Click();
  EXPECT_EQ(ViewMode, vmQuarterView);
  N7Click();
  EXPECT_EQ(ViewMode, vmTopView);
  // Each menu command asks for one repaint of the view, and the paint handler below adds a third.
  EXPECT_EQ(ui().Count("map view"), 2);
  PaintBox1Paint();
  EXPECT_EQ(ui().Count("map view"), 3);
}

}  // namespace
