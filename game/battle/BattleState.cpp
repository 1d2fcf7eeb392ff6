/*
 * Defines the variables through which the totals, losses, reinforcement and drawing code pass
 * results to one another. The integers and arrays start at 0, so a battle's totals have to be
 * computed before its lists and sums mean anything.
 */
#include "game/battle/BattleState.h"

// Zeros until ComputeAttackerTotals first fills it with -1.
std::int32_t Attackers[MaxUnitSlot + 1];
std::int32_t AttackerCount;
std::int32_t IndependentAttackers[MaxUnitSlot + 1];
std::int32_t IndependentAttackerCount;
std::int32_t AttackerLeader;
std::int32_t AttackerSide;
std::int32_t AttackerStrength;
std::int32_t AttackerSteps;
std::uint8_t RiverCrossing;
std::int32_t FirstDefender;
std::int32_t Defenders[MaxUnitSlot + 1];
std::int32_t DefenderCount;
std::int32_t DefenderLeader;
std::int32_t DefenderStrength;
std::int32_t DefenderSteps;
std::int32_t BattleCity;

std::int32_t AttackerLoss, DefenderLoss;
std::uint8_t AttackerRetreated;
std::uint8_t CastleFell;

std::int32_t Candidates[MaxUnitSlot + 1];
std::int32_t CandidateCount;
std::int32_t ChosenCandidate;
std::int32_t ReinforcementChoice;

plat::TBitmap BattleMapBitmap;
plat::TBitmap BattleViewPicture;
plat::TBitmap AttackerPanelPicture;
plat::TBitmap DefenderPanelPicture;
