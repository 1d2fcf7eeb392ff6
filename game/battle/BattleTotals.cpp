/*
 * Gathers both sides of a battle from the unit records, stores their lists and sums in the battle
 * state and writes them to the window's labels and pictures. The attackers' totals report the
 * river crossing through across, while the defenders' totals read RiverCrossing, so the attackers
 * come first in a round. Each side sums strength and steps in 64 bits, scales only the strength
 * and then narrows the result. StrengthBracket and AllUnitsBroken work on the values passed to
 * them and change nothing.
 */
#include "game/battle/BattleTotals.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/rules/AttackOdds.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "platform/core/Round.h"

namespace {

constexpr long double kFortified = 1.2L;
constexpr long double kRiverCrossed = 1.5L;

// A factor in its shortest decimal form: "1", "1.5", "1.2".
std::string FactorText(long double factor) {
  char text[32];
  // The cast to double matters: the shortest form of 1.2 as a double is "1.2", while the long
  // double could need more digits. to_chars writes no terminating zero, hence the end pointer.
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(factor)).ptr;
  return std::string(text, end);
}

// The scenario's air support backs a side: side 0 when AirStatus is 3, side 1 when it is 2.
long double AirFactorFor(int side) {
  if ((side == 0 && AirStatus == 3) || (side == 1 && AirStatus == 2)) return AirSupportFactor;
  return 1.0L;
}

std::int32_t Scaled(std::int64_t value, long double factor) {
  return static_cast<std::int32_t>(plat::Round(static_cast<long double>(value) * factor));
}

bool IsAttacking(const TUnitRecord& u, TPoint hex) {
  return u.OnMap != 0 && u.TargetX == hex.X && u.TargetY == hex.Y;
}

}  // namespace

void ComputeAttackerTotals(TPoint hex, bool drawArrows, std::uint8_t& across) {
  across = 1;
  AttackerStrength = AttackerSteps = AttackerCount = IndependentAttackerCount = 0;
  long double fortification = 1.0L;
  // Has to precede the loop below, because composing the map would paint over arrows already drawn
  // into BattleMapBitmap.
  RenderBattleMap(hex.X, hex.Y);
  std::fill(std::begin(Attackers), std::end(Attackers), -1);
  std::fill(std::begin(IndependentAttackers), std::end(IndependentAttackers), -1);
  AttackerLeader = 0;

  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (!IsAttacking(u, hex) || u.Superior != -1) continue;
    IndependentAttackers[IndependentAttackerCount++] = i;
    AttackerLeader = std::max(AttackerLeader, u.CombatModifier);
  }

  std::int64_t strength = 0, steps = 0;
  int arrowX, arrowY;
  HexToPixel(hex.X, hex.Y, arrowX, arrowY);
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (!IsAttacking(u, hex)) continue;
    // One fortified attacker is enough to scale the whole side's strength.
    if (u.Fortified != 0) fortification = kFortified;
    AttackerSide = u.Side;
    Attackers[AttackerCount++] = i;
    strength += CountedStrength(u);
    steps += u.Steps;
    // Side 0's icons start at the panel's second place, side 1's at its first.
    if (u.Side == 0) DrawUnitIcon(AttackerCount, i, true);
    else DrawUnitIcon(AttackerCount - 1, i, false);
    // Leaves before the river test too, so across keeps its starting value of 1 when no arrows are
    // drawn.
    if (!drawArrows) continue;
    for (int d = 1; d <= 6; ++d) {
      int nx = u.X, ny = u.Y;
      HexNeighbour(u.X, u.Y, d, nx, ny);
      // Only the direction that leads into the battle hex passes; an attacker farther away matches
      // none and has no say in across.
      if (nx != hex.X || ny != hex.Y) continue;
      std::int32_t dx = 0, dy = 0;
      ArrowOffset(d, dx, dy);
      ImageList2.Draw(BattleMapBitmap, arrowX + dx, arrowY + dy, d - 1);
      // The river is looked up on the attacker's own hex, at the edge facing the battle hex. A
      // single adjacent attacker without one clears across for the whole side.
      if (!OnMapHex(u.X, u.Y) || HexMap[u.X][u.Y].River[d - 1] != 1) across = 0;
    }
  }
  if (AttackerCount > 0) BattleUi().SetBattleLabel(TBattleLabel::Label2, SideName(AttackerSide));
  // Copies the finished map into the view, so it must follow the arrows.
  ShowBattleView(hex.X, hex.Y);

  const long double air = AttackerCount > 0 ? AirFactorFor(Units[Attackers[0]].Side) : 1.0L;
  // Rounded after each factor, not once at the end: 33 with an air factor of 1 and a fortified
  // unit gives 39.6, stored as 40.
  AttackerStrength = Scaled(Scaled(strength, air), fortification);
  AttackerSteps = static_cast<std::int32_t>(steps);
  BattleUi().SetBattleLabel(TBattleLabel::Label5, std::to_string(AttackerStrength));
  BattleUi().SetBattleLabel(TBattleLabel::Label6, std::to_string(AttackerSteps));
  BattleUi().SetBattleLabel(TBattleLabel::Label15, "");
  BattleUi().SetBattleLabel(TBattleLabel::Label16, FactorText(air));
}

