#pragma once
// The stored records: a map hex, a unit slot, a city, and the built-in table rows. Their layout is
// the scenario file's format, byte for byte (little-endian, no padding of our own).
#include <cstddef>
#include <cstdint>
#include <bit>
#include <string>
#include "model/ShortString.h"

static_assert(std::endian::native == std::endian::little, "the stored records are little-endian");

struct TPoint {
  std::int32_t X;
  std::int32_t Y;
};
static_assert(sizeof(TPoint) == 8);

constexpr int MapSize = 30;      // hexes per row and per column
constexpr int MaxUnitSlot = 140; // unit slots 0..140 (0 never holds a real unit)
constexpr int UnitStoreSize = 161;
constexpr int CityStoreSize = 51;
constexpr int MaxSubordinates = 21;

// One map hex.
struct THexCell {
  std::int32_t River[6];  // element d-1: a river runs along hex side d
  std::int32_t Road[6];   // element d-1: a road leaves towards direction d
  std::int32_t Terrain;   // 0..13, also the chip index
};
static_assert(sizeof(THexCell) == 52);
static_assert(offsetof(THexCell, River) == 0);
static_assert(offsetof(THexCell, Road) == 24);
static_assert(offsetof(THexCell, Terrain) == 48);

// An entry of the computer side's working lists.
struct TScoredHex {
  std::int32_t X;
  std::int32_t Y;
  std::int32_t Score;
  std::int32_t Spare;
};
static_assert(sizeof(TScoredHex) == 16);

// One unit slot. Every int32 lies on a multiple of 4, so the natural layout is the stored one.
struct TUnitRecord {
  std::int32_t CombatModifier;
  std::uint8_t Fortified;
  std::uint8_t Reserved5[3];
  std::int32_t ArrivalPoints;
  std::int32_t TurnStartPoints;
  std::int32_t OwnPoints;
  std::int32_t StayScore;
  std::int32_t MoveScore;
  std::int32_t ReinforceRange;
  std::uint8_t KeepWithCommander;
  std::uint8_t Reserved33[3];
  TScoredHex AIObjective;
  std::uint8_t Reserved52[8];
  std::int32_t PhaseStartX;
  std::int32_t PhaseStartY;
  std::uint8_t Reserved68[8];
  std::int32_t Facing;
  std::int32_t UnitSpare1;
  std::int32_t Superior;
  std::uint8_t Reserved88[4];
  std::int32_t Subordinates[MaxSubordinates];
  std::int32_t SubordinateCount;
  std::int32_t ActionAllowance;
  std::int32_t Leadership;
  std::int32_t Morale;
  std::int32_t Rank;
  std::uint8_t CanAttack;
  std::uint8_t Side;
  std::uint8_t UnitSpare2;
  std::uint8_t Reserved199;
  ShortString<40> ArmyName;
  std::uint8_t UnitSpare3;
  ShortString<40> CommanderName;
  std::uint8_t Reserved283;
  std::uint8_t X;
  std::uint8_t Y;
  std::uint8_t DestX;
  std::uint8_t DestY;
  std::int32_t UnitType;
  std::int32_t UnitSpare4;
  std::uint8_t InOrder;
  std::uint8_t Reserved297[3];
  std::int32_t MaxSteps;
  std::int32_t Steps;
  std::int32_t MaxStrength;
  std::int32_t Strength;
  std::int32_t ActionPoints;
  std::int32_t ActionPointsMax;
  std::uint8_t OnMap;
  std::uint8_t UnitSpare5;
  std::uint8_t Supplied;
  std::uint8_t CanMove;
  std::uint8_t AwaitingObjective;
  std::uint8_t UnitSpare6;
  std::uint8_t Reserved330[2];
  std::int32_t ArrivalTurn;
  std::int32_t TargetX;
  std::int32_t TargetY;
  std::int32_t ObjectiveX;
  std::int32_t ObjectiveY;
  std::uint8_t Reserved352[4];
  std::int32_t Posture;
  std::int32_t UnitSpare7;
  std::int32_t UnitSpare8;
  ShortString<100> Path;
  ShortString<50> MovedPicture;
  ShortString<50> ReadyPicture;
  std::uint8_t Reserved571;
  std::int32_t MovedIcon;
  std::int32_t ReadyIcon;
};

// One city or castle.
struct TCityRecord {
  ShortString<20> Name;
  std::uint8_t Reserved21[3];
  std::int32_t X;
  std::int32_t Y;
  std::int32_t Value;
  std::int32_t Side;
  std::int32_t Durability;
  std::int32_t Strength;
  std::int32_t MaxDurability;
  std::int32_t MaxStrength;
  std::int32_t Morale;
  std::uint8_t Reserved60[20];
};

// A row of the terrain table.
struct TTerrainType {
  ShortString<20> Name;
  std::uint8_t Reserved21[3];
  std::int32_t DefenceBonus;
};

// A row of the unit-type (movement cost) table.
struct TUnitType {
  ShortString<20> Name;
  std::uint8_t Reserved21[3];
  std::int32_t TerrainCosts[21];
};

static_assert(sizeof(TUnitRecord) == 580);

