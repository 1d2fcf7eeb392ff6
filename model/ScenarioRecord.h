#pragma once
// The scenario file: one raw block holding the whole scenario (and a save game), shared by the
// game and the editor.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <type_traits>
#include "model/Records.h"
#include "model/Refusal.h"

struct TScenarioRecord {
  TPoint ObjectiveHex;
  TUnitRecord Units[MaxUnitSlot + 1];
  std::int32_t ReplacementPoints[3];
  std::int32_t NextCityIndex;
  std::int32_t ActiveSide;
  std::int32_t PlayerSide;
  std::int32_t ComputerSide;
  std::int32_t Turn;
  std::int32_t Reserved1;
  std::int32_t Phase;
  std::int32_t AirStatus;
  std::int32_t Reserved2;
  std::int32_t Reserved3;
  std::int32_t VictoryPoints;
  std::uint8_t ReservedBeforeAirSupport[4];
  double AirSupportFactor;
  TCityRecord Cities[CityStoreSize];
  THexCell HexMap[MapSize][MapSize];  // [X][Y]: all rows of column 0 first
  std::int32_t StartTurn;
  std::int32_t LastTurn;
  std::int32_t VictoryPointTarget;
  std::int32_t FrontLine;
  std::int32_t OutOfSupplyLoss;
  std::uint8_t ReservedBeforeRatio[4];
  double CounterOffensiveRatio;
  std::int32_t StartUnitCount1;
  std::int32_t StartUnitCount0;
  std::int32_t SupplyIgnoreTurns;
  TPoint SupplySource1;
  TPoint SupplySource0;
  ShortString<255> EndingPictureName;
  ShortString<255> SideName0;
  ShortString<255> SideName1;
  ShortString<255> EndingTexts0[21];
  ShortString<255> EndingTexts1[21];
  ShortString<255> ChipPictureName;
  std::uint8_t ReservedTail[4];
};

static_assert(sizeof(TScenarioRecord) == 144576);
static_assert(std::is_trivially_copyable_v<TScenarioRecord> && std::is_standard_layout_v<TScenarioRecord>);
static_assert(offsetof(TScenarioRecord, ObjectiveHex) == 0x00000);
static_assert(offsetof(TScenarioRecord, Units) == 0x00008);
static_assert(offsetof(TScenarioRecord, ReplacementPoints) == 0x13F7C);
static_assert(offsetof(TScenarioRecord, NextCityIndex) == 0x13F88);
static_assert(offsetof(TScenarioRecord, ActiveSide) == 0x13F8C);
static_assert(offsetof(TScenarioRecord, PlayerSide) == 0x13F90);
static_assert(offsetof(TScenarioRecord, ComputerSide) == 0x13F94);
static_assert(offsetof(TScenarioRecord, Turn) == 0x13F98);
static_assert(offsetof(TScenarioRecord, Reserved1) == 0x13F9C);
static_assert(offsetof(TScenarioRecord, Phase) == 0x13FA0);
static_assert(offsetof(TScenarioRecord, AirStatus) == 0x13FA4);
static_assert(offsetof(TScenarioRecord, Reserved2) == 0x13FA8);
static_assert(offsetof(TScenarioRecord, Reserved3) == 0x13FAC);
static_assert(offsetof(TScenarioRecord, VictoryPoints) == 0x13FB0);
static_assert(offsetof(TScenarioRecord, ReservedBeforeAirSupport) == 0x13FB4);
static_assert(offsetof(TScenarioRecord, AirSupportFactor) == 0x13FB8);
static_assert(offsetof(TScenarioRecord, Cities) == 0x13FC0);
static_assert(offsetof(TScenarioRecord, HexMap) == 0x14FB0);
static_assert(offsetof(TScenarioRecord, StartTurn) == 0x20680);
static_assert(offsetof(TScenarioRecord, LastTurn) == 0x20684);
static_assert(offsetof(TScenarioRecord, VictoryPointTarget) == 0x20688);
static_assert(offsetof(TScenarioRecord, FrontLine) == 0x2068C);
static_assert(offsetof(TScenarioRecord, OutOfSupplyLoss) == 0x20690);
static_assert(offsetof(TScenarioRecord, ReservedBeforeRatio) == 0x20694);
static_assert(offsetof(TScenarioRecord, CounterOffensiveRatio) == 0x20698);
static_assert(offsetof(TScenarioRecord, StartUnitCount1) == 0x206A0);
static_assert(offsetof(TScenarioRecord, StartUnitCount0) == 0x206A4);
static_assert(offsetof(TScenarioRecord, SupplyIgnoreTurns) == 0x206A8);
static_assert(offsetof(TScenarioRecord, SupplySource1) == 0x206AC);
static_assert(offsetof(TScenarioRecord, SupplySource0) == 0x206B4);
static_assert(offsetof(TScenarioRecord, EndingPictureName) == 0x206BC);
static_assert(offsetof(TScenarioRecord, SideName0) == 0x207BC);
static_assert(offsetof(TScenarioRecord, SideName1) == 0x208BC);
static_assert(offsetof(TScenarioRecord, EndingTexts0) == 0x209BC);
static_assert(offsetof(TScenarioRecord, EndingTexts1) == 0x21EBC);
static_assert(offsetof(TScenarioRecord, ChipPictureName) == 0x233BC);
static_assert(offsetof(TScenarioRecord, ReservedTail) == 0x234BC);
// Unit slot n lies at 8 + 580 n, city n at 0x13FC0 + 80 n, hex (X, Y) at 0x14FB0 + 1560 X + 52 Y.
static_assert(offsetof(TScenarioRecord, Units) + 140 * sizeof(TUnitRecord) == 8 + 580 * 140);
static_assert(offsetof(TScenarioRecord, HexMap) + sizeof(THexCell[MapSize]) * 29 == 131176);
static_assert(offsetof(TScenarioRecord, HexMap) + sizeof(THexCell) * 29 == 87444);

