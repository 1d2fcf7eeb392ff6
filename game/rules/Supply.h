#pragma once
// Supply lines and attrition.
#include "game/rules/Header.h"

void ClearSupplyGrid();

// The side's units out of supply lose steps (supply rules to come).
void ApplySupplyAttrition(int side);
