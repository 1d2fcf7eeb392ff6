#pragma once
// Attacks that the loaded units had declared before the game was saved.

// Fights every attack that the human side's units declare against a hex of the computer side,
// best odds first (still to come).
void ResolveDeclaredBattles();
