/*
 * Decides who falls back from a battle hex and charges the losses. A route is two steps:
 * FindRetreatPath draws a free first hex and FindSecondRetreatStep a final one, both testing
 * candidates with OpenFor. The two attacker routines walk Attackers and shares by the same index,
 * halve the share of a unit with a route, then run FollowCommanders before the redraw.
 * DefenderShouldRetreat moves the defenders for a trial, compares supply and encirclement over the
 * map, and puts them back.
 */
#include "game/battle/Retreat.h"

#include <string>
#include <vector>

#include "game/battle/BattleLosses.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleTotals.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/ForceRatios.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Supply.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace {

// Step prices of cost row 8: a passable step costs 1 or 2, an impassable one 100; 20 lies between.
constexpr int kPriceLimit = 20;
// Where a retreat mark lies inside its hex's tile.
constexpr int kMarkInset = 5;

// The result may lie off the map; OpenFor tests that before anything else.
TPoint Neighbour(TPoint hex, int d) {
  TPoint n = hex;
  HexNeighbour(hex.X, hex.Y, d, n.X, n.Y);
  return n;
}

bool Same(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }

bool HoldsUnits(TPoint hex) { return FirstUnitAt(hex.X, hex.Y) != -1; }

// The price of the step in direction d into hex (the hex behind it lies on the map too).
int StepPrice(TPoint hex, int d) {
  // The path is a string of direction digits, here a single one: direction 3 gives "3".
  bool onRoad = false;
  const char path[2] = {static_cast<char>('0' + d), '\0'};
  return MoveCost(hex.X, hex.Y, ZocProbeRow, path, onRoad);
}

// A hex a retreating unit of the side may stand on: on the map, empty, entered by a passable step
// in direction d, outside the enemy's zone.
bool OpenFor(TPoint hex, int d, int side, TPoint occupied) {
  // The map test stands first so that the later lookups get hexes on the map. The default occupied
  // of {-1, -1} matches no such hex.
  return OnMapHex(hex.X, hex.Y) && !Same(hex, occupied) && !HoldsUnits(hex) && StepPrice(hex, d) <= kPriceLimit &&
         !InEnemyZone(hex, side);
}

TPoint UnitHex(int unit) { return TPoint{Units[unit].X, Units[unit].Y}; }

// Subordinates end where their commanders ended (written directly: their fortification stays).
void FollowCommanders() {
  // Runs after every attacker has been handled, when the commanders have their final hexes. A
  // subordinate without a route of its own moves too, although it took its full share.
  for (int i = 0; i < AttackerCount; ++i) {
    TUnitRecord& u = Units[Attackers[i]];
    if (u.Superior < 0 || u.Superior > MaxUnitSlot) continue;
    u.X = Units[u.Superior].X;
    u.Y = Units[u.Superior].Y;
  }
}

void RedrawAfterLosses(TPoint hex) {
  ClearSidePanels();
  GameUi().RedrawMap();
  RefreshBattleView(hex);
}

// Every attacker takes its share where it stands.
void TakeSharesInPlace(TPoint hex, const std::int32_t* shares) {
  for (int i = 0; i < AttackerCount; ++i) TakeLoss(Attackers[i], shares[i], Damage(Attackers[i], shares[i]), true);
  RedrawAfterLosses(hex);
}

// Counts hexes, not amounts: a supply value of 5 adds 1, just as a value of 1 does.
int SuppliedHexes() {
  int count = 0;
  for (const auto& column : SupplyGrid)
    for (std::int32_t v : column) count += v > 0 ? 1 : 0;
  return count;
}

std::int64_t EncirclementOverMap() {
  // Made anew in each call, so the second scoring of DefenderShouldRetreat sees the defenders at
  // their trial hex.
  const TUnitsAtSnapshot snapshot;  // nothing moves while the map is scored
  std::int64_t sum = 0;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) sum += EncirclementScore(x, y, ComputerSide);
  return sum;
}

}  // namespace

bool InEnemyZone(TPoint hex, int side) { return EnemyZoneProbe(hex.X, hex.Y, side, kPriceLimit); }

bool FindRetreatPath(TPoint H, int side, TPoint& R, TPoint& F, TPoint occupied) {
  RefreshBattleView(H);
  std::vector<TPoint> free;
  for (int d = 1; d <= 6; ++d) {
    const TPoint n = Neighbour(H, d);
    if (!OpenFor(n, d, side, occupied)) continue;
    free.push_back(n);
    int px, py;
    HexToPixel(n.X, n.Y, px, py);
    // Directions 1 to 6 use images 0 to 5 of the list.
    ImageList4.Draw(BattleMapBitmap, px + kMarkInset, py + kMarkInset, d - 1);
  }
  // Comes before the empty test, so the view is shown even when no hex is free.
  ShowBattleView(H.X, H.Y);
  if (free.empty()) return false;
  // Random(n) gives 0 to n - 1, a valid index once the list is known not to be empty. The second
  // step is looked for from this one hex; the other free hexes are not tried in its place.
  F = R = free[static_cast<std::size_t>(plat::Random(static_cast<int>(free.size())))];
  // A separate variable keeps R on the first hex when the second step fails.
  TPoint last;
  if (!FindSecondRetreatStep(H, F, side, last, occupied)) return false;
  R = last;
  return true;
}

