// The editor's cities: the new-city dialog and AddCity with the owner bit, the city grid.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editor/rules/Cities.h"
#include "editor/rules/Header.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/ScriptedEditorUi.h"

using namespace tessary;

namespace {

class EditorCities : public ::testing::Test {
protected:
  void SetUp() override {
    // The map, the cities, the grids and NextCityIndex are globals shared by the tests, so each
    // test has to start from a reset.
    testsupport::ResetEditorState();
    ui = std::make_unique<testsupport::TScriptedEditorUi>();
    NextCityIndex = 1;
    // Terrain 1 is no city chip, so a hex that still holds 1 later was not painted.
    for (auto& column : HexMap)
      for (THexCell& c : column) c.Terrain = 1;
  }
  // A city chip painted on (x, y): the author's picks run while the dialog is open.
  bool Place(int x, int y, std::function<void()> picks = {}, bool decide = true) {
    // Each showing gets one callback and one decision, so the two are queued together. An empty
    // callback stands for an author who touches nothing, and decide = false for one who backs out.
    ui->dialogPresses.push_back(std::move(picks));
    ui->dialogDecisions.push_back(decide);
    return Form9ShowForHex(x, y);
  }
  std::unique_ptr<testsupport::TScriptedEditorUi> ui;
};

// City chips come in pairs, even for defence and odd for offence, and AddCity sets the low bit to
// match the side: 9 becomes 8 for DEFENSE, 8 becomes 9 for OFFENSE. Terrains 2, 7 and 0 must stay;
// setting the bit blindly would turn them into 3, 6 and 1.
TEST_F(EditorCities, AddCitySetsTheOwnerBitOnCityChipsOnly) {
  struct Case {
    int terrain;
    const char* side;
    int after;
  } cases[] = {{9, "DEFENSE", 8}, {8, "OFFENSE", 9}, {8, "DEFENSE", 8}, {13, "DEFENSE", 12},
               {11, "OFFENSE", 11}, {2, "OFFENSE", 2}, {7, "DEFENSE", 7}, {0, "OFFENSE", 0}};
  int slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.terrain) + " " + c.side);
    // The slot serves as city index and column at once, so no two cases meet on one hex.
    HexMap[slot][3].Terrain = c.terrain;
    ASSERT_TRUE(AddCity(slot, SJ("都市"), c.side, slot, 3, 12, 13, 40));
    EXPECT_EQ(HexMap[slot][3].Terrain, c.after);
    const TCityRecord& city = Cities[slot];
    EXPECT_EQ(city.Side, std::string(c.side) == "OFFENSE" ? 1 : 0);
    EXPECT_EQ(city.X, slot);
    EXPECT_EQ(city.Y, 3);
    // One argument fills both the current value and the maximum. 12 and 13 differ so that a swap
    // of durability and strength would show.
    EXPECT_EQ(city.Durability, 12);
    EXPECT_EQ(city.MaxDurability, 12);
    EXPECT_EQ(city.Strength, 13);
    EXPECT_EQ(city.MaxStrength, 13);
    EXPECT_EQ(city.Value, 40);
    // Checks that the index moved on by one and also steps slot for the next case.
    EXPECT_EQ(NextCityIndex, ++slot);
  }
}

TEST_F(EditorCities, ANewCityTakesTheChipOnItsOwnHexWithItsOwnerBit) {
  SelectedChip = 10;
  ASSERT_TRUE(Place(3, 3, [&] {
    // The answer has to be queued before the cell is pressed, because the press asks for it at
    // once.
    ui->sides.push_back(SJ("OFFENSE"));
    Form9StringGrid2SelectCell(1, 1);
    ui->ints.push_back(6);
    Form9StringGrid2SelectCell(3, 1);
    ui->ints.push_back(7);
    Form9StringGrid2SelectCell(4, 1);
  }));
  EXPECT_EQ(ui->Count("pick int 29@3"), 2);  // the pickers open on the clicked hex
  EXPECT_EQ(HexMap[6][7].Terrain, 11);
  // The position picked in the dialog wins over the click, so the clicked hex keeps its terrain.
  // Chip 10 lands on (6, 7) as 11, since the side is OFFENSE.
  EXPECT_EQ(HexMap[3][3].Terrain, 1);
  EXPECT_EQ(NextCityIndex, 2);
  EXPECT_EQ(Cities[1].Name.Str(), SJ("ベルリン"));
  EXPECT_EQ(Cities[1].Value, 50);
  // Only side, X and Y were picked; the name, both tens and the 50 are the dialog's defaults.
  const std::string row[] = {"OFFENSE", SJ("ベルリン"), "6", "7", "10", "10", "50"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Controls.CityGrid.Cells(c, 1), row[c - 1]) << c;

  // A second city on that hex is refused, by the dialog's position or by the click.
  SelectedChip = 8;
  EXPECT_FALSE(Place(2, 2, [&] {
    ui->ints.push_back(6);
    Form9StringGrid2SelectCell(3, 1);
    ui->ints.push_back(7);
    Form9StringGrid2SelectCell(4, 1);
  }));
  EXPECT_EQ(ui->Count("notice エラー|このヘックスにはすでに都市があります。"), 1);
  EXPECT_FALSE(Place(6, 7));
  EXPECT_EQ(ui->Count("notice エラー|このヘックスにはすでに都市があります。"), 2);
  EXPECT_EQ(NextCityIndex, 2);
  // A refusal paints nothing: the hex keeps 11 although chip 8 was selected.
  EXPECT_EQ(HexMap[6][7].Terrain, 11);
  EXPECT_EQ(HexMap[2][2].Terrain, 1);
}

