#pragma once
// The state of the battle being fought, kept with the battle window: the two sides gathered at
// the battle hex with their totals, the round's losses, the reinforcement choice, and the
// pictures the battle draws and the window shows. It lives for the whole process; each battle
// writes it anew.
#include <cstdint>
#include "model/Records.h"
#include "platform/core/Bitmap.h"

// The sides of the battle (the totals write them, the procedure reads and changes them).
extern std::int32_t Attackers[MaxUnitSlot + 1];             // attacking unit slots in slot order, the rest -1
extern std::int32_t AttackerCount;
extern std::int32_t IndependentAttackers[MaxUnitSlot + 1];  // the attackers without a superior, the rest -1
extern std::int32_t IndependentAttackerCount;
extern std::int32_t AttackerLeader;    // best CombatModifier of the independent attackers, at least 0
extern std::int32_t AttackerSide;      // keeps its value when no attacker is left
extern std::int32_t AttackerStrength;
extern std::int32_t AttackerSteps;
extern std::uint8_t RiverCrossing;     // every adjacent attacker attacks across a river
extern std::int32_t FirstDefender;     // the first unit on the battle hex, -1 for none
extern std::int32_t Defenders[MaxUnitSlot + 1];  // entries 0 .. DefenderCount-1 count
extern std::int32_t DefenderCount;
extern std::int32_t DefenderLeader;
extern std::int32_t DefenderStrength;  // the castle's strength included
extern std::int32_t DefenderSteps;     // the castle's durability included
extern std::int32_t BattleCity;        // the city on the battle hex, -1 for a field battle

// The round's losses and how it went.
extern std::int32_t AttackerLoss, DefenderLoss;
extern std::uint8_t AttackerRetreated;  // an attacker fell back this round
extern std::uint8_t CastleFell;         // the castle fell in this battle

// The reinforcement choice: row i of the list offered shows unit Candidates[i].
extern std::int32_t Candidates[MaxUnitSlot + 1];
extern std::int32_t CandidateCount;
extern std::int32_t ChosenCandidate;
extern std::int32_t ReinforcementChoice;  // 0 waiting, 1 a unit chosen, 2 refused

// The battle's pictures. BattleMapBitmap is the battle's own picture of the map (2000 x 2000,
// hexes at their map positions, black where nothing was drawn), so that the main map's picture
// never receives battle pixels; the local view is copied from it into BattleViewPicture. The
// side panels show the attackers' and the defenders' icons. The drawing routines make each
// picture at its size when it is empty (BattleView.h).
extern plat::TBitmap BattleMapBitmap;
extern plat::TBitmap BattleViewPicture;     // Image1 of the window, 300 x 360
extern plat::TBitmap AttackerPanelPicture;  // Image4, 161 x 361
extern plat::TBitmap DefenderPanelPicture;  // Image5, 161 x 377
