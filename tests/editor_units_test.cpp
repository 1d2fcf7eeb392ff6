// The editor's units: the new-unit dialog and AddUnit, the HQ choosers and command links, picture
// names and picks, the unit grid and its counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "editor/rules/Header.h"
#include "editor/rules/Startup.h"
#include "editor/rules/Units.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/ScriptedEditorUi.h"
#include "support/TestSupport.h"

using namespace tessary;
namespace fs = std::filesystem;

namespace {

std::string U8(const std::string& cp932) { return plat::DecodeCP932(cp932); }

// The last list the HQ chooser was shown, as the log has it ("" when it was not shown).
std::string LastChooser(const testsupport::TLog& log) {
  for (auto it = log.rbegin(); it != log.rend(); ++it)
    if (it->rfind("choose hq", 0) == 0) return *it;
  return {};
}

class EditorUnits : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    ui = std::make_unique<testsupport::TScriptedEditorUi>();
    BaseDir = dir.Path().string();
    LastTurn = 10;
    ClearUnits();  // every slot empty, as the editor starts
    // The dialog's default pictures and one more, each 50 x 50 of its own colour.
    Picture("image/ドイツ装甲.bmp", plat::RGB(10, 0, 0));
    Picture("image/ドイツ装甲移動後.bmp", plat::RGB(20, 0, 0));
    Picture("image/units/a.bmp", plat::RGB(30, 0, 0));
  }
  void Picture(const std::string& name, plat::TColor c) {
    fs::create_directories((dir.Path() / name).parent_path());
    ASSERT_TRUE(plat::TBitmap(50, 50, c).SaveToFile(dir.Path() / name));
  }
  // Places a unit at (x, y): the author's picks run while the dialog is open, then 決定.
  bool Place(int x, int y, std::function<void()> picks = {}, bool decide = true) {
    ui->dialogPresses.push_back(std::move(picks));
    ui->dialogDecisions.push_back(decide);
    return Form8ShowForHex(x, y);
  }
  // A dialog pick of column col: the answer is scripted by the caller first.
  static void Cell(int col) { Form8StringGrid1SelectCell(col, 1); }
  // A commander of the side at (x, y), with the default name.
  int PlaceHQ(int side, int x, int y, int rank = 1) {
    const int slot = NextUnitIndex;
    Place(x, y, [&, side, rank] {
      ui->sides.push_back(side ? SJ("OFFENSE") : SJ("DEFENSE"));
      Cell(1);
      ui->ranks.push_back(rank == 1 ? SJ("中級司令部") : SJ("上級司令部"));
      Cell(8);
    });
    return slot;
  }

  testsupport::TempCurrentDir dir;
  std::unique_ptr<testsupport::TScriptedEditorUi> ui;
};

