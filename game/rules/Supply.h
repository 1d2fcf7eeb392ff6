#pragma once
// Supply lines and attrition.
#include "game/rules/Header.h"

// Every hex of SupplyGrid := -1.
void ClearSupplyGrid();
// Recomputes SupplyGrid for the side: trunk, extensions and cities (still to come).
void CalcSupply(int side);
// The trunk part of CalcSupply only, for the computer opponent (still to come).
void CalcSupplyTrunk(int side);

// The side's units out of supply lose steps (supply rules to come).
void ApplySupplyAttrition(int side);