// The previous version of the file: the layout above from ObjectiveHex to SupplySource0, then
// four reserved bytes; no picture names, side names or ending texts.
struct TPrevScenarioRecord {
  TPoint ObjectiveHex;
  TUnitRecord Units[MaxUnitSlot + 1];
  std::int32_t ReplacementPoints[3];
  std::int32_t NextCityIndex;
  std::int32_t ActiveSide;
  std::int32_t PlayerSide;
  std::int32_t ComputerSide;
  std::int32_t Turn;
  std::int32_t Reserved1;
  std::int32_t Phase;
  std::int32_t AirStatus;
  std::int32_t Reserved2;
  std::int32_t Reserved3;
  std::int32_t VictoryPoints;
  std::uint8_t ReservedBeforeAirSupport[4];
  double AirSupportFactor;
  TCityRecord Cities[CityStoreSize];
  THexCell HexMap[MapSize][MapSize];
  std::int32_t StartTurn;
  std::int32_t LastTurn;
  std::int32_t VictoryPointTarget;
  std::int32_t FrontLine;
  std::int32_t OutOfSupplyLoss;
  std::uint8_t ReservedBeforeRatio[4];
  double CounterOffensiveRatio;
  std::int32_t StartUnitCount1;
  std::int32_t StartUnitCount0;
  std::int32_t SupplyIgnoreTurns;
  TPoint SupplySource1;
  TPoint SupplySource0;
  std::uint8_t ReservedTail[4];
};

static_assert(sizeof(TPrevScenarioRecord) == 132800);
static_assert(std::is_trivially_copyable_v<TPrevScenarioRecord> && std::is_standard_layout_v<TPrevScenarioRecord>);
// Every field of the older layout lies where the current one has it.
#define CORVANE_SAME_OFFSET(field) \
  static_assert(offsetof(TPrevScenarioRecord, field) == offsetof(TScenarioRecord, field))
