/*
 * Returns the editor's global variables to their starting values, so that one test's scenario,
 * pictures or settings cannot leak into the next. It works on the globals of namespace tessary,
 * and a test calls it before it sets up anything of its own.
 */
#include "support/EditorState.h"

#include <cstring>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/Units.h"

namespace testsupport {

void ResetEditorState() {
  using namespace tessary;
  // Filling with zero bytes suits these plain arrays and records; the bitmaps, image lists and
  // controls further down own resources and are replaced by assignment instead.
  std::memset(HexMap, 0, sizeof HexMap);
  std::memset(Units, 0, sizeof Units);
  std::memset(Cities, 0, sizeof Cities);
  NextCityIndex = 0;
  ObjectiveHex = {0, 0};
  OutOfSupplyLoss = 0;
  CounterOffensiveRatio = 0.0;
  VictoryPointTarget = ActiveSide = PlayerSide = ComputerSide = LastTurn = FrontLine = 0;
  SupplySource[0] = SupplySource[1] = {0, 0};
  SupplyIgnoreTurns = 0;
  StartUnitCount[0] = StartUnitCount[1] = 0;
  std::memset(ReplacementPoints, 0, sizeof ReplacementPoints);
  AirSupportFactor = 0.0;
  AirStatus = Reserved1 = Reserved2 = Reserved3 = VictoryPoints = 0;
  Turn = 1;
  std::memset(&ScenarioBuffer, 0, sizeof ScenarioBuffer);
  std::memset(&PrevScenarioBuffer, 0, sizeof PrevScenarioBuffer);
  std::memset(FactionNames, 0, sizeof FactionNames);
  std::memset(EndingTexts, 0, sizeof EndingTexts);
  std::memset(&EndingPictureName, 0, sizeof EndingPictureName);
  std::memset(&ChipPictureName, 0, sizeof ChipPictureName);
  EditMode = emNone;
  ViewMode = vmTopView;
  SelectedChip = 0;
  // Starts at 1, not 0 like NextCityIndex.
  NextUnitIndex = 1;
  BaseDir.clear();
  ScrollX = ScrollY = 0;
  MinimapFrame = {0, 0};
  std::memset(QuarterMask, 0, sizeof QuarterMask);
  std::memset(HexMask, 0, sizeof HexMask);
  HoverHex = DragStart = DragCurrent = {0, 0};
  Dragging = false;
  std::memset(RiverSides, 0, sizeof RiverSides);
  // Assigning a new bitmap drops the old size as well as the old pixels.
  for (plat::TBitmap* b : {&MapBitmap, &MinimapBitmap, &TileBitmap, &ChipBitmap, &EndingBitmap, &UnitPictureBitmap,
                           &Image7, &Image4, &Image6, &Form4Image1})
    *b = plat::TBitmap();
  ImageList1 = plat::TImageList(50, 50);
  ImageList3 = plat::TImageList(60, 60);
  ImageList7 = plat::TImageList(60, 60);
  Controls = TEditorControls();
  NewUnitHQ = -1;
  // Clears the pointer to a test's window object, which may not outlive that test.
  SetEditorUi(nullptr);
}

}  // namespace testsupport
