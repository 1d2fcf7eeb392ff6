#pragma once
// The human player's mouse on the map: a left click acts on the clicked hex by the phase
// (replenishing a unit, choosing a corps and carrying out the order its unit window left in
// Phase, choosing and confirming or undoing a move, choosing an attacker and its target); the
// right button steps back out of a move, its confirmation or the attack and otherwise opens the
// map's popup menu. Both do nothing while the game is busy (a move, a battle, the computer's
// phase, the ending).

// The press of a mouse button on the map view at view pixel (x, y): MouseHex := the hex under
// it; for the right button, the right-button action of the phase.
void MapMouseDown(bool rightButton, int x, int y);
// The left click that follows the press: the action of the phase on MouseHex.
void MapClick();
