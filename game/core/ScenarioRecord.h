#pragma once
// The scenario file: one raw block holding the whole scenario (and a save game), shared by the
// game and the editor.
#include <cstddef>
#include <cstdint>
#include "game/core/Records.h"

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
