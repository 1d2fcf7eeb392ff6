/*
 * Defines the state shared by the rules and the windows: the map, units and cities, the turn, the
 * rule tables, the pictures and the texts. The plain numbers start at zero unless given a value
 * here, and starting a game fills in the scenario. Strings and pictures are built at program
 * start, so static initialisers in other source files must not rely on them.
 */
#include "game/rules/Header.h"

#include <cstring>

// Indexed x first, then y. A neighbour of an edge hex can lie outside, so check it before
// indexing.
THexCell HexMap[MapSize][MapSize];
// The strength sums walk slots 1 to MaxUnitSlot and skip units whose OnMap is 0.
TUnitRecord Units[UnitStoreSize];
TCityRecord Cities[CityStoreSize];
std::int32_t NextCityIndex;
std::int32_t ReachGrid[MapSize][MapSize];
std::int32_t NotReachable[31][31];
std::string PathGrid[31][31];
std::int32_t SupplyGrid[MapSize][MapSize];
std::int32_t HexMask[61][61];
std::uint8_t SectorMask[MapSize][MapSize];

std::int32_t PlayerSide;
std::int32_t ComputerSide;
std::int32_t ActiveSide;
std::int32_t Phase;
std::int32_t Turn;
std::int32_t StartTurn;
std::int32_t LastTurn;
// Zero does not mean none here: StartGameFromFile sets this and SelectedUnit to -1 once the
// scenario has unpacked.
std::int32_t MovingUnit;
std::int32_t SelectedUnit;

TPoint ObjectiveHex;
std::int32_t VictoryPoints;
std::int32_t VictoryPointTarget;
std::int32_t FrontLine;
std::int32_t OutOfSupplyLoss;
double CounterOffensiveRatio;
std::int32_t SupplyIgnoreTurns;
TPoint SupplySource[2];
std::int32_t ReplacementPoints[3];
ShortString<255> EndingTexts[2][21];
std::int32_t AirStatus = 0;
// 1.0 is neutral in ForceRatio, which adds its factors and subtracts 2: terrain 1.0, air 1.0 and
// river 1.0 give 1.0.
double AirSupportFactor = 1.0;
std::int32_t Reserved1, Reserved2 = 0, Reserved3;
std::int32_t StartUnitCount[2];

TTerrainType TerrainTable[21];
TUnitType UnitTypeTable[12];
std::int32_t ReplacementTable[3][30];
std::int32_t CombatResultsTable[41][41];
plat::TStringList CRTLines;

// Once nonzero, GameUi() refuses questions and ResolveDeclaredBattles stops before its next
// battle.
std::uint8_t Closing;
std::uint8_t FullBattle;
std::int32_t SavedPhase;
// Loading copies a record here only after it has been read whole, and puts the former contents
// back if unpacking is refused. Saving packs into it before writing it out.
TScenarioRecord ScenarioBuffer;

std::int32_t ScrollX, ScrollY;
TPoint MinimapFrame;
std::uint8_t RedrawOnScroll;
std::uint8_t ReachHighlight;
TPoint MouseHex;
TPoint UndoHex;
std::uint8_t ShowMoveCost;
std::int32_t CommanderList[MaxUnitSlot + 1];
std::int32_t CommanderListCount;

plat::TImageList ImageList1(60, 60);
plat::TImageList ImageList2(AttackArrowSize, AttackArrowSize);
plat::TImageList ImageList4(RetreatMarkSize, RetreatMarkSize);
plat::TImageList ImageList3(60, 60);
plat::TImageList ImageList7(60, 60);
plat::TBitmap Image6;
plat::TBitmap Image7;

plat::TBitmap MapBitmap;
plat::TBitmap MinimapBitmap;
plat::TBitmap TileBitmap;
plat::TBitmap TitleBitmap;
plat::TBitmap ChipBitmap;
plat::TBitmap EndingBitmap;
plat::TBitmap UnitPictureBitmap;
plat::TBitmap MaskBitmap;
plat::TStringList CaptionLines;

std::string SideNames[4] = {
    plat::EncodeCP932("Mord方"), plat::EncodeCP932("Tarn方"),
    plat::EncodeCP932("警察予備隊"), plat::EncodeCP932("ソビエト義勇軍")};

// An index outside 0..3, such as -1, yields an empty name. That string is static, so the returned
// reference stays valid.
const std::string& SideName(int side) {
  static const std::string none;
  return side >= 0 && side < 4 ? SideNames[side] : none;
}

const std::string AirStatusNames[4] = {
    plat::EncodeCP932("航空支援無し"), plat::EncodeCP932("航空伯仲"),
    plat::EncodeCP932("ドイツ軍航空優勢"), plat::EncodeCP932("枢軸軍航空優勢")};

// The order follows the phase numbers: entry 15 is the Tarn move, matching phase 15 of the
// computer side.
const std::string PhaseNames[30] = {
    plat::EncodeCP932("シナリオ選択"),
    plat::EncodeCP932("ユニット自由配置フェイズ"),
    plat::EncodeCP932("再編成フェイズ"),
    plat::EncodeCP932("Mord軍移動ユニット選択フェイズ"),
    plat::EncodeCP932("Mord軍移動フェイズ"),
    plat::EncodeCP932("Mord軍攻撃フェイズ"),
    plat::EncodeCP932("Mord軍攻撃選択フェイズ"),
    plat::EncodeCP932("Mord軍軍団選択中"),
    plat::EncodeCP932("Mord軍リアクション移動フェイズ"),
    plat::EncodeCP932("Mord軍リアクション攻撃選択フェイズ"),
    plat::EncodeCP932("Mord軍リアクション攻撃フェイズ"),
    plat::EncodeCP932("上陸作戦フェイズ"),
    plat::EncodeCP932("空挺降下フェイズ"),
    plat::EncodeCP932("Tarn軍ユニット自由配置フェイズ"),
    plat::EncodeCP932("Tarn軍再編成フェイズ"),
    plat::EncodeCP932("Tarn軍移動フェイズ"),
    plat::EncodeCP932("Tarn軍攻撃フェイズ"),
    plat::EncodeCP932("Tarn軍リアクション移動フェイズ"),
    plat::EncodeCP932("Tarn軍強行軍移動フェイズ"),
    plat::EncodeCP932("オーバーラン"),
    plat::EncodeCP932("Mord軍強行軍移動選択フェイズ"),
    plat::EncodeCP932("Mord軍強行軍移動フェイズ"),
    plat::EncodeCP932("Mord軍強行軍攻撃フェイズ"),
    plat::EncodeCP932("Mord軍強行軍攻撃選択フェイズ"),
    plat::EncodeCP932("Mord軍移動決定"),
    plat::EncodeCP932("Mord軍リアクション移動決定"),
    plat::EncodeCP932("Mord軍強行軍移動決定"),
    plat::EncodeCP932("Mord軍編成フェイズ"),
    plat::EncodeCP932("Mord軍野戦築城"),
    plat::EncodeCP932("Mord軍援軍待機"),
};
