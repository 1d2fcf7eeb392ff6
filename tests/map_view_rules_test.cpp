// The live game's map picture, the status line, the unit panel's texts and the commander list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/GameState.h"
#include "support/MapPictures.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "game/rules/MapDrawing.h"
#include "game/rules/StatusLine.h"
#include "platform/core/Text.h"

using plat::RGB;
using plat::TBitmap;
using plat::TColor;

namespace {

TColor ChipColour(int t) { return testsupport::PlainChipColour(t); }
// Pixels of this colour count as transparent when a picture is added to an image list.
constexpr TColor kKey = testsupport::kKeyColour;

// The game state with small pictures: chips of plain colours, the hex shape, empty overlays.
class MapStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetGameState();
    testsupport::InstallPlainMapPictures();
    for (auto& col : HexMap)
      for (auto& cell : col) cell.Terrain = 1;
    // A 1 marks a hex as out of range, so the tests begin with no hex in reach.
    for (auto& col : NotReachable)
      for (auto& v : col) v = 1;
    NextCityIndex = 1;
    // A Superior of -1 makes a unit a corps of its own; a slot number there makes it a
    // subordinate.
    for (TUnitRecord& u : Units) u.Superior = -1;
    PlayerSide = 0;
    ComputerSide = 1;
    ActiveSide = 0;
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // The map pixel at the centre of hex (X, Y)'s tile.
  static TColor Centre(int X, int Y) {
    // Reads the picture as last composed, in map pixels without the scroll position. A test must
    // redraw first, or it sees the old state.
    int px, py;
    HexToPixel(X, Y, px, py);
    return MapBitmap.Pixel(px + 30, py + 30);
  }

  int AddUnit(int slot, int side, int x, int y, int icon) {
    TUnitRecord& u = Units[slot];
    u.OnMap = 1;
    u.Side = static_cast<std::uint8_t>(side);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.CanMove = 1;
    u.CanAttack = 1;
    // Both icons are the same, so the unit looks alike whether or not it has moved. The number is
    // an index into ImageList1, in the order in which the pictures were added.
    u.ReadyIcon = icon;
    u.MovedIcon = icon;
    return slot;
  }
};

TEST_F(MapStateTest, FullRedrawAtTheOriginComposesRowsUpTo12AndColumnsUpTo10) {
  ComposeMapPicture();
  EXPECT_EQ(Centre(0, 0), ChipColour(1));
  // Column 10 and row 12 are the last ones drawn from the origin; the hexes one further, checked
  // below, keep the black fill.
  EXPECT_EQ(Centre(10, 12), ChipColour(1));
  EXPECT_EQ(Centre(10, 0), ChipColour(1));
  EXPECT_EQ(Centre(11, 0), plat::clBlack);
  EXPECT_EQ(Centre(0, 13), plat::clBlack);
  EXPECT_EQ(MapBitmap.Pixel(1999, 1999), plat::clBlack) << "the whole picture is filled black first";
  // Scrolled to 600, the view begins at column 600 / 60 = 10, and the cells run from one before it
  // to ten after it, 9 to 20. Rows are 44 pixels apart, so 440 gives a first row of 10 - 1 = 9,
  // while the last is 440 / 30 = 14 plus 12, hence 26.
  const TCellRange r = MapRedrawCells(600, 440);
  EXPECT_EQ(r.FirstColumn, 9);
  EXPECT_EQ(r.LastColumn, 20);
  EXPECT_EQ(r.FirstRow, 9);
  EXPECT_EQ(r.LastRow, 26) << "the row bound divides by 30";
  const TCellRange far = MapRedrawCells(1400, 1400);
  // A first row beyond the last is an empty range: a loop over it draws no row at all.
  EXPECT_GT(far.FirstRow, far.LastRow) << "no row lies at the bars' end";
}