TEST_F(EditorCities, TheDialogAddsOnlyWhenDecidedWithAName) {
  SelectedChip = 9;
  EXPECT_FALSE(Place(4, 4, {}, false));
  // Decided this time, but the emptied name alone is enough to refuse the city.
  EXPECT_FALSE(Place(4, 4, [&] {
    ui->texts.push_back("");
    Form9StringGrid2SelectCell(2, 1);
  }));
  EXPECT_EQ(NextCityIndex, 1);
  EXPECT_EQ(HexMap[4][4].Terrain, 1);
  EXPECT_TRUE(Controls.CityGrid.Cells(2, 1).empty());
  // Each showing starts from the defaults again.
  std::string name;
  Place(4, 4, [&] { name = Controls.NewCityGrid.Cells(2, 1); }, false);
  EXPECT_EQ(name, SJ("ベルリン"));
}

TEST_F(EditorCities, The51stCityIsRefusedWithANotice) {
  // Slots run from 1 to 50, so a next index of 51 means the table is full.
  NextCityIndex = 51;
  EXPECT_FALSE(Place(1, 1));
  // The limit is tested before the dialog opens, so the author fills in nothing for a city that
  // cannot be placed.
  EXPECT_EQ(ui->Count("new city dialog"), 0);
  EXPECT_EQ(ui->Count("notice エラー|都市は50までです。これ以上置けません。"), 1);
  // AddCity keeps the limit by itself as well, for callers that do not come through the dialog.
  EXPECT_FALSE(AddCity(51, "x", "DEFENSE", 1, 1, 0, 0, 0));
  EXPECT_EQ(NextCityIndex, 51);
}

TEST_F(EditorCities, TheCityGridIsGatedAtNextCityIndexAndWritesAtOnce) {
  HexMap[5][5].Terrain = 12;
  ASSERT_TRUE(AddCity(1, SJ("甲"), "DEFENSE", 5, 5, 10, 10, 50));
  ASSERT_TRUE(AddCity(2, SJ("乙"), "DEFENSE", 8, 8, 10, 10, 50));
  FillCityGrid();
  // Drops what the setup logged, so the counts below cover only the presses on empty rows.
  ui->log.clear();
  for (int col = 1; col <= 7; ++col) {
    // With two cities NextCityIndex is 3, so row 3 is the first that must ignore a press and row
    // 50 the last.
    Form1StringGrid2SelectCell(col, 3);
    Form1StringGrid2SelectCell(col, 50);
  }
  EXPECT_EQ(ui->Count("controls"), 0);
  EXPECT_EQ(ui->log.size(), 0u);

  ui->sides.push_back(SJ("OFFENSE"));  // the side applies the owner bit
  Form1StringGrid2SelectCell(1, 1);
  EXPECT_EQ(Cities[1].Side, 1);
  EXPECT_EQ(HexMap[5][5].Terrain, 13);
  EXPECT_EQ(Controls.CityGrid.Cells(1, 1), "OFFENSE");
  ui->ints.push_back(17);
  Form1StringGrid2SelectCell(5, 1);
  EXPECT_EQ(Cities[1].Durability, 17);
  EXPECT_EQ(Cities[1].MaxDurability, 17);
  EXPECT_EQ(Controls.CityGrid.Cells(5, 1), "17");
  ui->ints.push_back(8);  // onto the other city's column: (8, 5) is free
  Form1StringGrid2SelectCell(3, 1);
  EXPECT_EQ(Cities[1].X, 8);
  EXPECT_EQ(HexMap[5][5].Terrain, 13);  // a move changes no terrain
  // X is 8 by now, so a Y of 8 would land on the second city. The pick is refused, and both the
  // record and the cell keep 5.
  ui->ints.push_back(8);  // (8, 8) holds the other city
  Form1StringGrid2SelectCell(4, 1);
  EXPECT_EQ(Cities[1].Y, 5);
  EXPECT_EQ(ui->Count("notice エラー|このヘックスにはすでに都市があります。"), 1);
  EXPECT_EQ(Controls.CityGrid.Cells(4, 1), "5");
}

TEST_F(EditorCities, FillCityGridClearsTheRowsBeyondTheLastCity) {
  for (int r = 1; r <= 50; ++r) Controls.CityGrid.Cells(2, r) = "stale";
  Cities[1].Name = SJ("丙");
  Cities[1].Side = 1;
  // Only row 1 holds a city now. Row 2 is the first to be cleared and row 50 the last, so both
  // ends are checked below.
  NextCityIndex = 2;
  FillCityGrid();
  EXPECT_EQ(Controls.CityGrid.Cells(2, 1), SJ("丙"));
  EXPECT_EQ(Controls.CityGrid.Cells(1, 1), "OFFENSE");
  for (int r : {2, 3, 50}) EXPECT_TRUE(Controls.CityGrid.Cells(2, r).empty()) << r;
}

} // namespace
