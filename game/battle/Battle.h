#pragma once
// The battle for a hex.
#include "model/Records.h"

// Fights the battle for the hex in the battle window, round by round: every unit on the map whose
// target is the hex attacks, every living unit on it defends with its castle. The totals of each
// round, two dice and the combat results table give both sides' losses, which are shared out over
// their units; the attackers and then the defenders may fall back, a castle may fall, and the
// battle ends (the attackers advancing into ground the defenders left) or goes on, reinforcements
// joining a multi-round battle (FullBattle) after each round. Every message waits for the
// player's click; the game is busy throughout. The attackers' targets are cleared at the end; the
// window stays open for the caller to close. A hex off the map, (-1, -1) among them, changes
// nothing; so does a hex that nobody attacks any more.
void FightBattle(TPoint hex);