TEST_F(MapStateTest, RangeBrightensOnThePlayersTurnAndNeverOnTheComputers) {
  NotReachable[4][4] = 0;
  ReachHighlight = 1;
  ComposeMapPicture();
  const TColor c = ChipColour(1);
  // A hex in range gains 50 in each channel and the others lose 50. The blue sum is held at 255
  // here, the highest value a channel can have.
  EXPECT_EQ(Centre(4, 4), RGB(plat::GetR(c) + 50, plat::GetG(c) + 50, std::min(plat::GetB(c) + 50, 255)));
  EXPECT_EQ(Centre(5, 4), RGB(plat::GetR(c) - 50, plat::GetG(c) - 50, plat::GetB(c) - 50));

  // ReachHighlight and the range are still set; the change of the active side alone switches the
  // shading off.
  ActiveSide = ComputerSide;
  ComposeMapPicture();
  EXPECT_EQ(Centre(4, 4), c);
  EXPECT_EQ(Centre(5, 4), c);
}

TEST_F(MapStateTest, UnitStacksOfEveryHexAreDrawnAndTheAroundRedrawRestoresIts7By7Cells) {
  const TColor a = RGB(250, 10, 10), b = RGB(10, 250, 10);
  // The list starts empty, so these pictures get the indices 0 and 1, which AddUnit uses below.
  ImageList1.AddMasked(TBitmap(60, 60, a), kKey);
  ImageList1.AddMasked(TBitmap(60, 60, b), kKey);
  AddUnit(3, 0, 25, 25, 0);  // far from the view: stacks are drawn for all hexes
  AddUnit(7, 1, 25, 25, 1);
  ComposeMapPicture();
  int px, py;
  HexToPixel(25, 25, px, py);
  EXPECT_EQ(MapBitmap.Pixel(px + 30, py + 30), a) << "slot 3 lies on top";
  // The second unit's picture sits lower than the first, so it still shows at this height below
  // the edge of the one on top.
  EXPECT_EQ(MapBitmap.Pixel(px + 30, py + 62), b);

  Units[3].X = 5;
  Units[3].Y = 5;
  Units[7].OnMap = 0;
  // Around 5,5 the square covers columns and rows 2 to 8. Two of the changed hexes are its
  // corners; the other two lie one step outside and must keep the old chip.
  for (auto [x, y] : {std::pair{2, 2}, {8, 8}, {9, 5}, {5, 9}}) HexMap[x][y].Terrain = 2;
  ComposeAroundHex(5, 5);
  EXPECT_EQ(Centre(5, 5), a);
  EXPECT_EQ(Centre(2, 2), ChipColour(2));
  EXPECT_EQ(Centre(8, 8), ChipColour(2));
  EXPECT_EQ(Centre(9, 5), ChipColour(1)) << "4 columns away: not composed again";
  EXPECT_EQ(Centre(5, 9), ChipColour(1)) << "4 rows away: not composed again";
  EXPECT_EQ(MapBitmap.Pixel(px + 30, py + 30), a) << "outside the around square the old picture stays";
}

TEST_F(MapStateTest, RepeatedRedrawsLeaveThePictureAFreshRedrawMakes) {
  ImageList1.AddMasked(TBitmap(60, 60, RGB(250, 10, 10)), kKey);
  AddUnit(3, 0, 25, 25, 0);
  AddUnit(4, 1, 2, 3, 0);
  // A diagonal of another terrain crosses the whole map, so a hex composed in the wrong place or
  // left out changes the picture.
  for (int x = 0; x < MapSize; ++x) HexMap[x][x].Terrain = 3;
  ComposeMapPicture();
  // The partial redraw comes between two full ones, so its traces have to vanish with the next
  // full redraw as well.
  ComposeAroundHex(20, 20);
  Units[4].X = 12;
  Units[3].X = 27;  // its old stack lies outside every cell composed
  // At this scroll position other cells are composed than at the origin, so what the first redraw
  // drew outside them must be gone.
  ScrollX = 600;
  ScrollY = 440;
  ComposeMapPicture();
  const TBitmap repeated = MapBitmap;
  // The comparison picture starts from a colour other than black, so a pixel that the redraw
  // neither fills nor draws would differ.
  MapBitmap = TBitmap(2000, 2000, RGB(7, 7, 7));
  ComposeMapPicture();
  EXPECT_TRUE(MapBitmap == repeated);

  // Whatever else was drawn into the picture goes with the next full redraw.
  MapBitmap.FillRect(plat::Rect(0, 1900, 50, 1950), plat::clWhite);
  // Both marks lie far outside the cells composed at this scroll position, so nothing but the
  // black fill can remove them.
  MapBitmap.SetPixel(1990, 20, plat::clWhite);
  ComposeMapPicture();
  EXPECT_TRUE(MapBitmap == repeated);
}

