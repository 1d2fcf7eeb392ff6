#pragma once
// One reset of the whole game state between tests.

namespace testsupport {

// Puts every global of the game back as the process starts it, before the main window's start-up:
// the state of Header zero-filled (with its initialised values: AirSupportFactor 1.0, the four
// side names), every picture, work picture, image list and string list empty, no animation and
// no busy command, the game's own turn-start and order routines, no window and no music player installed,
// and the random generator unscripted and seeded as at process start. The map drawing keeps no
// dirty area across it: MapBitmap is a new picture.
void ResetGameState();

}  // namespace testsupport