CORVANE_SAME_OFFSET(ObjectiveHex);
CORVANE_SAME_OFFSET(Units);
CORVANE_SAME_OFFSET(ReplacementPoints);
CORVANE_SAME_OFFSET(NextCityIndex);
CORVANE_SAME_OFFSET(ActiveSide);
CORVANE_SAME_OFFSET(PlayerSide);
CORVANE_SAME_OFFSET(ComputerSide);
CORVANE_SAME_OFFSET(Turn);
CORVANE_SAME_OFFSET(Reserved1);
CORVANE_SAME_OFFSET(Phase);
CORVANE_SAME_OFFSET(AirStatus);
CORVANE_SAME_OFFSET(Reserved2);
CORVANE_SAME_OFFSET(Reserved3);
CORVANE_SAME_OFFSET(VictoryPoints);
CORVANE_SAME_OFFSET(ReservedBeforeAirSupport);
CORVANE_SAME_OFFSET(AirSupportFactor);
CORVANE_SAME_OFFSET(Cities);
CORVANE_SAME_OFFSET(HexMap);
CORVANE_SAME_OFFSET(StartTurn);
CORVANE_SAME_OFFSET(LastTurn);
CORVANE_SAME_OFFSET(VictoryPointTarget);
CORVANE_SAME_OFFSET(FrontLine);
CORVANE_SAME_OFFSET(OutOfSupplyLoss);
CORVANE_SAME_OFFSET(ReservedBeforeRatio);
CORVANE_SAME_OFFSET(CounterOffensiveRatio);
CORVANE_SAME_OFFSET(StartUnitCount1);
CORVANE_SAME_OFFSET(StartUnitCount0);
CORVANE_SAME_OFFSET(SupplyIgnoreTurns);
CORVANE_SAME_OFFSET(SupplySource1);
CORVANE_SAME_OFFSET(SupplySource0);
#undef CORVANE_SAME_OFFSET

// Copies the fields both versions hold, from ObjectiveHex to SupplySource0, field by field (the
// two records lay them out alike); the two reserved words among them only when withReserved.
template <class From, class To>
void CopySharedScenarioFields(const From& from, To& to, bool withReserved) {
  to.ObjectiveHex = from.ObjectiveHex;
  std::memcpy(to.Units, from.Units, sizeof to.Units);
  std::memcpy(to.ReplacementPoints, from.ReplacementPoints, sizeof to.ReplacementPoints);
  to.NextCityIndex = from.NextCityIndex;
  to.ActiveSide = from.ActiveSide;
  to.PlayerSide = from.PlayerSide;
  to.ComputerSide = from.ComputerSide;
  to.Turn = from.Turn;
  to.Reserved1 = from.Reserved1;
  to.Phase = from.Phase;
  to.AirStatus = from.AirStatus;
  to.Reserved2 = from.Reserved2;
  to.Reserved3 = from.Reserved3;
  to.VictoryPoints = from.VictoryPoints;
  if (withReserved)
    std::memcpy(to.ReservedBeforeAirSupport, from.ReservedBeforeAirSupport, sizeof to.ReservedBeforeAirSupport);
  to.AirSupportFactor = from.AirSupportFactor;
  std::memcpy(to.Cities, from.Cities, sizeof to.Cities);
  std::memcpy(to.HexMap, from.HexMap, sizeof to.HexMap);
  to.StartTurn = from.StartTurn;
  to.LastTurn = from.LastTurn;
  to.VictoryPointTarget = from.VictoryPointTarget;
  to.FrontLine = from.FrontLine;
  to.OutOfSupplyLoss = from.OutOfSupplyLoss;
  if (withReserved) std::memcpy(to.ReservedBeforeRatio, from.ReservedBeforeRatio, sizeof to.ReservedBeforeRatio);
  to.CounterOffensiveRatio = from.CounterOffensiveRatio;
  to.StartUnitCount1 = from.StartUnitCount1;
  to.StartUnitCount0 = from.StartUnitCount0;
  to.SupplyIgnoreTurns = from.SupplyIgnoreTurns;
  to.SupplySource1 = from.SupplySource1;
  to.SupplySource0 = from.SupplySource0;
}
static_assert(offsetof(TPrevScenarioRecord, ReservedTail) == 132796);