TEST_F(MapStateTest, AReplacedPictureIsFilledWholeWhateverItsVersion) {
  ComposeMapPicture();
  // Kept so that the copied picture can be brought up to the same version number.
  const std::uint64_t composed = MapBitmap.Version();
  // A picture of the same size copied over it keeps the old memory, and its changes bring its
  // version to the value that the last redraw saw.
  const TBitmap other(2000, 2000, RGB(7, 7, 7));
  MapBitmap = other;
  while (MapBitmap.Version() < composed) MapBitmap.Changed();
  // The version no longer tells the two pictures apart. A redraw that relied on it would skip the
  // fill and leave the 7,7,7 ground wherever no cell is composed.
  ComposeMapPicture();
  // Both points lie below row 12, the last one composed at the origin, so they show the fill and
  // not a chip.
  EXPECT_EQ(MapBitmap.Pixel(1999, 1999), plat::clBlack);
  EXPECT_EQ(MapBitmap.Pixel(1000, 1500), plat::clBlack);
}

TEST_F(MapStateTest, MinimapMarksCityRecordsAndUnits) {
  // Chip and record disagree on purpose: the record's side 1 wins and the hex is marked red.
  // Without a record, as at 4,3 below, the side comes from the chip.
  HexMap[3][3].Terrain = 8;  // a side-0 chip whose record says side 1
  Cities[1].X = 3;
  Cities[1].Y = 3;
  Cities[1].Side = 1;
  NextCityIndex = 2;
  HexMap[4][3].Terrain = 11;  // no record: the chip's side 1
  AddUnit(5, 0, 6, 3, 0);
  // The corner of the view frame in minimap pixels; the white pixel checked at 40,16 is its first
  // one.
  MinimapFrame = {40, 16};
  ComposeMinimap();
  // A hex takes 8 by 8 minimap pixels and odd rows are shifted right by 4. For 3,3 the square
  // starts at 28,24, and its colour is read 3 pixels further in, at 31,27.
  EXPECT_EQ(MinimapBitmap.Pixel(3 * 8 + 4 + 3, 3 * 8 + 3), RGB(255, 0, 0));
  EXPECT_EQ(MinimapBitmap.Pixel(4 * 8 + 4 + 3, 3 * 8 + 3), RGB(255, 0, 0));
  EXPECT_EQ(MinimapBitmap.Pixel(6 * 8 + 4 + 3, 3 * 8 + 3), RGB(0, 0, 255));
  // The corner of a unit's mark is white and its inside has the colour of the side, blue for side
  // 0.
  EXPECT_EQ(MinimapBitmap.Pixel(6 * 8 + 4, 3 * 8), plat::clWhite);
  EXPECT_EQ(MinimapBitmap.Pixel(40, 16), plat::clWhite);
  EXPECT_EQ(MinimapBitmap.Pixel(1, 1), RGB(0, 128, 0));
}

// ---- status line ----

class StatusLineTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetGameState();
    Phase = phMoveUnitSelect;
    Turn = 0;
    StartTurn = 0;
    PlayerSide = 0;
    ComputerSide = 1;
    VictoryPoints = -2;
    NextCityIndex = 1;
    // With no selected or moving unit the line carries neither the commander's name nor a move
    // cost.
    SelectedUnit = -1;
    MovingUnit = -1;
    for (auto& col : NotReachable)
      for (auto& v : col) v = 1;
  }
  void TearDown() override { testsupport::ResetGameState(); }
  static std::string Line(TPoint hover) {
    // The starting text shows up in the comparison if the function reports success without writing
    // a line.
    std::string text = "unchanged";
    EXPECT_TRUE(StatusLineText(hover, text));
    return text;
  }
};

