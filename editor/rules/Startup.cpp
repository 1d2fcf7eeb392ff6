#include "editor/rules/Startup.h"

#include <filesystem>
#include <system_error>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Endings.h"
#include "editor/rules/Header.h"
#include "editor/rules/MapView.h"
#include "editor/rules/Pictures.h"
#include "editor/rules/Settings.h"
#include "model/MapPictures.h"
#include "platform/core/Text.h"

namespace tessary {

namespace {

// The pictures of the main window's design: the hex mask, the quarter view's hex shape, the chip
// strip (built in until a chip picture is chosen or loaded) and the river and road overlays.
void LoadDesignPictures() {
  LoadHexShape(Image7);
  BuildMaskGrid(Image7, HexMask, 60, 60);
  DrawQuarterShape(Image4);
  DrawPlainChipStrip(Image6);
  LoadRiverOverlays(ImageList3);
  LoadRoadOverlays(ImageList7);
}

// The texts the controls have in the window's design, before start-up changes them.
void SetFormTexts() {
  for (int n = 1; n <= 16; ++n) Controls.Edit[n] = "Edit" + std::to_string(n);
  Controls.Memo = {"Memo1"};
  Controls.Caption = "Form1";
  Controls.PaletteCaption = "Form2";
  Controls.PaletteChipName.clear();
}

}  // namespace

void FormCreate() {
  ViewMode = vmTopView;
  NextUnitIndex = 1;
  std::error_code ec;
  BaseDir = std::filesystem::current_path(ec).string();
  ScrollX = 0;
  ScrollY = 0;

  MapBitmap = plat::TBitmap(2000, 2000);
  MinimapBitmap = plat::TBitmap(1000, 1000);
  TileBitmap = plat::TBitmap(61, 61);
  ChipBitmap = plat::TBitmap(840, 60);
  EndingBitmap = plat::TBitmap(1580, 412);
  UnitPictureBitmap = plat::TBitmap(1200, 800);
  Form4Image1 = plat::TBitmap(32, 32);
  LoadDesignPictures();
  SetFormTexts();

  EditMode = emNone;
  BuildMaskGrid(Image4, QuarterMask, 50, 20);
  for (auto& column : HexMap)
    for (THexCell& cell : column) cell.Terrain = 1;
  NextCityIndex = 1;
  ClearUnits();
  RedrawMap();
}

void FormShow() {
  TGridCells& units = Controls.UnitGrid;
  for (int r = 1; r < units.RowCount; ++r) units.Cells(0, r) = std::to_string(r - 1);
  static const char* const unitTitles[] = {"攻勢防御", "X",      "Y",      "登場ターン", "所属軍",   "部隊名",
                                           "行動ポイント", "階級", "編成時部隊名", "攻撃指揮", "編成値", "士気",
                                           "耐久力",   "攻撃力", "移動前画像", "移動後画像"};
  for (int c = 1; c <= 16; ++c) units.Cells(c, 0) = plat::EncodeCP932(unitTitles[c - 1]);
  static const char* const cityTitles[] = {"自軍敵軍", "都市名", "X", "Y", "耐久力", "攻撃力", "価値"};
  for (int c = 1; c <= 7; ++c) Controls.CityGrid.Cells(c, 0) = plat::EncodeCP932(cityTitles[c - 1]);

  // The settings: each control's text or item first, then its variable.
  SetEditText(1, "0");
  ObjectiveHex.X = 0;
  SetEditText(2, "0");
  ObjectiveHex.Y = 0;
  SetEditText(3, "0");
  OutOfSupplyLoss = 0;
  SetEditText(4, "2.0");
  CounterOffensiveRatio = 2.0;
  Controls.ComboIndex[1] = 1;
  ActiveSide = 1;
  Controls.ComboIndex[2] = 0;
  PlayerSide = 0;
  Controls.ComboIndex[3] = 1;
  ComputerSide = 1;
  SetEditText(6, "10");
  LastTurn = 10;
  SetEditText(5, "16");
  VictoryPointTarget = 16;
  SetEditText(7, "0");
  FrontLine = 0;
  SetEditText(12, "0");
  SupplyIgnoreTurns = 0;
  SetEditText(8, "0");
  SupplySource[0].X = 0;
  SetEditText(9, "0");
  SupplySource[0].Y = 0;
  SetEditText(10, "19");
  SupplySource[1].X = 19;
  SetEditText(11, "0");
  SupplySource[1].Y = 0;

  // Side 0's ending, which also empties the memo of its form text.
  Controls.EndingChoice = 0;
  Controls.Memo.clear();
  RadioGroup1Click();
  EditorUi().ControlsChanged();
  RedrawMap();
}

void ClearUnits() {
  for (TUnitRecord& u : Units) {
    u.OnMap = 0;
    u.X = 0;
    u.Y = 0;
    u.MaxSteps = u.Steps = u.MaxStrength = u.Strength = u.ActionPoints = 0;
    u.TargetX = u.TargetY = -1;
    u.ObjectiveX = u.ObjectiveY = -1;
    u.ArrivalTurn = -1;
    u.Superior = -1;
  }
}

} // namespace tessary