void ComputeDefenderTotals(TPoint hex) {
  long double fortification = 1.0L;
  DefenderStrength = DefenderSteps = DefenderCount = 0;
  TUnitSlotList units;
  FindUnitsAt(hex.X, hex.Y, units);
  FirstDefender = units.Count > 0 ? units.Items[0] : -1;
  std::copy(units.Items, units.Items + units.Count, Defenders);
  DefenderCount = units.Count;

  BattleCity = FindCityAt(hex.X, hex.Y);
  const int terrain = OnMapHex(hex.X, hex.Y) ? HexMap[hex.X][hex.Y].Terrain : -1;
  // Terrain outside the table, or a hex off the map, gives no bonus.
  const std::int32_t bonus = terrain >= 0 && terrain < 21 ? TerrainTable[terrain].DefenceBonus : 0;
  const long double terrainFactor =
      BattleCity == -1 ? (100.0L + static_cast<long double>(bonus)) / 100.0L : 1.0L;

  DefenderLeader = 0;
  std::int64_t strength = 0, steps = 0;
  for (int i = 0; i < DefenderCount; ++i) {
    const TUnitRecord& u = Units[Defenders[i]];
    if (u.Superior == -1) DefenderLeader = std::max(DefenderLeader, u.CombatModifier);
    // Counted in full even for a confused defender, unlike the attackers' CountedStrength.
    strength += u.Strength;
    steps += u.Steps;
    if (u.Fortified != 0) fortification = kFortified;
    // The flag is set for side 1 and clear for side 0, which makes DrawUnitIcon pick the defender
    // panel for both.
    DrawUnitIcon(i, Defenders[i], u.Side == 1);
  }

  const long double river = RiverCrossing != 0 ? kRiverCrossed : 1.0L;
  BattleUi().SetBattleLabel(TBattleLabel::Label22, FactorText(river));
  const long double air = FirstDefender != -1 ? AirFactorFor(Units[FirstDefender].Side) : 1.0L;
  // The excesses are added, not multiplied: in the field with bonus 30, no air support and a
  // river, 1.3 + 1 + 1.5 - 2 is 1.8, so 100 becomes 180, and 216 when fortified.
  DefenderStrength = Scaled(Scaled(strength, terrainFactor + air + river - 2.0L), fortification);
  DefenderSteps = static_cast<std::int32_t>(steps);
  if (BattleCity != -1) {
    // Added after the scaling, so neither the river nor fortification enlarges the castle's own
    // values.
    DefenderSteps += Cities[BattleCity].Durability;
    DefenderStrength += Cities[BattleCity].Strength;
  }

  // A hex without units shows its castle's owner; an empty field, nobody.
  std::string side;
  if (FirstDefender != -1) side = SideName(Units[FirstDefender].Side);
  else if (BattleCity != -1) side = SideName(Cities[BattleCity].Side);
  BattleUi().SetBattleLabel(TBattleLabel::Label8, side);
  BattleUi().SetBattleLabel(TBattleLabel::Label11, std::to_string(DefenderStrength));
  BattleUi().SetBattleLabel(TBattleLabel::Label12, std::to_string(DefenderSteps));
  // Shown in a city battle as well, although the terrain factor is 1 there.
  BattleUi().SetBattleLabel(TBattleLabel::Label19, std::to_string(bonus));
  BattleUi().SetBattleLabel(TBattleLabel::Label20, FactorText(air));
}

int StrengthBracket(std::int32_t value) {
  // The highest strength of brackets 0 .. 12; above 80 is bracket 13.
  static constexpr std::int32_t kUpTo[13] = {1, 2, 4, 6, 10, 15, 20, 30, 40, 50, 60, 70, 80};
  // Finds the first limit not below the value: 5 stops at 6, which is bracket 3, and 81 passes
  // every limit and yields 13.
  return static_cast<int>(std::lower_bound(std::begin(kUpTo), std::end(kUpTo), value) - std::begin(kUpTo));
}

bool AllUnitsBroken(int count, const std::int32_t* units) {
  for (int i = 0; i < count; ++i) {
    const TUnitRecord& u = Units[units[i]];
    if (IsInOrder(u)) return false;
    // Doubling the steps avoids halving an odd maximum: of 9 steps, 4 left counts as broken and 5
    // does not. The 64-bit product cannot overflow.
    if (2 * static_cast<std::int64_t>(u.Steps) > u.MaxSteps) return false;
  }
  return true;
}