TEST_F(StatusLineTest, TurnPhaseSidePointsAndHexInOneLine) {
  // While Turn has not passed StartTurn the line shows Turn + 1: 0 and 0 give 1, 5 and 7 give 6,
  // but 3 and 0 give 3. Coordinates below ten get a 0 in front, which turns column -1 into 0-1.
  struct Case {
    int phase, turn, startTurn;
    TPoint hover;
    std::string expected;  // UTF-8
  } cases[] = {
      {3, 0, 0, {5, 12}, "1ターン Mord方移動ユニット選択フェイズ Tarn軍勝利得点 -2 X:05  Y:12      "},
      {3, 3, 0, {12, 3}, "3ターン Mord方移動ユニット選択フェイズ Tarn軍勝利得点 -2 X:12  Y:03      "},
      {3, 5, 7, {-1, -1}, "6ターン Mord方移動ユニット選択フェイズ Tarn軍勝利得点 -2 X:0-1  Y:00    "},
      {2, 1, 0, {29, 29}, "1ターン Mord方フェイズ 補充ポイント 15  Tarn軍勝利得点 -2 X:29  Y:29      "},
      {4, 1, 0, {0, 30}, "1ターン Mord方移動フェイズ Tarn軍勝利得点 -2 X:00  Y:30      "},
      {7, 1, 0, {9, 10}, "1ターン Mord方軍団選択中 Tarn軍勝利得点 -2 X:09  Y:10      "},
      // The computer's reorganization lies outside 15..18: the human side's name.
      {14, 2, 0, {1, 1}, "2ターン Mord方再編成フェイズ Tarn軍勝利得点 -2 X:01  Y:01      "},
      {15, 2, 0, {1, 1}, "2ターン Tarn方移動フェイズ Tarn軍勝利得点 -2 X:01  Y:01      "},
      {18, 2, 0, {1, 1}, "2ターン Tarn方強行軍移動フェイズ Tarn軍勝利得点 -2 X:01  Y:01      "},
      // A name without a faction word loses its first three characters all the same.
      {19, 2, 0, {1, 1}, "2ターン Mord方ーラン Tarn軍勝利得点 -2 X:01  Y:01      "},
      {24, 2, 0, {1, 1}, "2ターン Mord方移動決定 Tarn軍勝利得点 -2 X:01  Y:01      "},
      {27, 2, 0, {1, 1}, "2ターン Mord方編成フェイズ Tarn軍勝利得点 -2 X:01  Y:01      "},
      {30, 2, 0, {1, 1}, "2ターン Mord方 Tarn軍勝利得点 -2 X:01  Y:01      "},
      {31, 2, 0, {1, 1}, "2ターン Mord方 Tarn軍勝利得点 -2 X:01  Y:01      "},
  };
  // The points of the player's side appear in the phase 2 row and in no other.
  ReplacementPoints[0] = 15;
  for (const Case& c : cases) {
    Phase = c.phase;
    Turn = c.turn;
    StartTurn = c.startTurn;
    // The line is built in CP932, so it is decoded before it is compared with the UTF-8 table.
    EXPECT_EQ(plat::DecodeCP932(Line(c.hover)), c.expected) << "phase " << c.phase;
  }
}

TEST_F(StatusLineTest, PhaseZeroKeepsTheLine) {
  Phase = phScenarioSelect;
  std::string text = "kept";
  // False tells the caller that there is no new line, and the text passed in must come back
  // untouched.
  EXPECT_FALSE(StatusLineText({3, 3}, text));
  EXPECT_EQ(text, "kept");
}

TEST_F(StatusLineTest, MoveCostCityAndSelectedCorpsSegments) {
  const std::string head = "1ターン Mord方移動ユニット選択フェイズ Tarn軍勝利得点 -2";
  ShowMoveCost = 1;
  MovingUnit = 4;
  // ReachGrid holds the points left on arrival, so the cost is the difference: 5 - 3 = 2, shown as
  // 2(5→3).
  Units[4].ActionPoints = 5;
  NotReachable[6][7] = 0;
  ReachGrid[6][7] = 3;
  EXPECT_EQ(plat::DecodeCP932(Line({6, 7})), head + " X:06  Y:07       移動可 移動力消費:2(5→3)");
  EXPECT_EQ(plat::DecodeCP932(Line({7, 7})), head + " X:07  Y:07       移動不可 ");
  // Column -1 is no index into the range grid, so a hex off the map has to be answered as out of
  // reach without being looked up.
  EXPECT_EQ(plat::DecodeCP932(Line({-1, 7})), head + " X:0-1  Y:07       移動不可 ") << "off the map";
  // The hex is still marked as reachable, but the cost needs the moving unit's points, and -1
  // names no unit.
  MovingUnit = -1;
  EXPECT_EQ(plat::DecodeCP932(Line({6, 7})), head + " X:06  Y:07       移動不可 ")
      << "without a moving unit no cost can be given";
  ShowMoveCost = 0;

  Cities[1].Name.Assign(SJ("ミルト"));
  // The city segment appears because the record's position matches the hex under the mouse.
  Cities[1].X = 6;
  Cities[1].Y = 7;
  Cities[1].Durability = 8;
  Cities[1].Strength = 4;
  Cities[1].Morale = 2;
  NextCityIndex = 2;
  SelectedUnit = 9;
  Units[9].CommanderName.Assign(SJ("ハルト"));
  EXPECT_EQ(plat::DecodeCP932(Line({6, 7})), head + " X:06  Y:07      ミルト 耐久力8 強さ4 士気2 ハルト選択中 ");
  // Slot 0 counts as no selection here, so the line ends after the city's values.
  SelectedUnit = 0;
  EXPECT_EQ(plat::DecodeCP932(Line({6, 7})), head + " X:06  Y:07      ミルト 耐久力8 強さ4 士気2");
}