TEST_F(EditorUnits, AddUnitFillsTheFieldsOfBothSidesAndArrivalTurns) {
  struct Case {
    const char* side;
    int arrival;
    int onMap, posture, reinforceRange;
  } cases[] = {{"DEFENSE", 0, 1, 7, 9}, {"DEFENSE", 3, 0, 7, 9}, {"OFFENSE", 0, 1, 1, 3}, {"OFFENSE", 4, 0, 1, 3}};
  int slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " arrival " + std::to_string(c.arrival));
    Units[slot].Posture = 7;  // a side-0 unit leaves these as they were
    Units[slot].ReinforceRange = 9;
    TNewUnit n;
    n.SideText = c.side;
    n.X = 4;
    n.Y = 6;
    n.ArrivalTurn = c.arrival;
    n.ArmyName = SJ("所属軍");
    n.CommanderName = SJ("部隊名");
    n.ActionAllowance = 12;
    n.Rank = 2;
    n.CombatModifier = 3;
    n.Leadership = 7;
    n.Morale = 8;
    n.Steps = 14;
    n.Strength = 9;
    n.ReadyPicture = SJ("\\image\\ドイツ装甲.bmp");
    n.MovedPicture = "\\image\\units\\a.bmp";
    const int icons = ImageList1.Count();
    ASSERT_TRUE(AddUnit(slot, n));
    const TUnitRecord& u = Units[slot];
    EXPECT_EQ(u.Side, std::string(c.side) == "OFFENSE" ? 1 : 0);
    EXPECT_EQ(u.X, 4);
    EXPECT_EQ(u.Y, 6);
    EXPECT_EQ(u.ArrivalTurn, c.arrival);
    EXPECT_EQ(u.OnMap, c.onMap);
    EXPECT_EQ(u.Posture, c.posture);
    EXPECT_EQ(u.ReinforceRange, c.reinforceRange);
    EXPECT_EQ(u.ArmyName.Str(), SJ("所属軍"));
    EXPECT_EQ(u.CommanderName.Str(), SJ("部隊名"));
    EXPECT_EQ(u.ActionAllowance, 12);
    EXPECT_EQ(u.Rank, 2);
    EXPECT_EQ(u.CombatModifier, 3);
    EXPECT_EQ(u.Leadership, 7);
    EXPECT_EQ(u.Morale, 8);
    EXPECT_EQ(u.MaxSteps, 14);
    EXPECT_EQ(u.Steps, 14);
    EXPECT_EQ(u.MaxStrength, 9);
    EXPECT_EQ(u.Strength, 9);
    EXPECT_EQ(u.Superior, -1);
    EXPECT_EQ(u.ReadyPicture.Str(), SJ("\\image\\ドイツ装甲.bmp"));
    EXPECT_EQ(u.MovedPicture.Str(), "\\image\\units\\a.bmp");
    EXPECT_EQ(u.ReadyIcon, icons);
    EXPECT_EQ(u.MovedIcon, icons + 1);
    ASSERT_EQ(ImageList1.Count(), icons + 2);
    EXPECT_EQ(ImageList1.Image(u.ReadyIcon)->Pixel(0, 0), plat::RGB(10, 0, 0));
    EXPECT_EQ(ImageList1.Image(u.MovedIcon)->Pixel(0, 0), plat::RGB(30, 0, 0));
    // The constant start values.
    EXPECT_EQ(u.InOrder, 1);
    EXPECT_EQ(u.Fortified, 0);
    EXPECT_EQ(u.UnitType, 0);
    EXPECT_EQ(u.ActionPoints, 4);
    EXPECT_EQ(u.ActionPointsMax, 4);
    EXPECT_EQ(u.Supplied, 1);
    EXPECT_EQ(u.CanMove, 1);
    EXPECT_EQ(u.UnitSpare1, 0);
    EXPECT_EQ(u.UnitSpare2, 0);
    EXPECT_EQ(u.UnitSpare3, 2);
    EXPECT_EQ(u.UnitSpare4, 0);
    EXPECT_EQ(u.UnitSpare5, 80);
    EXPECT_EQ(u.UnitSpare6, 1);
    EXPECT_EQ(u.UnitSpare7, 0);
    EXPECT_EQ(u.UnitSpare8, 0);
    EXPECT_EQ(u.TargetX, -1);  // untouched
    ++slot;
  }
}

TEST_F(EditorUnits, TheDialogAddsOnlyWhenDecidedAndStartsFromTheDefaultsAtEveryShowing) {
  // Closed by its close box: nothing added.
  ASSERT_FALSE(Place(3, 4, {}, false));
  EXPECT_EQ(NextUnitIndex, 1);
  EXPECT_EQ(Units[1].ArrivalTurn, -1);
  EXPECT_EQ(ImageList1.Count(), 0);
  EXPECT_TRUE(Controls.UnitGrid.Cells(1, 1).empty());

  // A unit with changed values, then the dialog again.
  ASSERT_TRUE(Place(3, 4, [&] {
    ui->texts.push_back(SJ("別の軍"));
    Cell(5);
    ui->ints.push_back(9);
    Cell(12);
    ui->sides.push_back(SJ("OFFENSE"));
    Cell(1);
  }));
  EXPECT_EQ(Units[1].ArmyName.Str(), SJ("別の軍"));
  EXPECT_EQ(Units[1].Morale, 9);
  EXPECT_EQ(U8(Controls.UnitGrid.Cells(5, 1)), "別の軍");

  std::vector<std::string> shown;
  Place(7, 8, [&] {
    for (int c = 1; c <= 16; ++c) shown.push_back(U8(Controls.NewUnitGrid.Cells(c, 1)));
  });
  const std::vector<std::string> defaults = {"DEFENSE", "7", "8", "0", "ドイツ軍", "第二装甲集団", "10", "部隊", "",
                                             "2",       "0", "5", "10", "5", "\\image\\ドイツ装甲.bmp",
                                             "\\image\\ドイツ装甲移動後.bmp"};
  EXPECT_EQ(shown, defaults);
  EXPECT_EQ(U8(Controls.NewUnitGrid.Cells(9, 0)), "編成時部隊名");
  EXPECT_EQ(NextUnitIndex, 3);
}

