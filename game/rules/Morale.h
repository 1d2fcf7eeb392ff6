#pragma once
// Rallying a corps.

// The unit rallies with chance Morale/6 (InOrder := 1, with the notice "士気回復"); after a
// success, a top-level unit's subordinates rally in turn, each with the commander's chance and a
// notice of its own. The roll is made whether or not the unit was confused.
void RollMoraleRecovery(int unit);
