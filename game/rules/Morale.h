#pragma once
// Rallying a corps.

// Morale roll for a commander and then for each of its subordinates, each success announced
// (still to come).
void RollMoraleRecovery(int unit);
