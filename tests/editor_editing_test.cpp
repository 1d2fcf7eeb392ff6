// The editor's map tools, its chip palette and river window, the pickers as the rules use them and
// the settings tab.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editor/rules/Cities.h"
#include "editor/rules/MapEditing.h"
#include "editor/rules/MapView.h"
#include "editor/rules/Pickers.h"
#include "editor/rules/Settings.h"
#include "editor_fixture.h"
#include "platform/core/Text.h"

using namespace tessary;

namespace {

using Flags = std::set<std::tuple<int, int, int>>;  // (X, Y, side d) set to 1

// Lists each road flag on the map as (X, Y, side), turning index d - 1 back into side d. As it
// scans the whole map, a flag set on the wrong hex fails a comparison just as a lacking one does.
Flags RoadsSet() {
  Flags f;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      for (int d = 1; d <= 6; ++d)
        if (HexMap[x][y].Road[d - 1] == 1) f.insert({x, y, d});
  return f;
}

// The same scan for river flags. A river along an edge shows up as two entries, one from each hex:
// the east side of (5, 5) is {5, 5, 2} and {6, 5, 5}.
Flags RiversSet() {
  Flags f;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      for (int d = 1; d <= 6; ++d)
        if (HexMap[x][y].River[d - 1] == 1) f.insert({x, y, d});
  return f;
}

// Turns hex coordinates into the mouse events of the map view. The tests set tool, chip and scroll
// first, because the handlers read them as globals while the events arrive.
class EditingTest : public EditorTest {
protected:
  // A left drag on the map view from pixel `from` over `to`, released at `to`.
  void Drag(TPoint from, TPoint to) {
    // Sends no PaintBox1Click, so what a drag changes comes from the press, move and release
    // handlers alone.
    PaintBox1MouseDown(TMouseButton::Left, from.X, from.Y);
    PaintBox1MouseMove(to.X, to.Y);
    PaintBox1MouseUp(TMouseButton::Left, to.X, to.Y);
  }
  void DragHexes(TPoint from, TPoint to) { Drag(Centre(from.X, from.Y), Centre(to.X, to.Y)); }
  // A click on the hex under the pixel, after the mouse moved there.
  void ClickHex(int X, int Y) {
    // The move has to come first: PaintBox1Click takes no position and goes by HoverHex, which the
    // move sets. Without it the click would land on the hex hovered before.
    const TPoint p = Centre(X, Y);
    PaintBox1MouseMove(p.X, p.Y);
    PaintBox1MouseDown(TMouseButton::Left, p.X, p.Y);
    PaintBox1MouseUp(TMouseButton::Left, p.X, p.Y);
    PaintBox1Click();
  }
};

TEST_F(EditingTest, RoadDragsFollowTheDiagonalsAndRows) {
  struct Case {
    const char* what;
    int mode;
    TPoint from, to;
    int scrollY;
    Flags expected;
    bool redrawn;
  };
  // Sides count clockwise from the north-east: 1 north-east, 2 east, 3 south-east, 4 south-west, 5
  // west, 6 north-west. Each step of a line sets the side it leaves by and the opposite side of
  // the hex it enters, so four steps make eight flags. Odd rows lie half a hex to the right: going
  // south-west, (2, 2) leads to (1, 3), with X one less, but (1, 3) leads to (1, 4), with X
  // unchanged. When the last hex is off the map, as (1, 30) is, just its own flag is dropped and
  // (1, 29) keeps side 4.
  const std::vector<Case> cases = {
      {"south-west", emRoadDraw, {2, 2}, {0, 6}, 0,
       {{2, 2, 4}, {1, 3, 4}, {1, 4, 4}, {0, 5, 4}, {1, 3, 1}, {1, 4, 1}, {0, 5, 1}, {0, 6, 1}}, true},
      {"south-west reversed", emRoadDraw, {0, 6}, {2, 2}, 0,
       {{2, 2, 4}, {1, 3, 4}, {1, 4, 4}, {0, 5, 4}, {1, 3, 1}, {1, 4, 1}, {0, 5, 1}, {0, 6, 1}}, true},
      {"south-east", emRoadDraw, {2, 2}, {4, 6}, 0,
       {{2, 2, 3}, {2, 3, 3}, {3, 4, 3}, {3, 5, 3}, {2, 3, 6}, {3, 4, 6}, {3, 5, 6}, {4, 6, 6}}, true},
      {"south-west from an odd row", emRoadDraw, {6, 7}, {5, 9}, 0, {{6, 7, 4}, {6, 8, 4}, {6, 8, 1}, {5, 9, 1}}, true},
      {"off the diagonals", emRoadDraw, {2, 2}, {1, 6}, 0, {}, false},
      {"off the diagonals, other side", emRoadDraw, {2, 2}, {3, 6}, 0, {}, false},
      {"row", emRoadDraw, {6, 5}, {3, 5}, 0, {{3, 5, 2}, {4, 5, 2}, {5, 5, 2}, {4, 5, 5}, {5, 5, 5}, {6, 5, 5}}, true},
      {"one hex", emRoadDraw, {6, 5}, {6, 5}, 0, {}, false},
      {"an end off the map", emRoadDraw, {2, 28}, {1, 30}, 1000, {{2, 28, 4}, {1, 29, 4}, {1, 29, 1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one map, so the roads of the case before must go first or they would turn up
    // in this one's set.
    for (auto& col : HexMap)
      for (auto& cell : col)
        for (auto& r : cell.Road) r = 0;
    ScrollY = c.scrollY;
    EditMode = static_cast<std::uint8_t>(c.mode);
    ui().log.clear();
    DragHexes(c.from, c.to);
    EXPECT_EQ(RoadsSet(), c.expected);
    // A drag that yields no line must not redraw the map either; one that does redraws it once,
    // not once per hex.
    EXPECT_EQ(ui().Count("map view"), c.redrawn ? 1 : 0);
    EXPECT_FALSE(Dragging);
  }
}

TEST_F(EditingTest, TheEraseToolClearsExactlyTheFlagsTheDrawToolSet) {
  HexMap[4][5].Road[0] = 1;  // another road on the row stays
  EditMode = emRoadDraw;
  DragHexes({6, 5}, {3, 5});
  DragHexes({2, 2}, {0, 6});
  EditMode = emRoadErase;
  // Both erasing drags run from the opposite end to the drawing ones, so the match must not depend
  // on the direction. Side 1 of (4, 5) survives, since the row line touches sides 2 and 5 only.
  DragHexes({3, 5}, {6, 5});
  DragHexes({0, 6}, {2, 2});
  EXPECT_EQ(RoadsSet(), (Flags{{4, 5, 1}}));
}

TEST_F(EditingTest, TheRubberLineFollowsTheDragAndTheCaptionTheHex) {
  EditMode = emRoadDraw;
  PaintBox1MouseDown(TMouseButton::Left, 100, 100);
  PaintBox1MouseMove(130, 140);
  PaintBox1MouseMove(200, 150);
  EXPECT_EQ(plat::DecodeCP932(Controls.Caption), "マップエディタ 座標(2,3)");
  PaintBox1Paint();  // a repaint during the drag draws the line again over the fresh view
  PaintBox1MouseUp(TMouseButton::Left, 200, 150);
  // Each move draws the previous line a second time, which removes it, and then the new one. The
  // press draws a line of no length so that the first move has one to remove. In the repaint the
  // line comes after the map view, which would otherwise cover it.
  const testsupport::TLog expected = {
      "rubber line 100,100-100,100", "rubber line 100,100-130,140", "controls",
      "rubber line 100,100-130,140", "rubber line 100,100-200,150", "controls",
      "map view",                    "rubber line 100,100-200,150", "minimap",
      "rubber line 100,100-200,150"};  // the release removes it; no line: nothing else
  EXPECT_EQ(ui().log, expected);

  // Without a drag the caption names the chosen chip and the hex.
  SelectedChip = 7;
  // The same caption as in the drag but with the chip's name in front: chip 7 is 海, and pixel (30,
  // 30) lies in hex (0, 0).
  PaintBox1MouseMove(30, 30);
  EXPECT_EQ(plat::DecodeCP932(Controls.Caption), "マップエディタ 選択地形 海 座標(0,0)");
}

TEST_F(EditingTest, AFillPaintsTheRectangleClippedToTheMapAndMakesNoCity) {
  SelectedChip = 9;
  EditMode = emFill;
  // The drag ends to the left of its start, so the corners have to be put in order: columns 3 to 5
  // by rows 5 to 8 give 3 * 4 = 12 hexes.
  DragHexes({5, 5}, {3, 8});
  int painted = 0;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) painted += HexMap[x][y].Terrain == 9;
  EXPECT_EQ(painted, 12);
  for (int x = 3; x <= 5; ++x)
    for (int y = 5; y <= 8; ++y) EXPECT_EQ(HexMap[x][y].Terrain, 9);
  // Counts cannot be negative, so a sum of 0 means neither entry was logged. Chip 9 is a city
  // chip, which with the terrain tool would ask for a new city.
  EXPECT_EQ(ui().Count("rubber rectangle 0,0-0,0") + ui().Count("new city dialog"), 0);

  // A release far outside the paint box: the rectangle reaches beyond the map and is clipped.
  ScrollX = HorizontalScrollMax;
  ScrollY = VerticalScrollMax;
  SelectedChip = 2;
  // The start is hex (27, 27) in the scrolled view, and the clipped rectangle is the 3 by 3 corner
  // up to (29, 29).
  Drag(Centre(27, 27), {9000, 7000});
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      ASSERT_EQ(HexMap[x][y].Terrain == 2, x >= 27 && y >= 27) << x << "," << y;
  // Index 1 is the first one given to a city, so the value 1 means that the fills added none.
  EXPECT_EQ(NextCityIndex, 1);
  EXPECT_EQ(ui().Count("new city dialog"), 0);
}

TEST_F(EditingTest, AReleaseFarOutsideThePaintBoxWritesOnlyHexesOnTheMap) {
  EditMode = emRoadDraw;
  // Hexes are 60 pixels wide: -40000 / 60 is -666.7, rounded down to -667, and 40000 / 60 gives
  // 666. Such columns must be kept from indexing HexMap.
  Drag(Centre(0, 0), {-40000, 0});  // the row line to column -667
  EXPECT_EQ(RoadsSet(), Flags{});
  Drag(Centre(3, 0), {40000, 30});  // the row line to column 666
  Flags row;
  // Side 2 runs from the start hex to the map's edge, and side 5 begins one hex later, because (3,
  // 0) is where the line starts and is entered from nowhere.
  for (int x = 3; x <= 29; ++x) row.insert({x, 0, 2});
  for (int x = 4; x <= 29; ++x) row.insert({x, 0, 5});
  EXPECT_EQ(RoadsSet(), row);
  Drag(Centre(3, 3), {40000, 30000});
  EXPECT_FALSE(Dragging);
}

TEST_F(EditingTest, TheQuarterViewStartsNoDragAndGameSaveModesDoNothing) {
  const int modes[] = {emRoadDraw, emRoadErase, emFill};
  ViewMode = vmQuarterView;
  // Chip 7 differs from the 1 that the whole map holds, so a stray fill would show in the terrain
  // check at the end.
  SelectedChip = 7;
  for (int mode : modes) {
    EditMode = static_cast<std::uint8_t>(mode);
    Drag({375, 40}, {560, 250});
    PaintBox1Click();
    EXPECT_FALSE(Dragging);
  }
  EXPECT_EQ(HoverHex.X, 9) << "the hover hex follows the quarter view's boxes";
  EXPECT_EQ(HoverHex.Y, 8);
  ViewMode = vmTopView;
  for (int mode : {2, 3, 27, 1, 255}) {  // a game save's phases and no tool
    EditMode = static_cast<std::uint8_t>(mode);
    Drag(Centre(2, 2), Centre(0, 6));
    ClickHex(4, 4);
    EXPECT_FALSE(Dragging);
  }
  EXPECT_EQ(RoadsSet(), Flags{});
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) ASSERT_EQ(HexMap[x][y].Terrain, 1);
  // The moves still update the caption, which logs "controls". Anything else, such as a rubber
  // line or a map view, would mean that a tool had reacted.
  for (const std::string& entry : ui().log) EXPECT_TRUE(entry == "controls") << entry;
}

TEST_F(EditingTest, TerrainClicksPaintChipsAndACityChipOnACityKeepsItsOwner) {
  N1Click();
  EXPECT_EQ(EditMode, emTerrain);
  EXPECT_EQ(ui().Count("palette"), 1);
  SelectedChip = 5;
  ClickHex(2, 3);
  EXPECT_EQ(HexMap[2][3].Terrain, 5);

  // Indexes 1 and 2 are taken, so 3 is the next free one. The hexes still hold terrain 1: the
  // clicks below must find the cities by their coordinates.
  NextCityIndex = 3;
  Cities[1].X = 6;
  Cities[1].Y = 6;
  Cities[1].Side = 1;
  Cities[2].X = 7;
  Cities[2].Y = 7;
  Cities[2].Side = 0;
  struct Case {
    int chip, X, Y, terrain;
  };
  // City chips come in pairs whose lowest bit is the owner, and the city's Side replaces that bit
  // of the chosen chip. For the city of side 1, chip 8 becomes 9 and 12 becomes 13; for the city
  // of side 0, chip 11 becomes 10 and 9 becomes 8.
  for (const Case& c : {Case{8, 6, 6, 9}, Case{12, 6, 6, 13}, Case{11, 7, 7, 10}, Case{9, 7, 7, 8}}) {
    SelectedChip = c.chip;
    ui().log.clear();
    ClickHex(c.X, c.Y);
    EXPECT_EQ(HexMap[c.X][c.Y].Terrain, c.terrain) << "chip " << c.chip;
    EXPECT_EQ(ui().Count("new city dialog"), 0);
    EXPECT_EQ(ui().Count("map view"), 1);
  }
  EXPECT_EQ(NextCityIndex, 3);

  // A city chip on a hex without a city asks for a new city; declined, the hex keeps its chip.
  SelectedChip = 9;
  ui().log.clear();
  ClickHex(10, 10);
  EXPECT_EQ(HexMap[10][10].Terrain, 1);
  EXPECT_EQ(NextCityIndex, 3);
  EXPECT_EQ(ui().Count("map view"), 1) << "redrawn all the same";

  // A city added through the click, moved in the dialog: its own hex takes the chip with its
  // owner bit, the clicked hex keeps its chip.
  SelectedChip = 10;
  ui().log.clear();
  // These steps run while the new city dialog is up. Each answer is queued just before the cell
  // whose picker takes it: cell 1 the side, cell 3 X and cell 4 Y. OFFENSE is side 1, so chip 10
  // ends up as 11 on hex (12, 11).
  ui().dialogPresses.push_back([&] {
    ui().sides.push_back(SJ("OFFENSE"));
    Form9StringGrid2SelectCell(1, 1);
    ui().ints.push_back(12);
    Form9StringGrid2SelectCell(3, 1);
    ui().ints.push_back(11);
    Form9StringGrid2SelectCell(4, 1);
  });
  ui().dialogDecisions.push_back(true);
  ClickHex(10, 10);
  EXPECT_EQ(NextCityIndex, 4);
  EXPECT_EQ(HexMap[12][11].Terrain, 11);
  EXPECT_EQ(HexMap[10][10].Terrain, 1);
  EXPECT_EQ(ui().Count("map view"), 1);
}

TEST_F(EditingTest, RiverClicksWriteAllSixSidesOnBothHexesOfEachEdge) {
  N9Click();
  EXPECT_EQ(EditMode, emRiver);
  EXPECT_EQ(ui().log, (testsupport::TLog{"river preview", "river window"}));
  // Sides left from elsewhere that the click must clear.
  HexMap[5][5].River[0] = 1;
  HexMap[6][4].River[3] = 1;  // side 4 of the north-east neighbour (6, 4)
  // Only side 2 is chosen, yet the click writes the five others as 0 too, here and on the
  // neighbours. That is what clears side 1 of (5, 5) and its partner, side 4 of (6, 4).
  Form4Button2Click();
  ClickHex(5, 5);
  EXPECT_EQ(RiversSet(), (Flags{{5, 5, 2}, {6, 5, 5}}));

  // Button7 drops all chosen sides, Buttons 1 to 6 choose a side, and Buttons 8 to 13 clear side 1
  // to 6. The choice outlives a click on the map, so side 2 is chosen afresh after the reset.
  Form4Button7Click();
  Form4Button2Click();
  Form4Button5Click();
  Form4Button8Click();  // clears side 1, never chosen
  ScrollX = HorizontalScrollMax;
  ClickHex(29, 5);
  EXPECT_EQ(RiversSet(), (Flags{{5, 5, 2}, {6, 5, 5}, {29, 5, 2}, {29, 5, 5}, {28, 5, 2}}))
      << "the east neighbour of (29, 5) is off the map";
}

TEST_F(EditingTest, TheRiverPreviewDrawsTheChosenSides) {
  Form4Button2Click();  // the east side: x 29..30 from y 8 to 22
  EXPECT_EQ(Form4Image1.Width(), 32);
  EXPECT_EQ(Form4Image1.Pixel(30, 15), plat::RGB(0, 0, 255));
  EXPECT_EQ(Form4Image1.Pixel(29, 15), plat::RGB(0, 0, 255));
  EXPECT_EQ(Form4Image1.Pixel(16, 16), plat::clWhite);
  EXPECT_EQ(Form4Image1.Pixel(1, 15), plat::clWhite) << "side 5 not chosen";
  // Buttons 12, 10 and 13 clear sides 5, 3 and 6, none of them chosen. The preview is redrawn each
  // time all the same, which with the first button makes 4.
  Form4Button12Click();
  Form4Button10Click();
  Form4Button13Click();
  EXPECT_EQ(ui().Count("river preview"), 4);
  Form4Button5Click();
  EXPECT_EQ(Form4Image1.Pixel(1, 15), plat::RGB(0, 0, 255));
  Form4Button7Click();
  EXPECT_EQ(Form4Image1.Pixel(30, 15), plat::clWhite);
}

TEST_F(EditingTest, PlacementClicksOpenTheNewUnitDialogOnlyOnTheMap) {
  N10Click();
  EXPECT_EQ(EditMode, emPlaceUnit);
  // Set directly, without a mouse move, to get hexes just past the edge: rows end at 29 and
  // columns start at 0.
  HoverHex = {4, 30};
  PaintBox1Click();
  HoverHex = {-1, 3};
  PaintBox1Click();
  EXPECT_EQ(ui().Count("map view"), 0) << "a placement click off the map does nothing";
  ClickHex(4, 4);
  EXPECT_EQ(ui().Count("map view"), 1);
}

TEST_F(EditingTest, ThePaletteOffersEveryChipOfTheWholeStrip) {
  struct Case {
    int x, chip;
    const char* name;
  };
  // Chips are 60 pixels wide, so the chip is x / 60: 719 gives 11, 720 gives 12 and 839 gives 13.
  // Chips 11 to 13 have an empty name but can be chosen.
  for (const Case& c : {Case{0, 0, "一級道路"}, Case{420, 7, "海"}, Case{719, 11, ""}, Case{720, 12, ""},
                        Case{780, 13, ""}, Case{839, 13, ""}}) {
    Form2Image1MouseDown(c.x, 30);
    EXPECT_EQ(SelectedChip, c.chip) << c.x;
    EXPECT_EQ(plat::DecodeCP932(Controls.PaletteChipName), c.name) << c.x;
    EXPECT_EQ(plat::DecodeCP932(Controls.PaletteCaption), "マップチップ");
  }
  // The range has to be checked before dividing: 840 / 60 would give 14, past the last chip, and
  // -1 / 60 is cut to 0 and would choose the first. Chip 13 remains from the last case above.
  Form2Image1MouseDown(840, 30);
  Form2Image1MouseDown(-1, 30);
  EXPECT_EQ(SelectedChip, 13) << "outside the strip nothing is chosen";
}

TEST_F(EditingTest, PickersOpenOnTheValueShownAndAClosedPickerChangesNothing) {
  // Each setting's picker: its range, its start and where the choice goes.
  struct Case {
    void (*click)();
    int edit, max;
    std::int32_t* variable;
  };
  // Edit4 is left out because it holds a ratio and uses the picker for tenths; it is tested after
  // the loop.
  const Case cases[] = {
      {Edit1Click, 1, 29, &ObjectiveHex.X},    {Edit2Click, 2, 29, &ObjectiveHex.Y},
      {Edit3Click, 3, 20, &OutOfSupplyLoss},   {Edit5Click, 5, 50, &VictoryPointTarget},
      {Edit6Click, 6, 50, &LastTurn},          {Edit7Click, 7, 29, &FrontLine},
      {Edit8Click, 8, 29, &SupplySource[0].X}, {Edit9Click, 9, 29, &SupplySource[0].Y},
      {Edit10Click, 10, 29, &SupplySource[1].X}, {Edit11Click, 11, 29, &SupplySource[1].Y},
      {Edit12Click, 12, 50, &SupplyIgnoreTurns},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Edit" + std::to_string(c.edit));
    ui().log.clear();
    const std::int32_t before = *c.variable;
    // An empty answer stands for a picker closed without a choice. The click then logs the picker
    // but no "controls", as nothing is shown anew.
    ui().ints.push_back(std::nullopt);
    c.click();
    EXPECT_EQ(*c.variable, before) << "closed without a choice";
    ui().ints.push_back(c.max);
    c.click();
    EXPECT_EQ(*c.variable, c.max);
    EXPECT_EQ(Controls.Edit[c.edit], std::to_string(c.max));
    c.click();  // opens on the value shown
    // Edit5, for example, starts at 16, so its log reads "pick int 50@16" twice, "controls", then
    // "pick int 50@50".
    const std::string range = "pick int " + std::to_string(c.max) + "@";
    EXPECT_EQ(ui().log, (testsupport::TLog{range + std::to_string(before), range + std::to_string(before), "controls",
                                           range + std::to_string(c.max)}));
  }

  ui().log.clear();
  // The answers are list indexes, and the value is the index over ten: 10 gives 1.0 and 5 gives
  // 0.5. The start is logged the same way, so 2.0 appears as 20.
  ui().reals = {std::nullopt, 10, 5};
  Edit4Click();
  EXPECT_EQ(CounterOffensiveRatio, 2.0);
  Edit4Click();
  EXPECT_EQ(CounterOffensiveRatio, 1.0);
  EXPECT_EQ(Controls.Edit[4], "1");
  Edit4Click();
  EXPECT_EQ(CounterOffensiveRatio, 0.5);
  EXPECT_EQ(Controls.Edit[4], "0.5");
  EXPECT_EQ(ui().log, (testsupport::TLog{"pick real 3@20", "pick real 3@20", "controls", "pick real 3@10", "controls"}));

  // A negative maximum offers 0 only; a start outside the list opens on item 0.
  ui().log.clear();
  // The maximum is raised to 0 before the start is checked, so for (-4, 2) the start 2 falls
  // outside the list and becomes 0.
  ui().ints = {0, 3};
  EXPECT_EQ(PickInt(-4, 2), 0);
  EXPECT_EQ(PickInt(29, 44), 3);
  EXPECT_EQ(ui().log, (testsupport::TLog{"pick int 0@0", "pick int 29@0"}));
  ui().sides = {std::nullopt};
  ui().ranks = {RankNames[2]};
  EXPECT_EQ(PickSide("OFFENSE"), std::nullopt);
  EXPECT_EQ(PickRank(RankNames[1]), RankNames[2]);
  EXPECT_EQ(ui().log.back(), "pick rank 中級司令部");
}

TEST_F(EditingTest, FactionNamesAreCutTo255BytesAndTextCP932CannotHoldIsRefused) {
  // Four answers for the four clicks that follow, in this order. In the third, 0x81 opens a
  // two-byte character but 0x20 cannot be its second byte.
  ui().texts = {plat::EncodeCP932("攻撃軍"), std::string(300, 'a'), std::string("\x81\x20", 2), std::nullopt};
  // The numbering is crossed: Edit13 holds the name of side 1 and Edit14 that of side 0.
  Edit13Click();
  EXPECT_EQ(plat::DecodeCP932(FactionNames[1].Str()), "攻撃軍");
  EXPECT_EQ(plat::DecodeCP932(Controls.Edit[13]), "攻撃軍");
  Edit14Click();
  EXPECT_EQ(FactionNames[0].Str(), std::string(255, 'a'));
  Edit14Click();  // a lone lead byte
  EXPECT_EQ(FactionNames[0].Str(), std::string(255, 'a'));
  EXPECT_EQ(ui().Count("notice エラー|Shift-JISで表せない文字は使えません。"), 1);
  Edit13Click();  // closed without a choice
  EXPECT_EQ(plat::DecodeCP932(FactionNames[1].Str()), "攻撃軍");
  // These go in as typed Unicode text rather than as CP932 bytes, so the refusal happens on
  // encoding. The wave dash becomes the bytes 0x81 0x60.
  ui().typedTexts = {"守備軍한", "守備軍〜"};  // Hangul has no CP932 form; the wave dash has
  Edit14Click();
  EXPECT_EQ(FactionNames[0].Str(), std::string(255, 'a'));
  EXPECT_EQ(ui().Count("notice エラー|Shift-JISで表せない文字は使えません。"), 2);
  Edit14Click();
  EXPECT_EQ(FactionNames[0].Str(), plat::EncodeCP932("守備軍") + "\x81\x60");
}

TEST_F(EditingTest, EditsStoreTheirTextOnEveryChangeAndTheTabFollowsTheVariables) {
  struct Case {
    int edit;
    const char* text;
    std::int32_t* variable;
    std::int32_t stored;
  };
  // Text that is no number, or empty, stores 0, and a negative number is stored as it is. The
  // variable is set to 99 beforehand, so a stored 0 cannot be mistaken for an untouched value.
  const Case cases[] = {{1, "12", &ObjectiveHex.X, 12}, {3, "abc", &OutOfSupplyLoss, 0}, {6, "-3", &LastTurn, -3},
                        {12, "7", &SupplyIgnoreTurns, 7}, {11, "", &SupplySource[1].Y, 0}};
  for (const Case& c : cases) {
    *c.variable = 99;
    SetEditText(c.edit, c.text);
    EXPECT_EQ(*c.variable, c.stored) << "Edit" << c.edit;
  }
  Controls.Edit[7] = "21";
  Edit7Change();
  EXPECT_EQ(FrontLine, 21);
  SetEditText(5, "40");  // Edit4 and Edit5 store nothing on a change
  // 16 is the value the variable started with; choosing in the picker of Edit5 is what changes it.
  EXPECT_EQ(VictoryPointTarget, 16);

  ComboBox1Change(0);
  ComboBox2Change(1);
  ComboBox3Change(0);
  EXPECT_EQ(ActiveSide, 0);
  EXPECT_EQ(PlayerSide, 1);
  EXPECT_EQ(ComputerSide, 0);

  // From here the other direction: the variables are changed behind the tab's back, and showing
  // the settings must bring them into the edits and boxes.
  ObjectiveHex = {4, 9};
  CounterOffensiveRatio = 0.7;
  VictoryPointTarget = 33;
  LastTurn = 25;
  SupplySource[1] = {19, 2};
  ui().log.clear();
  ShowScenarioSettings();
  EXPECT_EQ(Controls.Edit[1], "4");
  EXPECT_EQ(Controls.Edit[2], "9");
  EXPECT_EQ(Controls.Edit[4], "0.7");
  EXPECT_EQ(Controls.Edit[5], "33");
  EXPECT_EQ(Controls.Edit[6], "25");
  EXPECT_EQ(Controls.Edit[10], "19");
  EXPECT_EQ(Controls.Edit[11], "2");
  EXPECT_EQ(Controls.ComboIndex[1], 0);
  EXPECT_EQ(Controls.ComboIndex[2], 1);
  EXPECT_EQ(LastTurn, 25) << "the change handlers store the same values again";
  // Filling all the edits and boxes logs a single "controls", not one for each field.
  EXPECT_EQ(ui().log, (testsupport::TLog{"controls"}));
}

}  // namespace
