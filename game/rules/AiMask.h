#pragma once
// The computer opponent's direction reasoning over a scratch mask of hexes.

// The direction two steps clockwise: 1→3, 2→4, 3→5, 4→6, 5→1, 6→2 (for 1..6).
int TurnDirectionTwice(int d);