// The one reading of 部隊状態 wherever a rule or a window looks at it: 1 is in order, any other
// value (0, or whatever a file holds) is confused.
inline bool IsInOrder(const TUnitRecord& u) { return u.InOrder == 1; }
static_assert(offsetof(TUnitRecord, CombatModifier) == 0);
static_assert(offsetof(TUnitRecord, Fortified) == 4);
static_assert(offsetof(TUnitRecord, ArrivalPoints) == 8);
static_assert(offsetof(TUnitRecord, TurnStartPoints) == 12);
static_assert(offsetof(TUnitRecord, OwnPoints) == 16);
static_assert(offsetof(TUnitRecord, StayScore) == 20);
static_assert(offsetof(TUnitRecord, MoveScore) == 24);
static_assert(offsetof(TUnitRecord, ReinforceRange) == 28);
static_assert(offsetof(TUnitRecord, KeepWithCommander) == 32);
static_assert(offsetof(TUnitRecord, AIObjective) == 36);
static_assert(offsetof(TUnitRecord, PhaseStartX) == 60);
static_assert(offsetof(TUnitRecord, PhaseStartY) == 64);
static_assert(offsetof(TUnitRecord, Facing) == 76);
static_assert(offsetof(TUnitRecord, UnitSpare1) == 80);
static_assert(offsetof(TUnitRecord, Superior) == 84);
static_assert(offsetof(TUnitRecord, Subordinates) == 92);
static_assert(offsetof(TUnitRecord, SubordinateCount) == 176);
static_assert(offsetof(TUnitRecord, ActionAllowance) == 180);
static_assert(offsetof(TUnitRecord, Leadership) == 184);
static_assert(offsetof(TUnitRecord, Morale) == 188);
static_assert(offsetof(TUnitRecord, Rank) == 192);
static_assert(offsetof(TUnitRecord, CanAttack) == 196);
static_assert(offsetof(TUnitRecord, Side) == 197);
static_assert(offsetof(TUnitRecord, UnitSpare2) == 198);
static_assert(offsetof(TUnitRecord, ArmyName) == 200);
static_assert(offsetof(TUnitRecord, UnitSpare3) == 241);
static_assert(offsetof(TUnitRecord, CommanderName) == 242);
static_assert(offsetof(TUnitRecord, X) == 284);
static_assert(offsetof(TUnitRecord, Y) == 285);
static_assert(offsetof(TUnitRecord, DestX) == 286);
static_assert(offsetof(TUnitRecord, DestY) == 287);
static_assert(offsetof(TUnitRecord, UnitType) == 288);
static_assert(offsetof(TUnitRecord, UnitSpare4) == 292);
static_assert(offsetof(TUnitRecord, InOrder) == 296);
static_assert(offsetof(TUnitRecord, MaxSteps) == 300);
static_assert(offsetof(TUnitRecord, Steps) == 304);
static_assert(offsetof(TUnitRecord, MaxStrength) == 308);
static_assert(offsetof(TUnitRecord, Strength) == 312);
static_assert(offsetof(TUnitRecord, ActionPoints) == 316);
static_assert(offsetof(TUnitRecord, ActionPointsMax) == 320);
static_assert(offsetof(TUnitRecord, OnMap) == 324);
static_assert(offsetof(TUnitRecord, UnitSpare5) == 325);
static_assert(offsetof(TUnitRecord, Supplied) == 326);
static_assert(offsetof(TUnitRecord, CanMove) == 327);
static_assert(offsetof(TUnitRecord, AwaitingObjective) == 328);
static_assert(offsetof(TUnitRecord, UnitSpare6) == 329);
static_assert(offsetof(TUnitRecord, ArrivalTurn) == 332);
static_assert(offsetof(TUnitRecord, TargetX) == 336);
static_assert(offsetof(TUnitRecord, TargetY) == 340);
static_assert(offsetof(TUnitRecord, ObjectiveX) == 344);
static_assert(offsetof(TUnitRecord, ObjectiveY) == 348);
static_assert(offsetof(TUnitRecord, Posture) == 356);
static_assert(offsetof(TUnitRecord, UnitSpare7) == 360);
static_assert(offsetof(TUnitRecord, UnitSpare8) == 364);
static_assert(offsetof(TUnitRecord, Path) == 368);
static_assert(offsetof(TUnitRecord, MovedPicture) == 469);
static_assert(offsetof(TUnitRecord, ReadyPicture) == 520);
static_assert(offsetof(TUnitRecord, MovedIcon) == 572);
static_assert(offsetof(TUnitRecord, ReadyIcon) == 576);

static_assert(sizeof(TCityRecord) == 80);
static_assert(offsetof(TCityRecord, Name) == 0);
static_assert(offsetof(TCityRecord, X) == 24);
static_assert(offsetof(TCityRecord, Y) == 28);
static_assert(offsetof(TCityRecord, Value) == 32);
static_assert(offsetof(TCityRecord, Side) == 36);
static_assert(offsetof(TCityRecord, Durability) == 40);
static_assert(offsetof(TCityRecord, Strength) == 44);
static_assert(offsetof(TCityRecord, MaxDurability) == 48);
static_assert(offsetof(TCityRecord, MaxStrength) == 52);
static_assert(offsetof(TCityRecord, Morale) == 56);

static_assert(sizeof(TTerrainType) == 28);
static_assert(offsetof(TTerrainType, DefenceBonus) == 24);
static_assert(sizeof(TUnitType) == 108);
static_assert(offsetof(TUnitType, TerrainCosts) == 24);

static_assert(std::is_trivially_copyable_v<TUnitRecord> && std::is_standard_layout_v<TUnitRecord>);
static_assert(std::is_trivially_copyable_v<TCityRecord> && std::is_standard_layout_v<TCityRecord>);

// The strength rule: Strength := Round(Steps / MaxSteps * MaxStrength), halves to even, formed in
// extended precision. A unit without steps to count (MaxSteps 0) has strength 0.
void RecomputeStrength(TUnitRecord& u);

// A unit as messages and lists name it: its army name, a blank and its commander's name.
std::string UnitLabel(const TUnitRecord& u);
