#pragma once
// What happens to a unit that takes its part of a round's loss: its share of the loss, the roll
// that may throw it into confusion, and its destruction.
#include <cstdint>
#include <string>
#include <vector>
#include "model/Records.h"

// A unit's proportional part of a side's loss: Round(steps / totalSteps x loss), 0 when that is
// not above 0, and 0 when the side has no steps at all.
std::int32_t LossShare(std::int32_t steps, std::int64_t totalSteps, std::int32_t loss);

// The attackers' shares of AttackerLoss, in the order of Attackers: each but the last its
// proportional part of AttackerSteps, the last the rest, never below 0.
std::vector<std::int32_t> AttackerShares();

// The confusion roll of a unit that took a loss in place: a die of at least the morale of its
// superior (its own when it has none) throws it into confusion (InOrder 0). True when it did.
bool RollConfusion(int unit);

// The message of a unit's share of the loss: «label»に«n»のダメージ.
std::string Damage(int unit, std::int32_t n);

// The unit takes n steps of loss: the message damage, the confusion roll when it stays in place
// and lost something (with the message «label»指揮下の軍勢が混乱しました when it is thrown into
// confusion), then SettleSteps.
void TakeLoss(int unit, std::int32_t n, const std::string& damage, bool inPlace);

// After a loss: a unit with steps left gets the strength of its steps; one without is destroyed.
void SettleSteps(int unit);
