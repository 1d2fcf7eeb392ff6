#pragma once
// Reinforcements joining a multi-round battle at the end of a round: one corps for each side, the
// computer's chosen by the odds it gives, the player's from the list in the battle window.
#include <functional>
#include "model/Records.h"

// Calls visit for every top-level unit of the side (slot order) that may join the battle for the
// hex: for the attacking side (AttackerSide; nobody when no attacker is left) a unit without a
// target that has all its turn's points, stands within 3 hexes and can reach the first attacker's
// hex; for the defending side a unit off the hex within its ReinforceRange that can reach the hex.
// The computer's ranges are plain floods, the player's follow the ports too. Each unit visited has
// its ArrivalPoints set to the points its range leaves at that hex (0 when only a port reaches
// it). The movement grids are reset before the first range and after each.
void ForEachReinforcementCandidate(TPoint hex, int side, const std::function<void(int unit)>& visit);

// The unit joins the battle for the hex with its corps, as an attacker (onto the first attacker's
// hex, the hex its target) when it is of AttackerSide, else as a defender (onto the hex), and
// keeps the points its range left there.
void JoinBattle(int unit, TPoint hex);

// The reinforcement step of a round: the computer's side takes the candidate that raises the
// odds the most above baseOdds (the player's attack odds on the hex, taken before), the lowest slot
// among equals; then the player chooses one or refuses in the battle window.
void ReinforceBattle(TPoint hex, double baseOdds);
