#pragma once
// One reset of the whole game state between tests.

namespace testsupport {

// Puts every variable of the game's state back to its zero-filled process-start value, the
// game's own turn-start routines back in place, no window and no music player installed, and the
// random generator unscripted.
void ResetGameState();

}  // namespace testsupport
