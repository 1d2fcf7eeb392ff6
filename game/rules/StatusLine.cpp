/*
 * Turns the shared game state into display text and changes almost none of it. StatusLineText
 * assembles one line from left to right out of the globals and the hovered hex, with helpers for
 * the phase and the move cost. UnitStatusTexts formats one unit record for the panel.
 * BuildCommanderList is the exception: it rewrites the shared CommanderList, whose entries
 * CommanderViewJump can then turn into scroll offsets.
 */
#include "game/rules/StatusLine.h"

#include <algorithm>

#include "game/rules/MapDrawing.h"
#include "game/rules/MapQueries.h"
#include "platform/core/Round.h"
#include "platform/core/Text.h"

namespace {

std::string Num(long long v) { return std::to_string(v); }

// The phase text without the faction word it begins with (six bytes; for the replenishment phase,
// which has none, the word 再編成).
std::string PhasePart(int phase) {
  if (phase < 0 || phase >= 30) return {};
  const std::string& name = PhaseNames[phase];
  return name.size() > 6 ? name.substr(6) : std::string();
}

bool NamesUnit(int unit) { return unit >= 1 && unit <= MaxUnitSlot; }

// ReachGrid is read as the points left on arrival, so the cost is the difference: 10 points with 7
// left shows 3(10→7). OnMapHex must come first, because the hover hex indexes both grids.
std::string MoveCostPart(TPoint hover) {
  if (!ShowMoveCost) return {};
  if (OnMapHex(hover.X, hover.Y) && NotReachable[hover.X][hover.Y] == 0 && NamesUnit(MovingUnit)) {
    const int a = Units[MovingUnit].ActionPoints, r = ReachGrid[hover.X][hover.Y];
    return SJ(" 移動可 移動力消費:") + Num(static_cast<long long>(a) - r) + "(" + Num(a) + SJ("→") + Num(r) + ")";
  }
  return SJ(" 移動不可 ");
}

}  // namespace

bool StatusLineText(TPoint hover, std::string& text) {
  if (Phase == phScenarioSelect) return false;
  std::string t;
  // Up to StartTurn the number shown is one higher than the stored one: with StartTurn 0, turns 0
  // and 1 both read 1.
  t += Num(Turn <= StartTurn ? static_cast<long long>(Turn) + 1 : Turn);
  t += SJ("ターン ");
  // The range test relies on the computer's phases being numbered consecutively from phEnemyMove
  // to phEnemyForcedMarch.
  const bool computersPhase = Phase >= phEnemyMove && Phase <= phEnemyForcedMarch;
  t += SideName(computersPhase ? ComputerSide : PlayerSide) + PhasePart(Phase);
  if (Phase == phReorganization && PlayerSide >= 0 && PlayerSide < 3)
    t += SJ(" 補充ポイント ") + Num(ReplacementPoints[PlayerSide]) + " ";
  t += SJ(" Tarn軍勝利得点 ");
  t += Num(VictoryPoints);
  t += (hover.X < 10 ? " X:0" : " X:") + Num(hover.X);
  t += " ";
  if (hover.Y < 0) t += " Y:00    ";
  else t += (hover.Y < 10 ? " Y:0" : " Y:") + Num(hover.Y) + "      ";
  t += MoveCostPart(hover);
  const int city = FindCityAt(hover.X, hover.Y);
  if (city != -1) {
    const TCityRecord& c = Cities[city];
    t += c.Name.Str() + SJ(" 耐久力") + Num(c.Durability) + SJ(" 強さ") + Num(c.Strength) + SJ(" 士気") + Num(c.Morale);
  }
  if (NamesUnit(SelectedUnit)) t += " " + Units[SelectedUnit].CommanderName.Str() + SJ("選択中 ");
  // The caller's text is replaced only here, so the early return in phase 0 leaves it untouched.
  text = std::move(t);
  return true;
}

TUnitStatusTexts UnitStatusTexts(int unit) {
  TUnitStatusTexts s;
  if (unit < 0 || unit >= UnitStoreSize) return s;
  const TUnitRecord& u = Units[unit];
  s.SelectMode = unit == SelectedUnit ? SJ("ユニット選択中") : SJ("ユニット未選択");
  s.ArmyName = u.ArmyName.Str();
  s.CommanderName = u.CommanderName.Str();
  // A confused unit with strength 5 shows 2 and one with 7 shows 4; the stored strength does not
  // change.
  s.Strength = Num(IsInOrder(u) ? u.Strength : plat::Round(static_cast<long double>(u.Strength) / 2));
  s.MaxStrength = Num(u.MaxStrength);
  s.Steps = Num(u.Steps);
  s.MaxSteps = Num(u.MaxSteps);
  s.ActionPoints = u.CanMove != 0 ? Num(u.ActionPoints) : "0";
  s.TurnStartPoints = Num(u.TurnStartPoints);
  s.ActionAllowance = Num(u.ActionAllowance);
  s.Morale = Num(u.Morale);
  s.CombatModifier = Num(u.CombatModifier);
  s.Leadership = Num(u.Leadership);
  s.Rank = u.Rank >= 0 && u.Rank < 3 ? RankNames[u.Rank] : std::string();
  s.MoveState = u.CanMove != 0 ? SJ("移動可能") : SJ("移動不可");
  s.SupplyState = u.Supplied != 0 ? SJ("補給中") : SJ("補給切れ");
  s.OrderState = IsInOrder(u) ? SJ("通常状態") : SJ("混乱状態");
  s.FortifyState = u.Fortified != 0 ? SJ("完了") : SJ("未了");
  s.ReinforceRange = Num(u.ReinforceRange);
  return s;
}

std::vector<std::string> BuildCommanderList() {
  std::vector<std::string> rows;
  CommanderListCount = 0;
  for (int slot = 0; slot <= MaxUnitSlot; ++slot) {
    const TUnitRecord& u = Units[slot];
    if (u.OnMap == 0 || u.Superior != -1) continue;
    // List entry and row text are added together, so row n of the result belongs to
    // CommanderList[n].
    CommanderList[CommanderListCount++] = slot;
    rows.push_back(UnitLabel(u));
  }
  return rows;
}

TViewJump CommanderViewJump(int unit) {
  TViewJump j;
  if (unit < 0 || unit >= UnitStoreSize) return j;
  const int x = Units[unit].X - 4, y = Units[unit].Y - 4;
  // A unit at column 2 gives x = -2, which the clamp turns into offset 0. The frame below has a
  // lower bound only.
  j.ScrollX = std::clamp(x * TileSize, 0, MapScrollLimit);
  j.ScrollY = std::clamp(y * HexRowHeight, 0, MapScrollLimit);
  j.Frame = {std::max(x * MinimapCell, 0), std::max(y * MinimapCell, 0)};
  return j;
}
