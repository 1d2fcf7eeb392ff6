#pragma once
// The game's shared state: map, units, cities, grids, sides, turn and phase, scenario settings,
// built-in tables, selection and flags, work pictures and string tables, with the few helpers that
// read a corps from the unit store. It lives for the whole process and belongs to the one
// user-interface thread.
#include <algorithm>
#include <cstdint>
#include <string>
#include "model/Corps.h"
#include "model/HexGeometry.h"
#include "model/Records.h"
#include "model/ScenarioRecord.h"
#include "platform/core/Bitmap.h"
#include "platform/core/ImageList.h"
#include "platform/core/StringList.h"

// Phase codes.
enum : std::int32_t {
  phScenarioSelect = 0,
  phFreeDeploy = 1,
  phReorganization = 2,
  phMoveUnitSelect = 3,
  phMove = 4,
  phAttack = 5,
  phAttackSelect = 6,
  phCorpsSelected = 7,
  phReactionMove = 8,
  phReactionAttackSelect = 9,
  phReactionAttack = 10,
  phLanding = 11,
  phAirborne = 12,
  phEnemyFreeDeploy = 13,
  phEnemyReorganization = 14,
  phEnemyMove = 15,
  phEnemyAttack = 16,
  phEnemyReactionMove = 17,
  phEnemyForcedMarch = 18,
  phOverrun = 19,
  phForcedMarchSelect = 20,
  phForcedMarchMove = 21,
  phForcedMarchAttack = 22,
  phForcedMarchAttackSelect = 23,
  phMoveConfirm = 24,
  phReactionMoveConfirm = 25,
  phForcedMarchConfirm = 26,
  phFormation = 27,
  phRecoverOrder = 28,
  phFortifyOrder = 29,
  phReinforceWaitOrder = 30,
  phSupplyView = 31,
};

// Map, pieces and grids.
extern THexCell HexMap[MapSize][MapSize];          // [X][Y]
extern TUnitRecord Units[UnitStoreSize];           // slots 0..140 used
extern TCityRecord Cities[CityStoreSize];          // 1 .. NextCityIndex-1
extern std::int32_t NextCityIndex;
extern std::int32_t ReachGrid[MapSize][MapSize];   // points left on arrival, -1 none
extern std::int32_t NotReachable[31][31];          // 1 not reachable, 0 reachable
extern std::string PathGrid[31][31];               // direction digits from the start hex
extern std::int32_t SupplyGrid[MapSize][MapSize];  // supply range left, -1 not supplied
extern std::int32_t HexMask[61][61];               // [X][Y], 1 inside the hex shape
extern std::uint8_t SectorMask[MapSize][MapSize];  // [X][Y], the computer opponent's scratch mask

// Corps: a unit and the units its list names as subordinates (the record helpers are the
// model's, model/Corps.h).
// f(slot) for the unit, then for each of its subordinates.
template <class F, class SlotTest = bool (*)(int)>
void ForCorps(int unit, F&& f, SlotTest isSlot = IsUnitSlot) {
  f(unit);
  ForEachSubordinate(Units[unit], f, isSlot);
}

inline void SetTarget(TUnitRecord& u, TPoint hex) {
  u.TargetX = hex.X;
  u.TargetY = hex.Y;
}

// A unit and its subordinates take the hex as their target.
inline void SetCorpsTarget(int unit, TPoint hex, bool (*isSlot)(int) = IsUnitSlot) {
  ForCorps(unit, [hex](int s) { SetTarget(Units[s], hex); }, isSlot);
}

// A unit and its subordinates cannot act any more this phase.
inline void StopCorps(int unit) {
  ForCorps(unit, [](int s) { Units[s].CanMove = 0; });
}

// Sides, turn and phase.
extern std::int32_t PlayerSide;
extern std::int32_t ComputerSide;
extern std::int32_t ActiveSide;
extern std::int32_t Phase;
extern std::int32_t Turn;
extern std::int32_t StartTurn;
extern std::int32_t LastTurn;
extern std::int32_t MovingUnit;
extern std::int32_t SelectedUnit;