// The ranges of the numbers that the rules count with: what the editor writes and what the rules
// can make of it during a game (a save holds a game half played). No sum of them overflows, and no
// movement flood or loop sized by them runs long.
// Unit values of the editor's pickers, which no rule raises: attack leadership, leadership,
// morale, steps and strength (a step count only falls, the strength follows it).
constexpr std::int32_t kMaxCombatModifier = 5;
constexpr std::int32_t kMaxLeadership = 10;
constexpr std::int32_t kMaxMorale = 10;
constexpr std::int32_t kMaxUnitSteps = 20;
constexpr std::int32_t kMaxUnitStrength = 20;
// The largest loss that one entry of the combat results table may give (either sign: the battle
// takes its size), far above every step that can stand on one hex.
constexpr std::int32_t kMaxCombatLoss = 9999;
// A destroyed unit keeps the count its last loss left: at worst the table's largest loss taken from
// no steps at all.
constexpr std::int32_t kLowestUnitSteps = -kMaxCombatLoss;
// The allowance of the editor's picker; the points of a turn are rolled from it, never above it
// (a computer unit may get 10 at a turn's start, a joining unit its new commander's allowance).
constexpr std::int32_t kMaxActionAllowance = 15;
constexpr std::int32_t kMaxActionPoints = 15;
// 援軍待機 waits within 3 hexes at most.
constexpr std::int32_t kMaxReinforceRange = 3;
// City values of the editor's pickers; the battle wears them down and restores them.
constexpr std::int32_t kMaxCityDurability = 20;
constexpr std::int32_t kMaxCityStrength = 20;
// A siege counter of 7 or more always ends in surrender, which resets it; one roll adds 3 at most.
constexpr std::int32_t kMaxSiegeCounter = 9;
// The editor's turn is one byte; its last turn is picked from 0..50.
constexpr std::int32_t kMaxTurn = 255;
constexpr std::int32_t kMaxLastTurn = 50;
// Captures move the balance by 1 or 2 and back again: the balance stays near what the scenario
// gave it, which the editor does not set. The game holds it inside this range as it plays.
constexpr std::int32_t kMaxVictoryPoints = 1000;
// The player's points are capped at 50; the computer's grow by at most 20 a turn and are held
// inside this range as they grow.
constexpr std::int32_t kMaxReplacementPoints = 99999;
constexpr std::int32_t kMaxOutOfSupplyLoss = 20;
// Reals: the editor's 0.0..3.0 for the ratio; the air factor multiplies the defence.
constexpr double kMaxCounterOffensiveRatio = 3.0;
constexpr double kMaxAirSupportFactor = 10.0;

// Checks every value that the programs use as an array index against its array: the city count,
// the sides, the air status, the supply sources, terrain codes, the hexes of cities and of units
// that are or will be on the map, command links and counts, ranks, unit types and the length
// bytes of the short strings; and every number above against its range (those of every unit slot
// 1..140, of the cities in use and of city slot 0 when it has a name). The reason of a refusal
// names the first value out of range, its slot and the value ("ユニット12の所属(Superior)が範囲外
// です（200）"); a refused record is refused whole. Unit slot 0 is not looked at, nor the place and side of city slot 0 (no load uses them).
TRefusal CheckScenario(const TScenarioRecord& record);
// The same for the previous version's record (the fields it has).
TRefusal CheckScenario(const TPrevScenarioRecord& record);
// Whether CheckScenario accepts the record.
inline bool ValidateScenario(const TScenarioRecord& record) { return !CheckScenario(record).Refused(); }
inline bool ValidateScenario(const TPrevScenarioRecord& record) { return !CheckScenario(record).Refused(); }

// Reads the first 144,576 bytes of a scenario file or save into record (a longer file gives its
// first bytes, a shorter one is refused); the reason says why a file was refused. Nothing more
// is read, and the record is not checked.
TRefusal ReadScenarioFile(const std::filesystem::path& file, TScenarioRecord& record);
// The same for a file of the previous version: its first 132,800 bytes.
TRefusal ReadPrevScenarioFile(const std::filesystem::path& file, TPrevScenarioRecord& record);