TEST_F(EditorUnits, TheDialogsPickersOpenOnTheCellAndAClosedPickerChangesNothing) {
  Place(3, 4, [&] {
    ui->ints.push_back(std::nullopt);  // arrival picker closed without a choice
    Cell(4);
    ui->ints.push_back(7);
    Cell(4);
    Cell(2);  // the clicked hex has no picker
  });
  EXPECT_EQ(ui->Count("pick int 10@0"), 2);
  EXPECT_EQ(Units[1].ArrivalTurn, 7);
  EXPECT_EQ(Units[1].OnMap, 0);
  EXPECT_EQ(Units[1].X, 3);
}

TEST_F(EditorUnits, The141stUnitIsRefusedWithANotice) {
  NextUnitIndex = 141;
  EXPECT_FALSE(Place(1, 1));
  EXPECT_EQ(ui->Count("new unit dialog"), 0);
  EXPECT_EQ(ui->Count("notice エラー|ユニットは140部隊までです。これ以上置けません。"), 1);
  EXPECT_EQ(NextUnitIndex, 141);
  EXPECT_EQ(Units[141].ArrivalTurn, -1);
  EXPECT_FALSE(AddUnit(141, TNewUnit{}));
}

TEST_F(EditorUnits, ANewUnitUnderAnHQStandsOnItsHexAndIsListedThere) {
  const int hq = PlaceHQ(0, 5, 5);
  PlaceHQ(1, 9, 9);  // the other side's HQ is never offered
  ASSERT_TRUE(Place(12, 13, [&] {
    ui->hqChoices.push_back(0);
    Cell(9);
  }));
  EXPECT_EQ(LastChooser(ui->log), "choose hq 第二装甲集団");
  const TUnitRecord& u = Units[3];
  EXPECT_EQ(u.Superior, hq);
  EXPECT_EQ(u.X, 5);
  EXPECT_EQ(u.Y, 5);
  EXPECT_EQ(Units[hq].SubordinateCount, 1);
  EXPECT_EQ(Units[hq].Subordinates[0], 3);
  // The row shows what is stored: the HQ's hex and its name.
  EXPECT_EQ(Controls.UnitGrid.Cells(2, 3), "5");
  EXPECT_EQ(U8(Controls.UnitGrid.Cells(9, 3)), "第二装甲集団");
}

TEST_F(EditorUnits, TheChoosersGiveTheChosenSlotAndOnlyHQsOfTheUnitsSide) {
  PlaceHQ(0, 1, 1);
  const int second = PlaceHQ(0, 2, 2);  // the same name as the first
  PlaceHQ(1, 3, 3);
  // The second line is slot 2, although a search by the name would find slot 1.
  ASSERT_TRUE(Place(4, 4, [&] {
    ui->hqChoices.push_back(1);
    Cell(9);
  }));
  EXPECT_EQ(Units[4].Superior, second);
  EXPECT_EQ(FindUnitByName(SJ("第二装甲集団")), 1);
  EXPECT_EQ(FindUnitByName(SJ("どこにもない")), -1);

  // A side-1 unit sees only the side-1 HQ; with a side change the HQ chosen is dropped.
  Place(5, 5, [&] {
    ui->sides.push_back(SJ("OFFENSE"));
    Cell(1);
    ui->hqChoices.push_back(0);
    Cell(9);
    EXPECT_EQ(LastChooser(ui->log), "choose hq 第二装甲集団");
    EXPECT_EQ(NewUnitHQ, 3);
    ui->sides.push_back(SJ("DEFENSE"));
    Cell(1);
    EXPECT_EQ(NewUnitHQ, -1);
    EXPECT_TRUE(Controls.NewUnitGrid.Cells(9, 1).empty());
  });
  EXPECT_EQ(Units[5].Superior, -1);
  EXPECT_EQ(Units[3].SubordinateCount, 0);

  // A chooser without a candidate does not open, and nothing is linked.
  Units[1].Rank = Units[2].Rank = 0;
  ui->log.clear();
  Place(6, 6, [&] { Cell(9); });
  EXPECT_EQ(LastChooser(ui->log), "");
  EXPECT_EQ(Units[6].Superior, -1);
  EXPECT_EQ(ChooseHQRow(1), -1);
  // An HQ of the other side is refused by AddUnit too.
  TNewUnit n;
  n.SideText = SJ("DEFENSE");
  n.HQ = 3;
  EXPECT_FALSE(AddUnit(NextUnitIndex, n));
  EXPECT_EQ(Units[NextUnitIndex].ArrivalTurn, -1);
}

