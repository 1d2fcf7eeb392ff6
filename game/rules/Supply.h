#pragma once
// Supply lines and attrition.
#include "game/Header.h"

void ClearSupplyGrid();
