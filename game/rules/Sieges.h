#pragma once
// Sieges of castles.

// The side's besieged castles are tested for surrender (still to come).
void CheckSieges(int side);