// Scenario settings.
extern TPoint ObjectiveHex;
extern std::int32_t VictoryPoints;
extern std::int32_t VictoryPointTarget;
extern std::int32_t FrontLine;
extern std::int32_t OutOfSupplyLoss;
extern double CounterOffensiveRatio;
extern std::int32_t SupplyIgnoreTurns;
extern TPoint SupplySource[2];
extern std::int32_t ReplacementPoints[3];
extern ShortString<255> EndingTexts[2][21];
extern std::int32_t AirStatus;
extern double AirSupportFactor;
extern std::int32_t Reserved1, Reserved2, Reserved3;
extern std::int32_t StartUnitCount[2];

// Built-in tables.
extern TTerrainType TerrainTable[21];
extern TUnitType UnitTypeTable[12];
extern std::int32_t ReplacementTable[3][30];
extern std::int32_t CombatResultsTable[41][41];    // [strength bracket][die]
extern plat::TStringList CRTLines;

// Flags and buffers.
extern std::uint8_t Closing;
extern std::uint8_t FullBattle;
extern std::int32_t SavedPhase;
extern TScenarioRecord ScenarioBuffer;

// View state shared by the map view, the status line and the move animation.
extern std::int32_t ScrollX, ScrollY;  // map pixel at the view's top-left corner
extern TPoint MinimapFrame;             // top-left corner of the view frame on the overview map
extern std::uint8_t RedrawOnScroll;     // a scroll-bar change redraws the map
extern std::uint8_t ReachHighlight;     // a movement range is shown
extern TPoint MouseHex;                 // the hex under the mouse, which a map click acts on
extern TPoint UndoHex;                  // the mover's hex before its move, for an undo
extern std::uint8_t ShowMoveCost;       // the status line shows the move cost to the hovered hex

// The commander list of the unit panel: the unit slot of each row.
extern std::int32_t CommanderList[MaxUnitSlot + 1];
extern std::int32_t CommanderListCount;

// Pictures of the main window's design that the rules read or fill: the unit icons (rebuilt on
// every load), the attack arrows and retreat marks of the battle, the river and road overlays,
// the chip strip and the hex-shape picture.
extern plat::TImageList ImageList1;  // unit icons, 60 x 60
constexpr int AttackArrowSize = 38;
extern plat::TImageList ImageList2;  // battle marks: image d-1 the attack arrow in direction d
constexpr int RetreatMarkSize = 22;
extern plat::TImageList ImageList4;  // retreat marks: image d-1 the way out in direction d
extern plat::TImageList ImageList3;  // river overlays: image d-1 on hex side d
extern plat::TImageList ImageList7;  // road overlays: image d-1 towards direction d
extern plat::TBitmap Image6;         // chip strip, 840 x 60
extern plat::TBitmap Image7;         // hex-shape picture, 60 x 60

// Work pictures and string lists.
extern plat::TBitmap MapBitmap;          // 2000 x 2000
extern plat::TBitmap MinimapBitmap;      // 500 x 500
extern plat::TBitmap TileBitmap;         // 61 x 61
extern plat::TBitmap TitleBitmap;        // 1000 x 1000
extern plat::TBitmap ChipBitmap;         // 840 x 60
extern plat::TBitmap EndingBitmap;       // 1580 x 412
extern plat::TBitmap UnitPictureBitmap;  // 60 x 60
extern plat::TBitmap MaskBitmap;         // 60 x 60
extern plat::TStringList CaptionLines;

// String tables (CP932). SideNames 0 and 1 are replaced by every load.
extern std::string SideNames[4];
extern const std::string AirStatusNames[4];
extern const std::string PhaseNames[30];

// SideNames[side], empty for a side outside 0..3.
const std::string& SideName(int side);
