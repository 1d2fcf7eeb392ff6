#pragma once
// The computer opponent's phase.

// Plays the computer side's whole phase: its moves and attacks (still to come).
void RunComputerPhase();