bool FindSecondRetreatStep(TPoint H, TPoint F, int side, TPoint& R, TPoint occupied) {
  std::vector<TPoint> found;
  for (int d = 1; d <= 6; ++d) {
    const TPoint n = Neighbour(F, d);
    // Of the six neighbours of F, two also touch H and are refused by the distance. H itself has
    // distance 0 and passes that test; the unit still standing there keeps it out.
    if (OpenFor(n, d, side, occupied) && HexDistance(H, n) != 1) found.push_back(n);
  }
  if (found.empty()) return false;
  R = found[static_cast<std::size_t>(plat::Random(static_cast<int>(found.size())))];
  return true;
}

void RetreatAttackersAutomatic(TPoint hex, bool escalated, const std::int32_t* shares) {
  for (int i = 0; i < AttackerCount; ++i) {
    const int unit = Attackers[i];
    std::int32_t n = shares[i];
    TPoint R{}, F{};
    if (!escalated && FindRetreatPath(UnitHex(unit), Units[unit].Side, R, F, hex)) {
      // A subordinate follows its commander afterwards.
      if (Units[unit].Superior == -1) SetUnitPosition(unit, R.X, R.Y);
      AttackerRetreated = 1;
      // Whole division favours the unit: a share of 5 becomes 2, and a share of 1 becomes 0. The
      // message is built after it and so names the halved loss.
      n /= 2;
      TakeLoss(unit, n, UnitLabel(Units[unit]) + SJ("が後退し") + std::to_string(n) + SJ("のダメージ"), false);
    } else {
      TakeLoss(unit, n, Damage(unit, n), true);
    }
  }
  FollowCommanders();
  RedrawAfterLosses(hex);
}

void ResolveAttackerLossesInteractive(TPoint hex, bool escalated, const std::int32_t* shares) {
  if (escalated) {
    TakeSharesInPlace(hex, shares);
    return;
  }
  const bool asked = GameUi().AskConfirm(
      SJ("攻撃側後退判定"), std::to_string(AttackerLoss) + SJ("ステップの損害") + " " + SJ("後退しますか？"));
  // The broken test matters when the player said no; a yes goes straight on to the retreat.
  if (!asked && !AllUnitsBroken(AttackerCount, Attackers)) {
    TakeSharesInPlace(hex, shares);
    return;
  }
  for (int i = 0; i < AttackerCount; ++i) {
    const int unit = Attackers[i];
    std::int32_t n = shares[i];
    TPoint R{}, F{};
    if (FindRetreatPath(UnitHex(unit), Units[unit].Side, R, F, hex)) {
      // Subordinates are placed here as well, but FollowCommanders then puts them on their
      // commander's hex.
      SetUnitPosition(unit, R.X, R.Y);
      n /= 2;
      AttackerRetreated = 1;
      TakeLoss(unit, n, Damage(unit, n), false);
    } else {
      TakeLoss(unit, n, Damage(unit, n), true);
    }
  }
  FollowCommanders();
  RedrawAfterLosses(hex);
}

bool DefenderShouldRetreat(TPoint hex, TPoint R) {
  // A loss equal to the steps is not enough: 5 against 5 goes on to the comparison.
  if (DefenderLoss > DefenderSteps) return true;
  // Must precede the trial move, where a coordinate of -1 would turn into 255 in the byte fields.
  if (!OnMapHex(R.X, R.Y)) return false;
  ClearSupplyGrid();
  CalcSupply(1);
  const int supplyBefore = SuppliedHexes();
  const std::int64_t encircledBefore = EncirclementOverMap();

  TUnitSlotList units;
  FindUnitsAt(hex.X, hex.Y, units);
  std::vector<TUnitRecord> saved;
  for (int k = 0; k < units.Count; ++k) {
    TUnitRecord& u = Units[units.Items[k]];
    // The whole record is kept before its position changes, and the same index order restores it
    // below.
    saved.push_back(u);
    u.X = static_cast<std::uint8_t>(R.X);
    u.Y = static_cast<std::uint8_t>(R.Y);
  }
  ClearSupplyGrid();
  CalcSupply(1);
  const int supplyAfter = SuppliedHexes();
  ClearSupplyGrid();
  const std::int64_t encircledAfter = EncirclementOverMap();
  for (int k = 0; k < units.Count; ++k) Units[units.Items[k]] = saved[static_cast<std::size_t>(k)];

  // Supply going from 40 to 38 hexes and encirclement from 100 to 103 give -2 + 3 = 1, so the
  // defenders go. A sum of 0 keeps them in place.
  return (supplyAfter - supplyBefore) + (encircledAfter - encircledBefore) > 0;
}
