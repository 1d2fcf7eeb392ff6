/*
 * Divides the attackers' loss among them and applies a loss to a single unit. AttackerShares
 * builds on LossShare and reads Attackers, AttackerSteps and AttackerLoss, so the round's totals
 * and loss must be set first. TakeLoss subtracts, reports, may roll for confusion and ends in
 * SettleSteps.
 */
#include "game/battle/BattleLosses.h"

#include <algorithm>

#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/battle/FallenCommanders.h"
#include "game/rules/Header.h"
#include "platform/core/Random.h"
#include "platform/core/Round.h"
#include "platform/core/Text.h"

std::int32_t LossShare(std::int32_t steps, std::int64_t totalSteps, std::int32_t loss) {
  if (totalSteps == 0) return 0;
  const std::int64_t share = plat::Round(static_cast<long double>(steps) / static_cast<long double>(totalSteps) *
                                         static_cast<long double>(loss));
  return share > 0 ? static_cast<std::int32_t>(share) : 0;
}

std::vector<std::int32_t> AttackerShares() {
  const int count = std::max<std::int32_t>(AttackerCount, 0);
  std::vector<std::int32_t> shares(static_cast<std::size_t>(count), 0);
  std::int64_t sum = 0;
  for (int i = 0; i + 1 < count; ++i) {
    shares[i] = LossShare(Units[Attackers[i]].Steps, AttackerSteps, AttackerLoss);
    sum += shares[i];
  }
  if (count > 0) {
    // The last attacker absorbs the rounding: three units of 10 steps with a loss of 10 get 3, 3
    // and 4. Parts rounded up can exceed the loss, as with five equal units and a loss of 3, where
    // the rest is -1 and becomes 0.
    const std::int64_t rest = AttackerLoss - sum;
    shares[count - 1] = rest > 0 ? static_cast<std::int32_t>(rest) : 0;
  }
  return shares;
}

bool RollConfusion(int unit) {
  TUnitRecord& u = Units[unit];
  const bool commanded = u.Superior >= 0 && u.Superior <= MaxUnitSlot;
  const std::int32_t rating = commanded ? Units[u.Superior].Morale : u.Morale;
  // With a rating of 4, rolls of 1 to 3 hold and 4 to 6 confuse.
  if (plat::Random(6) + 1 < rating) return false;
  u.InOrder = 0;
  return true;
}

std::string Damage(int unit, std::int32_t n) {
  return UnitLabel(Units[unit]) + SJ("に") + std::to_string(n) + SJ("のダメージ");
}

void TakeLoss(int unit, std::int32_t n, const std::string& damage, bool inPlace) {
  Units[unit].Steps -= n;
  ShowBattleMessage(damage);
  if (inPlace && n > 0 && RollConfusion(unit))
    ShowBattleMessage(UnitLabel(Units[unit]) + SJ("指揮下の軍勢が混乱しました"));
  // Comes last because it may destroy the unit, whose label the messages above still read.
  SettleSteps(unit);
}

void SettleSteps(int unit) {
  if (Units[unit].Steps > 0) RecomputeStrength(Units[unit]);
  else DestroyUnit(unit);
}
