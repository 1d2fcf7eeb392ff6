#include "game/rules/Morale.h"

#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace {

// One unit's roll with the commander's morale; true when it rallied.
bool Rally(TUnitRecord& u, std::int32_t morale) {
  if (!(plat::Random(6) < morale)) return false;
  u.InOrder = 1;
  GameUi().ShowNotice(SJ("士気回復"), UnitLabel(u) + SJ("指揮下の軍勢の") + "\r" + SJ("士気が回復しました。"));
  return true;
}

}  // namespace

void RollMoraleRecovery(int unit) {
  TUnitRecord& u = Units[unit];
  if (!Rally(u, u.Morale)) return;
  if (u.Superior != -1) return;
  // A list entry naming slot 0 draws no roll.
  ForEachSubordinate(u, [&u](int s) { Rally(Units[s], u.Morale); }, IsRealUnitSlot);
}
