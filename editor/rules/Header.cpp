/*
 * Gives storage to the editor's shared state. The rules read and write these globals directly, so
 * an initial value here holds until one of them changes it. Plain numbers without an initialiser
 * start at zero.
 */
#include "editor/rules/Header.h"

#include "platform/core/Text.h"

namespace tessary {

THexCell HexMap[MapSize][MapSize];
TUnitRecord Units[EditorUnitSlots];
TCityRecord Cities[EditorCitySlots];
std::int32_t NextCityIndex;

TPoint ObjectiveHex;
std::int32_t OutOfSupplyLoss;
double CounterOffensiveRatio;
std::int32_t VictoryPointTarget;
std::int32_t ActiveSide;
std::int32_t PlayerSide;
std::int32_t ComputerSide;
std::int32_t LastTurn;
std::int32_t FrontLine;
TPoint SupplySource[2];
std::int32_t SupplyIgnoreTurns;
std::int32_t StartUnitCount[2];

std::int32_t ReplacementPoints[3];
double AirSupportFactor;
std::int32_t AirStatus;
std::int32_t Reserved1, Reserved2, Reserved3;
std::int32_t VictoryPoints;
std::uint8_t Turn = 1;

TScenarioRecord ScenarioBuffer;
TPrevScenarioRecord PrevScenarioBuffer;

ShortString<255> FactionNames[2];
ShortString<255> EndingTexts[2][EndingLines];
ShortString<255> EndingPictureName;
ShortString<255> ChipPictureName;

// While this is emNone, clicks and drags on the map edit nothing.
std::uint8_t EditMode = emNone;
std::uint8_t ViewMode = vmTopView;
// Starts at zero, so chip 0 is the selected one before the palette is used.
std::int32_t SelectedChip;
std::int32_t NextUnitIndex = 1;
std::string BaseDir;
std::int32_t ScrollX, ScrollY;
TPoint MinimapFrame;
std::uint8_t QuarterMask[50][20];

TPoint HoverHex;
TPoint DragStart, DragCurrent;
bool Dragging;
std::int32_t RiverSides[7];

// Encoded at run time during start-up, so a static initialiser in another source file must not
// rely on these names. The empty entries let every chip number 0..13 index the array.
const std::string TerrainNames[14] = {
    plat::EncodeCP932("一級道路"), plat::EncodeCP932("平地"), plat::EncodeCP932("荒地"),
    plat::EncodeCP932("丘"),       plat::EncodeCP932("砂漠"), plat::EncodeCP932("森"),
    plat::EncodeCP932("湿地"),     plat::EncodeCP932("海"),   plat::EncodeCP932("建物"),
    {}, {}, {}, {}, {}};

plat::TBitmap MapBitmap;
plat::TBitmap MinimapBitmap;
plat::TBitmap TileBitmap;
plat::TBitmap ChipBitmap;
plat::TBitmap EndingBitmap;
plat::TBitmap UnitPictureBitmap;
plat::TBitmap Image7;
plat::TBitmap Image4;
plat::TBitmap Image6;
plat::TImageList ImageList1(50, 50);
plat::TImageList ImageList3(60, 60);
plat::TImageList ImageList7(60, 60);
std::int32_t HexMask[61][61];
plat::TBitmap Form4Image1;

TEditorControls Controls;

} // namespace tessary