TEST_F(EditorUnits, ACommanderWith21SubordinatesTakesNoMore) {
  const int hq = PlaceHQ(0, 5, 5);
  for (int k = 0; k < 21; ++k)
    ASSERT_TRUE(Place(1, 1, [&] {
      ui->hqChoices.push_back(0);
      Cell(9);
    }));
  EXPECT_EQ(Units[hq].SubordinateCount, 21);
  ui->log.clear();
  ASSERT_TRUE(Place(1, 1, [&] {
    ui->hqChoices.push_back(0);
    Cell(9);
  }));
  EXPECT_EQ(ui->Count("notice エラー|この司令部の配下は21部隊で一杯です。"), 1);
  EXPECT_EQ(Units[hq].SubordinateCount, 21);
  EXPECT_EQ(Units[NextUnitIndex - 1].Superior, -1);
  // Nor through the grid.
  ui->hqChoices.push_back(0);
  Form1StringGrid1SelectCell(9, NextUnitIndex - 1);
  EXPECT_EQ(Units[hq].SubordinateCount, 21);
  EXPECT_EQ(Units[NextUnitIndex - 1].Superior, -1);
}

TEST_F(EditorUnits, RelinkingInTheGridMovesTheUnitOffItsOldCommandersList) {
  const int a = PlaceHQ(0, 5, 5), b = PlaceHQ(0, 7, 7);
  ASSERT_TRUE(Place(1, 1, [&] {
    ui->hqChoices.push_back(0);
    Cell(9);
  }));
  const int unit = 3;
  ASSERT_EQ(Units[unit].Superior, a);
  for (int twice = 0; twice < 2; ++twice) {
    ui->hqChoices.push_back(1);  // the second line: slot b
    Form1StringGrid1SelectCell(9, unit);
  }
  EXPECT_EQ(Units[unit].Superior, b);
  EXPECT_EQ(Units[a].SubordinateCount, 0);
  EXPECT_EQ(Units[b].SubordinateCount, 1);
  EXPECT_EQ(Units[b].Subordinates[0], unit);
  EXPECT_EQ(Units[unit].X, 7);
  EXPECT_EQ(Controls.UnitGrid.Cells(2, unit), "7");
  // CANCEL keeps the link, and the cell keeps showing it.
  Form1StringGrid1SelectCell(9, unit);
  EXPECT_EQ(Units[unit].Superior, b);
  EXPECT_EQ(U8(Controls.UnitGrid.Cells(9, unit)), "第二装甲集団");
  // A renamed HQ is shown by name in its subordinate's row.
  ui->texts.push_back(SJ("新司令部"));
  Form1StringGrid1SelectCell(6, b);
  EXPECT_EQ(U8(Controls.UnitGrid.Cells(9, unit)), "新司令部");
  // A moved HQ does not move its subordinates.
  ui->ints.push_back(20);
  Form1StringGrid1SelectCell(2, b);
  EXPECT_EQ(Units[b].X, 20);
  EXPECT_EQ(Units[unit].X, 7);
}