// ---- unit panel and commander list ----

TEST(UnitStatusTest, ConfusedStrengthIsHalvedAndAnActedUnitShowsNoPoints) {
  // These are plain tests without a fixture, so each resets the global state itself at its start
  // and end.
  testsupport::ResetGameState();
  TUnitRecord& u = Units[12];
  u.ArmyName.Assign(SJ("第一軍"));
  u.CommanderName.Assign(SJ("ベルク"));
  u.MaxStrength = 9;
  u.Steps = 3;
  u.MaxSteps = 4;
  u.ActionPoints = 6;
  u.TurnStartPoints = 7;
  u.ActionAllowance = 10;
  u.Morale = 5;
  u.CombatModifier = 2;
  u.Leadership = 3;
  u.Rank = 1;
  u.ReinforceRange = 3;
  u.Supplied = 1;
  u.Fortified = 1;
  u.CanMove = 1;
  // Half a point goes to the even neighbour: 5 gives 2.5 and shows 2, while 7 gives 3.5 and shows
  // 4. InOrder counts as good order at exactly 1, so 2 and 255 halve the strength just as 0 does.
  struct Case {
    int inOrder, strength;
    const char* shown;
  } cases[] = {{0, 5, "2"}, {0, 7, "4"}, {0, 6, "3"}, {2, 7, "4"}, {255, 5, "2"}, {1, 5, "5"}, {1, 7, "7"}};
  for (const Case& c : cases) {
    u.InOrder = static_cast<std::uint8_t>(c.inOrder);
    u.Strength = c.strength;
    EXPECT_EQ(UnitStatusTexts(12).Strength, c.shown) << c.inOrder << " " << c.strength;
  }
  // The first text depends on whether the unit shown is the selected one; further down, with slot
  // 3 selected, the same unit reads as not selected.
  SelectedUnit = 12;
  TUnitStatusTexts s = UnitStatusTexts(12);
  EXPECT_EQ(s.SelectMode, SJ("ユニット選択中"));
  EXPECT_EQ(s.ArmyName, SJ("第一軍"));
  EXPECT_EQ(s.CommanderName, SJ("ベルク"));
  EXPECT_EQ(s.ActionPoints, "6");
  EXPECT_EQ(s.TurnStartPoints, "7");
  EXPECT_EQ(s.ActionAllowance, "10");
  EXPECT_EQ(s.Rank, SJ("中級司令部"));
  EXPECT_EQ(s.MoveState, SJ("移動可能"));
  EXPECT_EQ(s.SupplyState, SJ("補給中"));
  EXPECT_EQ(s.OrderState, SJ("通常状態"));
  EXPECT_EQ(s.FortifyState, SJ("完了"));
  EXPECT_EQ(s.ReinforceRange, "3");

  u.CanMove = 0;
  u.Supplied = 0;
  u.InOrder = 2;  // anything but 1 is confused
  u.Fortified = 0;
  SelectedUnit = 3;
  s = UnitStatusTexts(12);
  EXPECT_EQ(s.SelectMode, SJ("ユニット未選択"));
  // The record still holds 6 points; the panel shows 0 because CanMove is 0.
  EXPECT_EQ(s.ActionPoints, "0");
  EXPECT_EQ(s.MoveState, SJ("移動不可"));
  EXPECT_EQ(s.SupplyState, SJ("補給切れ"));
  EXPECT_EQ(s.OrderState, SJ("混乱状態"));
  EXPECT_EQ(s.FortifyState, SJ("未了"));
  testsupport::ResetGameState();
}

