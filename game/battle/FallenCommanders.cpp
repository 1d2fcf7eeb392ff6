#include "game/battle/FallenCommanders.h"

#include <algorithm>
#include <string>

#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/Sieges.h"
#include "platform/core/Random.h"
#include "platform/core/Round.h"
#include "platform/core/Text.h"

namespace {

bool IsCity(int city) { return city >= 1 && city < NextCityIndex && city < CityStoreSize; }

// Removes every entry naming unit from the counted entries of the superior's list: the entries
// behind one move a place forward and the last counted place is emptied; the next place tested is
// the one after it, so an entry moved forward into the place just tested is kept.
void LeaveSuperior(TUnitRecord& superior, int unit) {
  const int count = SubordinateSlots(superior);
  int removed = 0;
  for (int i = 0; i < count; ++i) {
    if (superior.Subordinates[i] != unit) continue;
    std::copy(superior.Subordinates + i + 1, superior.Subordinates + count, superior.Subordinates + i);
    superior.Subordinates[count - 1] = -1;
    ++removed;
  }
  superior.SubordinateCount -= removed;
}

}  // namespace

void CheckCommanderKilled(int unit) {
  if (!IsUnitSlot(unit)) return;
  TUnitRecord& u = Units[unit];
  if (u.OnMap != 0) return;

  // Every counted entry is emptied, a slot or not.
  ForEachSubordinate(u, [](int s) { Units[s].Superior = -1; });
  std::fill_n(u.Subordinates, SubordinateSlots(u), -1);
  u.SubordinateCount = 0;
  if (u.Superior != -1 && IsUnitSlot(u.Superior)) LeaveSuperior(Units[u.Superior], unit);
  SetTarget(u, {-1, -1});

  const int die = plat::Random(6) + 1;
  if (die == 3) {
    // Either answer closes the box.
    GameUi().AskConfirm(SJ("討ち取りチェック"), u.CommanderName.Str() + SJ("は討ち取られました"));
    return;
  }
  u.ArrivalTurn = Turn + die;
  if (ComputerSide == 0 && u.Side == ComputerSide) u.ArrivalTurn = Turn + plat::Random(3) + 1;
  u.Superior = -1;
  u.Steps = static_cast<std::int32_t>(plat::Round(static_cast<long double>(u.MaxSteps) / 3));
  u.Strength = static_cast<std::int32_t>(plat::Round(static_cast<long double>(u.MaxStrength) / 3));
  u.ActionPoints = u.ActionPointsMax;
  const TPoint source = SupplySource[u.Side == 1 ? 1 : 0];
  u.X = static_cast<std::uint8_t>(source.X);
  u.Y = static_cast<std::uint8_t>(source.Y);
}

void CaptureCastle(int city) {
  if (!IsCity(city)) return;
  TCityRecord& c = Cities[city];
  RefreshBattleView(TPoint{c.X, c.Y});
  BattleUi().ShowBattleWindow();
  ShowBattleMessage(c.Name.Str() + SJ("は落城しました。"));
  CastleFell = 1;
  c.Morale = 0;
  c.Durability = c.MaxDurability;
  c.Strength = c.MaxStrength;
  // The other side's castle changes hands; the attackers' own stays theirs.
  if (c.Side != AttackerSide) ChangeCityOwner(city);
}

void SurrenderCastle(int city, int count, const std::int32_t* units) {
  if (!IsCity(city)) return;
  TCityRecord& c = Cities[city];
  RefreshBattleView(TPoint{c.X, c.Y});
  BattleUi().ShowBattleWindow();
  ShowBattleMessage(c.Name.Str() + SJ("は降伏しました。"));
  c.Morale = 0;
  c.Strength = c.MaxStrength;
  ChangeCityOwner(city);
  for (int i = 0; i < count && units; ++i) {
    const int unit = units[i];
    if (!IsUnitSlot(unit)) continue;
    DestroyUnit(unit);
  }
  GameUi().RedrawMap();
  GameUi().CloseBattleWindow();
}

void DestroyUnit(int unit) {
  Units[unit].OnMap = 0;
  ShowBattleMessage(UnitLabel(Units[unit]) + SJ("が全滅しました"));
  CheckCommanderKilled(unit);
}
