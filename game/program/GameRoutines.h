#pragma once
// The program's wiring: the routine table of the rules filled with the game's own routines, from
// the rules, the battle and the computer opponent. The program does it at start-up, the tests'
// reset of the game state does it too.

void InstallGameRoutines();