TEST(CommanderListTest, ListsTheCorpsOnTheMapInSlotOrderAndKeepsEntryZeroWhenThereIsNone) {
  testsupport::ResetGameState();
  // Without this a unit could pass for a subordinate of whatever slot its Superior happens to
  // name.
  for (TUnitRecord& u : Units) u.Superior = -1;
  // A known value in entry 0, so that a write by the empty list would have a chance to show in the
  // checks below.
  CommanderList[0] = 0;
  EXPECT_TRUE(BuildCommanderList().empty());
  EXPECT_EQ(CommanderListCount, 0);
  EXPECT_EQ(CommanderList[0], 0);

  auto put = [](int slot, int side, int superior, const char* army, const char* name) {
    Units[slot].OnMap = 1;
    Units[slot].Side = static_cast<std::uint8_t>(side);
    Units[slot].Superior = superior;
    Units[slot].ArmyName.Assign(plat::EncodeCP932(army));
    Units[slot].CommanderName.Assign(plat::EncodeCP932(name));
  };
  // The slots are filled out of order, 9 before 2, so the sorted result comes from the scan and
  // not from the order of placing.
  put(9, 1, -1, "北方軍", "アルノー");
  put(2, 0, -1, "第一軍", "ハルト");
  put(3, 0, 2, "第一軍", "ベルク");  // a subordinate
  put(140, 0, -1, "予備", "ロート");
  put(20, 1, -1, "南方軍", "ファブル");
  Units[20].OnMap = 0;  // destroyed
  const std::vector<std::string> rows = BuildCommanderList();
  // Slot 3 is left out as a subordinate and slot 20 because it is off the map, which leaves 2, 9
  // and 140.
  ASSERT_EQ(CommanderListCount, 3);
  EXPECT_EQ(CommanderList[0], 2);
  EXPECT_EQ(CommanderList[1], 9);
  EXPECT_EQ(CommanderList[2], 140);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], SJ("第一軍 ハルト"));
  EXPECT_EQ(rows[1], SJ("北方軍 アルノー"));

  for (int slot : {2, 9, 140}) Units[slot].OnMap = 0;
  EXPECT_TRUE(BuildCommanderList().empty());
  EXPECT_EQ(CommanderList[0], 2) << "entry 0 keeps the slot it held";
  testsupport::ResetGameState();
}

TEST(CommanderListTest, RowClickPutsTheCorpsFourHexesFromTheViewCorner) {
  // The view starts four hexes before the corps, at 60 pixels a column and 44 a row: 10,8 gives 6
  // * 60 = 360 and 4 * 44 = 176. Positions below 4 give 0, and the horizontal scroll stops at
  // 1400. The minimap frame uses 8 pixels a hex and is not held back by the bars: column 29 gives
  // 25 * 8 = 200.
  struct Case {
    int x, y, scrollX, scrollY, frameX, frameY;
  } cases[] = {
      {2, 3, 0, 0, 0, 0},
      {4, 4, 0, 0, 0, 0},
      {10, 8, 360, 176, 48, 32},
      {16, 13, 720, 396, 96, 72},
      {29, 29, 1400, 1100, 200, 200},  // 25 * 60 = 1500 lies beyond the bars' range
      {28, 0, 1400, 0, 192, 0},
  };
  testsupport::ResetGameState();
  for (const Case& c : cases) {
    Units[5].X = static_cast<std::uint8_t>(c.x);
    Units[5].Y = static_cast<std::uint8_t>(c.y);
    const TViewJump j = CommanderViewJump(5);
    EXPECT_EQ(j.ScrollX, c.scrollX) << c.x << "," << c.y;
    EXPECT_EQ(j.ScrollY, c.scrollY) << c.x << "," << c.y;
    EXPECT_EQ(j.Frame.X, c.frameX) << c.x << "," << c.y;
    EXPECT_EQ(j.Frame.Y, c.frameY) << c.x << "," << c.y;
  }
  testsupport::ResetGameState();
}

}  // namespace