TEST_F(EditorUnits, RelativePictureNameTable) {
  const std::string base = dir.Path().string();
  struct Case {
    std::string file;  // as the file dialog gives it (UTF-8)
    std::string name;  // stored (shown decoded)
  } cases[] = {
      {"C:\\a\\image\\x.bmp", "\\image\\x.bmp"},                 // a drive path
      {"C:\\x.bmp", ""},                                          // a drive's top folder
      {"/x.bmp", ""},                                             // the file system's top folder
      {base + "/image/units/a.bmp", "\\image\\units\\a.bmp"},     // inside BaseDir: its path from there
      {base + "/a.bmp", "\\a.bmp"},
      {base + "/image/../image/units/a.bmp", "\\image\\units\\a.bmp"},
      {"/home/someone/pictures/image/x.bmp", "\\image\\x.bmp"},  // a Linux path outside BaseDir
      {"/home/someone/画像/戦車.bmp", "\\画像\\戦車.bmp"},
      {"C:\\image\\ソ.bmp", "\\image\\ソ.bmp"},                  // ソ's second byte is "\"
      {"C:\\a\\ソ\\x.bmp", "\\ソ\\x.bmp"},
      {"C:\\a\\..\\x.bmp", ""},                                   // would leave BaseDir
      {"..\\..\\x.bmp", ""},
      {"/home/someone/\U0001F600/x.bmp", ""},                     // no CP932 form
      {"/home/someone/a\u00a5b/x.bmp", ""},                      // a yen sign that CP932 writes as "\\"
      {"C:\\" + std::string(100, 'd') + "\\image\\x.bmp", "\\image\\x.bmp"},  // a long path: its last two levels
      {"C:\\a\\" + std::string(95, 'n') + "\\x.bmp", ""},        // more than 100 bytes to store
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string why;
    const std::string r = RelativePictureName(c.file, &why);
    EXPECT_EQ(U8(r), c.name);
    EXPECT_EQ(r.empty(), !why.empty());
  }
  BaseDir = base + "/";
  EXPECT_EQ(RelativePictureName(base + "/image/units/a.bmp"), "\\image\\units\\a.bmp");
  // The 100-byte limit counts CP932 bytes: 46 double-byte characters and "\\xy.bmp" make 100.
  std::string kanji;
  for (int i = 0; i < 46; ++i) kanji += "漢";
  EXPECT_EQ(RelativePictureName("C:\\a\\" + kanji + "\\xy.bmp").size(), 100u);
  EXPECT_EQ(RelativePictureName("C:\\a\\" + kanji + "漢\\xy.bmp"), "");
}

TEST_F(EditorUnits, APictureThatDoesNotLoadKeepsTheOldNameAndTheUnitIsNotAdded) {
  ASSERT_TRUE(Place(2, 2));
  const int icons = ImageList1.Count();
  const std::string old = Units[1].ReadyPicture.Str();
  struct Case {
    std::string file;
  } cases[] = {{dir.Path().string() + "/image/missing.bmp"},  // no such file
               {"C:\\x.bmp"},                                 // no name to store
               {dir.Path().string() + "/image/" + std::string(60, 'p') + ".bmp"}};  // over 50 bytes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ui->log.clear();
    ui->files.push_back(c.file);
    Form1StringGrid1SelectCell(15, 1);
    EXPECT_EQ(Units[1].ReadyPicture.Str(), old);
    EXPECT_EQ(Controls.UnitGrid.Cells(15, 1), old);
    EXPECT_EQ(ImageList1.Count(), icons);
    EXPECT_EQ(std::count_if(ui->log.begin(), ui->log.end(), [](const std::string& e) { return e.rfind("notice", 0) == 0; }),
              1);
  }
  // A picture that loads: the name, the cell and a new icon.
  ui->log.clear();
  ui->files.push_back(dir.Path().string() + "/image/units/a.bmp");
  Form1StringGrid1SelectCell(16, 1);
  EXPECT_EQ(Units[1].MovedPicture.Str(), "\\image\\units\\a.bmp");
  EXPECT_EQ(Controls.UnitGrid.Cells(16, 1), "\\image\\units\\a.bmp");
  EXPECT_EQ(Units[1].MovedIcon, icons);
  EXPECT_EQ(ui->log, (testsupport::TLog{"ask unit picture", "message \\image\\units\\a.bmp", "controls"}));

  // The dialog keeps its cell on a failed pick; a unit whose default picture is gone is not added.
  fs::remove(dir.Path() / "image" / "ドイツ装甲移動後.bmp");
  ui->log.clear();
  EXPECT_FALSE(Place(3, 3, [&] {
    ui->files.push_back(dir.Path().string() + "/image/missing.bmp");
    Cell(15);
    EXPECT_EQ(U8(Controls.NewUnitGrid.Cells(15, 1)), "\\image\\ドイツ装甲.bmp");
  }));
  EXPECT_EQ(NextUnitIndex, 2);
  EXPECT_EQ(Units[2].ArrivalTurn, -1);
  EXPECT_EQ(ImageList1.Count(), icons + 1);
  EXPECT_EQ(std::count_if(ui->log.begin(), ui->log.end(),
                          [](const std::string& e) { return e.rfind("notice エラー|移動後画像：画像「\\image\\ドイツ装甲移動後.bmp」を読み込めません", 0) == 0; }),
            1);
}

