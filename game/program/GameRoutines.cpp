/*
 * Fills the shared routine table through which the rules reach the battle, siege, supply and
 * computer-opponent functions.
 */
#include "game/program/GameRoutines.h"

#include "game/ai/ComputerPhase.h"
#include "game/battle/Battle.h"
#include "game/battle/FallenCommanders.h"
#include "game/rules/AttackOdds.h"
#include "game/rules/DeclaredAttacks.h"
#include "game/rules/Morale.h"
#include "game/rules/Sieges.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/Supply.h"
#include "game/rules/TurnSequence.h"

// StartRoutines returns a reference, so these assignments change the shared table itself. Running
// it again stores the same functions once more. The main program calls it before creating the
// first window.
void InstallGameRoutines() {
  TStartRoutines& r = StartRoutines();
  r.ResolveDeclaredBattles = ::ResolveDeclaredBattles;
  r.ApplySupplyAttrition = ::ApplySupplyAttrition;
  r.PlaceReinforcements = ::PlaceReinforcements;
  r.AllocateReplacementsAI = ::AllocateReplacementsAI;
  r.RollActionPoints = ::RollActionPoints;
  r.RunComputerPhase = ::RunComputerPhase;
  r.UpdateCityOwnership = ::UpdateCityOwnership;
  r.CheckSieges = ::CheckSieges;
  r.CheckVictory = ::CheckVictory;
  r.FightBattle = ::FightBattle;
  r.CheckCommanderKilled = ::CheckCommanderKilled;
  r.SurrenderCastle = ::SurrenderCastle;
  r.AttackOdds = ::AttackOdds;
  r.RollMoraleRecovery = ::RollMoraleRecovery;
}
