#pragma once
// The editor's state: its own copy of the scenario (map, units, cities, settings, texts and
// picture names), the tool and view it works with, its work pictures, and the texts of the
// controls that the rules fill and read (grid cells, edits, combo boxes, the endings memo, the
// captions). The windows show these and pass the author's input to the rules; nothing here
// depends on a window. It lives for the whole process and belongs to the user-interface thread.
//
// Everything lives in namespace tessary, so that the editor's names never meet the game's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "model/Records.h"
#include "model/ScenarioRecord.h"
#include "model/ShortString.h"
#include "platform/core/Bitmap.h"
#include "platform/core/ImageList.h"

namespace tessary {

// Capacities of the editor's stores.
constexpr int EditorUnitSlots = 146;  // slots 0..145; the file carries 0..140
constexpr int EditorCitySlots = 51;   // slots 0..50; cities 1 .. NextCityIndex-1
constexpr int EndingLines = 21;

// Edit modes: what a click or drag on the map does; saved in the file's Phase field.
enum : std::uint8_t {
  emNone = 1,
  emTerrain = 12,
  emRoadDraw = 13,
  emRoadErase = 14,
  emFill = 15,
  emRiver = 16,
  emPlaceUnit = 17,
};
// View modes: how a mouse position on the map view becomes a hex.
enum : std::uint8_t { vmTopView = 0, vmQuarterView = 1 };

// The scenario.
extern THexCell HexMap[MapSize][MapSize];  // [X][Y]
extern TUnitRecord Units[EditorUnitSlots];
extern TCityRecord Cities[EditorCitySlots];
extern std::int32_t NextCityIndex;

extern TPoint ObjectiveHex;
extern std::int32_t OutOfSupplyLoss;
extern double CounterOffensiveRatio;
extern std::int32_t VictoryPointTarget;
extern std::int32_t ActiveSide;
extern std::int32_t PlayerSide;
extern std::int32_t ComputerSide;
extern std::int32_t LastTurn;
extern std::int32_t FrontLine;
extern TPoint SupplySource[2];
extern std::int32_t SupplyIgnoreTurns;
extern std::int32_t StartUnitCount[2];

// Carried from the last file read; no control sets them.
extern std::int32_t ReplacementPoints[3];
extern double AirSupportFactor;
extern std::int32_t AirStatus;
extern std::int32_t Reserved1, Reserved2, Reserved3;
extern std::int32_t VictoryPoints;
// The one-byte turn written into the file's Turn field.
extern std::uint8_t Turn;

extern TScenarioRecord ScenarioBuffer;
extern TPrevScenarioRecord PrevScenarioBuffer;

extern ShortString<255> FactionNames[2];  // side 0 (defender), side 1 (attacker)
extern ShortString<255> EndingTexts[2][EndingLines];
extern ShortString<255> EndingPictureName;
extern ShortString<255> ChipPictureName;

// The editor's own state.
extern std::uint8_t EditMode;
extern std::uint8_t ViewMode;
extern std::int32_t SelectedChip;
extern std::int32_t NextUnitIndex;
extern std::string BaseDir;  // the folder current at start-up; stored picture names resolve inside it
extern std::int32_t ScrollX, ScrollY;
extern TPoint MinimapFrame;
extern std::uint8_t QuarterMask[50][20];  // [x][y], 1 inside the quarter view's hex shape

// The main window's mouse state and the river window's chosen sides.
extern TPoint HoverHex;
extern TPoint DragStart, DragCurrent;
extern bool Dragging;
extern std::int32_t RiverSides[7];  // 1..6 used

// Names of the terrain chips 0..13 (CP932); 9..13 are empty.
extern const std::string TerrainNames[14];

// Work pictures.
extern plat::TBitmap MapBitmap;          // 2000 x 2000
extern plat::TBitmap MinimapBitmap;      // 1000 x 1000
extern plat::TBitmap TileBitmap;         // 61 x 61
extern plat::TBitmap ChipBitmap;         // 840 x 60
extern plat::TBitmap EndingBitmap;       // 1580 x 412
extern plat::TBitmap UnitPictureBitmap;  // a unit picture on its way into the icon list
// Pictures of the main window's design.
extern plat::TBitmap Image7;  // the hex mask, 60 x 60, black inside the hex
extern plat::TBitmap Image4;  // the quarter view's hex shape, 50 x 20
extern plat::TBitmap Image6;  // the chip strip the map is drawn from, 840 x 105
extern plat::TImageList ImageList1;  // unit icons, 50 x 50; only ever appended to
extern plat::TImageList ImageList3;  // river overlays, image d-1 on hex side d
extern plat::TImageList ImageList7;  // road overlays, image d-1 towards direction d
// HexMask[x][y]: 1 where pixel (x, y) of the hex mask Image7 is black (built by FormCreate).
extern std::int32_t HexMask[61][61];
// The river window's preview (TForm4.Image1), 32 x 32, drawn by DrawRiverPreview.
extern plat::TBitmap Form4Image1;

// Texts of a string grid: Cells(col, row) as CP932; the windows show them, the author cannot
// type into them.
struct TGridCells {
  TGridCells(int cols, int rows) : ColCount(cols), RowCount(rows), cells(std::size_t(cols) * rows) {}
  int ColCount, RowCount;
  std::string& Cells(int col, int row) { return cells[std::size_t(row) * ColCount + col]; }
  const std::string& Cells(int col, int row) const { return cells[std::size_t(row) * ColCount + col]; }
  void Clear() { for (auto& c : cells) c.clear(); }

private:
  std::vector<std::string> cells;
};

// The controls whose texts the rules fill and read. Index n of Edit is EditN (1..16).
struct TEditorControls {
  TGridCells UnitGrid{20, 146};     // TForm1.StringGrid1, row r is slot r
  TGridCells CityGrid{8, 51};       // TForm1.StringGrid2, row r is slot r
  TGridCells NewUnitGrid{20, 2};    // TForm8.StringGrid1
  TGridCells NewCityGrid{8, 2};     // TForm9.StringGrid2
  std::array<std::string, 17> Edit;  // Edit1..Edit16 texts
  std::array<int, 4> ComboIndex{};   // ComboBox1..ComboBox3 item index (-1 none)
  int EndingChoice = -1;             // RadioGroup1 item index
  std::vector<std::string> Memo;     // Memo1 lines
  std::string Caption;               // the main window's caption
  std::string PaletteCaption;        // TForm2's caption
  std::string PaletteChipName;       // TForm2.Label2
};
extern TEditorControls Controls;

} // namespace tessary
