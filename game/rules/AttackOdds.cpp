/*
 * Weighs the attack declared on one hex against its defence by summing counted strengths, scaling
 * both sums by one leader factor and taking their quotient. Defenders are found by where they
 * stand, attackers by the target they hold.
 */
#include "game/rules/AttackOdds.h"

#include <algorithm>
#include <cstdint>

#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "platform/core/Round.h"

namespace {

// The largest combat modifier of the top-level units seen so far, starting from 0.
void Lead(const TUnitRecord& u, std::int32_t& best) {
  // Subordinates are ignored, and a negative modifier cannot pull the lead below 0.
  if (u.Superior == -1) best = std::max(best, u.CombatModifier);
}

}  // namespace

double AttackOdds(TPoint hex, int defendingSide) {
  std::int64_t defence = 0;
  std::int32_t defenceLead = 0;
  bool fortified = false;
  TUnitSlotList units;
  FindUnitsAt(hex.X, hex.Y, units);
  for (int k = 0; k < units.Count; ++k) {
    const TUnitRecord& u = Units[units.Items[k]];
    defence += CountedStrength(u);
    Lead(u, defenceLead);
    if (u.Fortified != 0) fortified = true;
  }
  if (const int city = FindCityAt(hex.X, hex.Y); city != -1) defence += Cities[city].Strength;

  std::int64_t attack = 0;
  std::int32_t attackLead = 0;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap == 0 || u.Side == defendingSide || u.TargetX != hex.X || u.TargetY != hex.Y) continue;
    attack += CountedStrength(u);
    Lead(u, attackLead);
  }

  // Leads of 3 against 1 give (3 - 1 + 10) / 10 = 1.2.
  const long double f =
      (static_cast<long double>(attackLead) - static_cast<long double>(defenceLead) + 10.0L) / 10.0L;
  const long double fort = fortified ? 1.2L : 1.0L;
  const std::int64_t a = plat::Round(static_cast<long double>(attack) * f);
  // Rounding before the fortification factor matters: 3 at 1.2 becomes 4, then 4.8 rounds to 5,
  // where 4.32 rounded once would give 4.
  const std::int64_t d = plat::Round(static_cast<long double>(plat::Round(static_cast<long double>(defence) * f)) * fort);
  if (d == 0) return a == 0 ? 0.0 : static_cast<double>(a);
  return static_cast<double>(static_cast<long double>(a) / static_cast<long double>(d));
}
