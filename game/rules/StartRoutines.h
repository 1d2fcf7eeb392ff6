#pragma once
// The table through which a rule starts a routine of a layer above it (the battle, the
// computer's phase) or one that tests follow. It is held here, at the bottom of the rules, and
// starts empty: the program fills it at start-up with the game's own routines, and a test fills
// it with those or with its own.
#include <cstdint>
#include <functional>
#include "model/Records.h"

// The rules that the turn start of a new game or a load and the phase end call, the battle and
// fallen-commander routines that the supply, siege and declared-attack rules call, and the odds
// and morale rules that the orders of the map clicks call, in one place so that tests can follow
// the order of the calls.
struct TStartRoutines {
  std::function<void()> ResolveDeclaredBattles;
  std::function<void(int side)> ApplySupplyAttrition;
  std::function<void(int side)> PlaceReinforcements;
  std::function<void()> AllocateReplacementsAI;
  std::function<void(int side)> RollActionPoints;
  std::function<void()> RunComputerPhase;
  std::function<void()> UpdateCityOwnership;
  std::function<void(int side)> CheckSieges;
  std::function<void()> CheckVictory;
  std::function<void(TPoint hex)> FightBattle;
  std::function<void(int unit)> CheckCommanderKilled;
  std::function<void(int city, int count, const std::int32_t* units)> SurrenderCastle;
  std::function<double(TPoint hex, int defendingSide)> AttackOdds;
  std::function<void(int unit)> RollMoraleRecovery;
};
TStartRoutines& StartRoutines();
