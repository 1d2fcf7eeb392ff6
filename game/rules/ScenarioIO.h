#pragma once
// The scenario record and the live state: a save gathers the state into ScenarioBuffer, a new
// game or a load spreads ScenarioBuffer over it.
#include "game/rules/Header.h"

// Copies the live state into the fields of ScenarioBuffer that the game writes; every other byte
// of the buffer (the fields the game only reads, reserved bytes, string tails) stays as it is.
void PackScenario();

// Copies ScenarioBuffer into the live state, loads the scenario's pictures, rebuilds the unit
// icons in ImageList1 and refills the commander list. A picture name is decoded once however
// many unit slots give it. Refuses (false, nothing changed: neither the live state, the pictures
// nor ScenarioBuffer) a record that CheckScenario rejects or one naming a picture that cannot be
// loaded; why then receives the reason (for a picture: its name and why it failed).
bool UnpackScenario(TRefusal* why = nullptr);