TEST_F(EditorUnits, TheUnitGridIsGatedAtNextUnitIndexAndShowsTheStoredValues) {
  ASSERT_TRUE(Place(2, 3));
  ui->log.clear();
  for (int col = 1; col <= 19; ++col) {
    Form1StringGrid1SelectCell(col, 2);   // NextUnitIndex
    Form1StringGrid1SelectCell(col, 145);
  }
  EXPECT_TRUE(ui->log.empty());
  // Each column writes its field and the row shows it.
  struct Case {
    int col;
    std::function<void()> answer;
    std::string shown;
    std::function<int()> field;
  } cases[] = {
      {3, [&] { ui->ints.push_back(17); }, "17", [] { return int(Units[1].Y); }},
      {7, [&] { ui->ints.push_back(15); }, "15", [] { return Units[1].ActionAllowance; }},
      {8, [&] { ui->ranks.push_back(SJ("上級司令部")); }, SJ("上級司令部"), [] { return Units[1].Rank; }},
      {13, [&] { ui->ints.push_back(20); }, "20", [] { return Units[1].Steps + Units[1].MaxSteps; }},
      {14, [&] { ui->ints.push_back(11); }, "11", [] { return Units[1].Strength + Units[1].MaxStrength; }},
  };
  const int expected[] = {17, 15, 2, 40, 22};
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    c.answer();
    Form1StringGrid1SelectCell(c.col, 1);
    EXPECT_EQ(c.field(), expected[k++]);
    EXPECT_EQ(Controls.UnitGrid.Cells(c.col, 1), c.shown);
  }
  StringGrid1KeyPress();
  StringGrid1SetEditText();
}

TEST_F(EditorUnits, StartUnitCountFollowsPlacementsAndGridEdits) {
  Place(1, 1);
  Place(2, 2, [&] {
    ui->sides.push_back(SJ("OFFENSE"));
    Cell(1);
  });
  Place(3, 3, [&] {
    ui->ints.push_back(3);
    Cell(4);
  });
  EXPECT_EQ(StartUnitCount[0], 1);
  EXPECT_EQ(StartUnitCount[1], 1);
  ui->sides.push_back(SJ("OFFENSE"));
  Form1StringGrid1SelectCell(1, 1);
  EXPECT_EQ(StartUnitCount[0], 0);
  EXPECT_EQ(StartUnitCount[1], 2);
  ui->ints.push_back(5);
  Form1StringGrid1SelectCell(4, 2);
  EXPECT_EQ(Units[2].OnMap, 0);
  EXPECT_EQ(StartUnitCount[1], 1);
  ui->ints.push_back(0);
  Form1StringGrid1SelectCell(4, 3);
  EXPECT_EQ(Units[3].OnMap, 1);
  EXPECT_EQ(StartUnitCount[0], 1);
}

TEST_F(EditorUnits, FillUnitGridListsEverySlotThatHoldsAUnitAndClearsTheRest) {
  for (int r = 1; r <= 145; ++r) Controls.UnitGrid.Cells(1, r) = r <= 3 ? SJ("DEFENSE") : SJ("stale");
  Units[2].ArrivalTurn = 0;
  Units[2].OnMap = 1;
  Units[2].Side = 1;
  Units[2].CommanderName = SJ("隊");
  Units[5].ArrivalTurn = 4;  // arrives later
  Units[5].OnMap = 0;
  Units[5].Superior = 2;
  Units[0].ArrivalTurn = 0;  // slot 0 is carried, never listed
  Units[0].OnMap = 1;
  FillUnitGrid();
  EXPECT_EQ(ui->log.front(), "message MAX_DEFENSE1 3");
  EXPECT_EQ(Controls.UnitGrid.Cells(1, 2), "OFFENSE");
  EXPECT_EQ(Controls.UnitGrid.Cells(4, 5), "4");
  EXPECT_EQ(U8(Controls.UnitGrid.Cells(9, 5)), "隊");
  for (int r : {1, 3, 4, 6, 140, 145}) EXPECT_TRUE(Controls.UnitGrid.Cells(1, r).empty()) << r;
  EXPECT_EQ(StartUnitCount[0], 0);
  EXPECT_EQ(StartUnitCount[1], 1);
}

} // namespace
