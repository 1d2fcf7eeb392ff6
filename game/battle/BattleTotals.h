#pragma once
// The two sides of the battle at a hex: who attacks and who defends, their strength and steps
// with the terrain, river, air-support and fortification factors, shown in the battle window's
// side panels; and the two judgements the rounds make on them.
#include <cstdint>
#include "model/Records.h"

// Every unit on the map whose target is the hex attacks (Attackers, in slot order; those without
// a superior also in IndependentAttackers). Draws the local map around the hex, the attackers'
// icons in the left panel and, with drawArrows, an attack arrow into the hex from each adjacent
// attacker. across is set when every adjacent attacker attacks across a river (always without
// arrows). Confused attackers count half; air support and a fortified attacker scale the total.
// With no attacker the totals are 0 and AttackerSide keeps its value.
void ComputeAttackerTotals(TPoint hex, bool drawArrows, std::uint8_t& across);

// Every living unit on the hex defends (Defenders, in slot order), with the castle when a city
// stands there (BattleCity). The terrain (of a field battle), a river crossing (RiverCrossing, as
// the attackers' totals of the round set it) and air support add their excess over 1; a fortified
// defender scales the total by 1.2; the castle's strength and durability are added last. Draws the
// defenders' icons in the right panel.
void ComputeDefenderTotals(TPoint hex);

// The column of the combat results table for a strength: 0 (1 or less) .. 13 (81 or more).
int StrengthBracket(std::int32_t value);

// True when every one of the first count units is confused (InOrder other than 1) and down to half its
// steps or fewer: the force has broken. An empty list has broken.
bool AllUnitsBroken(int count, const std::int32_t* units);
