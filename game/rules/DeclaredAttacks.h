#pragma once
// Attacks that the loaded units had declared before the game was saved.

// Fights every attack declared against a hex of the computer side (a hex whose first unit is the
// computer's, or an empty hex with the computer's city), best odds first. Hexes at odds 0 are
// passed over; the order is fixed before the first battle. Each battle is a multi-round one
// (FullBattle) when its odds are below 3.0, as for an attack ordered on the map.
void ResolveDeclaredBattles();
