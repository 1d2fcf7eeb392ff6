/*
 * Keeps the rows of the unit window and applies the regrouping of corps made there. Open fills the
 * rows with unit slots and copies of their subordinate lists; BeginAttach followed by AttachTo
 * merges one row into another, and Detach splits a subordinate off into a new row. Both edits
 * change the shared Units records and the row copies together, so the two must stay in step. The
 * remaining functions supply the window's texts, decide what the player may see or choose, and end
 * a corps's actions.
 */
#include "game/rules/UnitWindowRules.h"

#include <algorithm>

#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "platform/core/Round.h"
#include "platform/core/Text.h"

namespace {

// The labels both views share: those of the unit panel (a confused unit's strength halved), with
// the action points as they stand.
TUnitStatusTexts InfoTexts(int unit) {
  TUnitStatusTexts s = UnitStatusTexts(unit);
  // UnitStatusTexts shows "0" for a unit that can no longer act; this puts the stored points back.
  if (IsUnitSlot(unit)) s.ActionPoints = std::to_string(Units[unit].ActionPoints);
  return s;
}

}  // namespace

TUnitRows::TUnitRows() { Open(0, nullptr); }

// Slots that are not unit slots are skipped without leaving a gap, and units beyond UnitWindowRows
// are dropped. Unused entries stay -1.
void TUnitRows::Open(int count, const std::int32_t* units) {
  Cancelled = false;
  RowCount = 0;
  std::fill(std::begin(RowUnits), std::end(RowUnits), -1);
  for (auto& row : RowSubordinates) std::fill(std::begin(row), std::end(row), -1);
  ReorgMode = false;
  for (int i = 0; i < count && RowCount < UnitWindowRows; ++i) {
    const int u = units[i];
    if (!IsUnitSlot(u)) continue;
    RowUnits[RowCount] = u;
    std::copy_n(Units[u].Subordinates, SubordinateSlots(Units[u]), RowSubordinates[RowCount]);
    ++RowCount;
  }
}

int TUnitRows::UnitOfRow(int r) const { return r >= 0 && r < RowCount ? RowUnits[r] : -1; }

int TUnitRows::SubordinateOfRow(int r, int index) const {
  if (r < 0 || r >= RowCount || index < 0 || index >= MaxSubordinates) return -1;
  const int s = RowSubordinates[r][index];
  return IsUnitSlot(s) ? s : -1;
}

int TUnitRows::RowOf(int unit) const {
  for (int r = 0; r < RowCount; ++r)
    if (RowUnits[r] == unit) return r;
  // An unlisted unit also gives 0, so the result alone does not prove that the unit is in row 0.
  return 0;
}

bool TUnitRows::BeginAttach(int r) {
  const int s = UnitOfRow(r);
  if (s == -1 || Units[s].CanMove == 0) return false;
  ReorgMode = true;
  // A row is remembered, not a unit. Detach only appends rows, so it does not disturb this
  // position.
  ReorgPos = r;
  return true;
}

bool TUnitRows::AttachTo(int k) {
  // The mode ends before any check, so a refused attachment has to be started again with
  // BeginAttach.
  ReorgMode = false;
  const int t = UnitOfRow(k), s = UnitOfRow(ReorgPos);
  if (t == -1 || s == -1) return false;
  TUnitRecord& T = Units[t];
  TUnitRecord& S = Units[s];
  // A commander may end with Leadership + 1 subordinates, and never more than its list holds.
  const int n = T.SubordinateCount;
  // With Leadership 3, a commander who has 3 subordinates may take a fourth (2 < 3), but one who
  // has 4 may not. The other two tests keep n a valid index for the writes below.
  if (!(n - 1 < T.Leadership) || n < 0 || n >= MaxSubordinates) {
    GameUi().ShowNotice(SJ("統率力エラー"), SJ("統率するユニットが多すぎます。"));
    return false;
  }
  // Equal ranks are refused, which also stops a row from being attached to itself.
  if (!(T.Rank > S.Rank)) {
    GameUi().ShowNotice(SJ("階級エラー"), SJ("階級差がありません。"));
    return false;
  }
  // This must precede the row shift: when k lies below ReorgPos, that row moves up and k no longer
  // names it.
  RowSubordinates[k][n] = s;
  S.Superior = t;
  // OwnPoints is left alone so that Detach can give the unit its own points back.
  S.ActionPoints = T.ActionPoints;
  S.TurnStartPoints = T.ActionPoints;
  T.Subordinates[n] = s;
  T.SubordinateCount = n + 1;
  // The attached row goes; the rows below move up with their copies.
  for (int r = ReorgPos; r + 1 < RowCount; ++r) {
    RowUnits[r] = RowUnits[r + 1];
    std::copy(std::begin(RowSubordinates[r + 1]), std::end(RowSubordinates[r + 1]), RowSubordinates[r]);
  }
  --RowCount;
  RowUnits[RowCount] = -1;
  std::fill(std::begin(RowSubordinates[RowCount]), std::end(RowSubordinates[RowCount]), -1);
  return true;
}

bool TUnitRows::Detach(int r) {
  const int m = UnitOfRow(r);
  if (m == -1 || SubIndex == -1) return false;
  const int s = SubordinateOfRow(r, SubIndex);
  // The detached unit needs a row of its own, so a full window refuses the detachment before
  // anything is changed.
  if (s == -1 || Units[s].CanMove == 0 || RowCount >= UnitWindowRows) return false;
  TUnitRecord& M = Units[m];
  TUnitRecord& S = Units[s];
  RowUnits[RowCount] = s;
  std::copy_n(S.Subordinates, SubordinateSlots(S), RowSubordinates[RowCount]);
  S.ActionPoints = S.OwnPoints;
  S.TurnStartPoints = S.OwnPoints;
  S.Superior = -1;
  ++RowCount;
  // The gap in the commander's list closes, in the unit and in the row's copy alike.
  const int count = SubordinateSlots(M);
  if (SubIndex < count) {
    // With subordinates 5, 8, 9 and SubIndex 1, the 9 moves down, the last place becomes -1 and
    // the count drops to 2.
    for (int j = SubIndex; j + 1 < count; ++j) {
      M.Subordinates[j] = M.Subordinates[j + 1];
      RowSubordinates[r][j] = RowSubordinates[r][j + 1];
    }
    M.Subordinates[count - 1] = -1;
    RowSubordinates[r][count - 1] = -1;
    M.SubordinateCount = count - 1;
  }
  return true;
}

int TUnitRows::ChosenUnit(int r) const {
  const int u = UnitOfRow(r);
  if (Cancelled || u == -1) return -1;
  // The player may look at the computer side's corps but not choose them.
  if (Units[u].Side == ComputerSide) return -1;
  if (Phase == phReorganization && Units[u].SubordinateCount > 0) {
    const bool commander = GameUi().AskChoice(SJ("再編成選択"), SJ("軍団武将か配下武将か選択して下さい。"),
                                              SJ("独立武将"), SJ("配下武将"));
    // Asking for a subordinate when none is marked, or when the marked place is empty, falls
    // through to the commander.
    if (!commander && SubIndex != -1) {
      const int s = SubordinateOfRow(r, SubIndex);
      if (s != -1) return s;
    }
  }
  return u;
}

std::string UnitRowText(int unit) {
  if (!IsUnitSlot(unit)) return {};
  return UnitLabel(Units[unit]);
}

// The computer's subordinates show only while one of the player's units on the map is within two
// hexes; other units' subordinates always show.
bool SubordinatesVisible(int unit) {
  if (!IsUnitSlot(unit)) return false;
  const TUnitRecord& u = Units[unit];
  if (u.Side != ComputerSide) return true;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& p = Units[i];
    if (p.OnMap != 0 && p.Side == PlayerSide && HexDistance({p.X, p.Y}, {u.X, u.Y}) <= 2) return true;
  }
  return false;
}

TUnitStatusTexts CommanderInfoTexts(int unit) {
  TUnitStatusTexts s = InfoTexts(unit);
  // The heading names the globally selected unit, which need not be the unit whose values are
  // shown.
  s.SelectMode = SelectedUnit > 0 && SelectedUnit <= MaxUnitSlot
                     ? Units[SelectedUnit].CommanderName.Str() + "\r" + SJ("ユニット選択中")
                     : SJ("ユニット未選択");
  return s;
}

TUnitStatusTexts SubordinateInfoTexts(int unit) {
  TUnitStatusTexts s = InfoTexts(unit);
  // The subordinate view halves for lack of supply instead.
  if (IsUnitSlot(unit)) {
    const TUnitRecord& u = Units[unit];
    // This replaces the strength from InfoTexts, so confusion has no effect here: strength 7 shows
    // 7 in supply and 4 out of it.
    s.Strength = std::to_string(u.Supplied != 0 ? u.Strength : plat::Round(static_cast<long double>(u.Strength) / 2));
  }
  return s;
}

bool EndCorpsActions() {
  if (Phase != phCorpsSelected) return false;
  // StopCorps needs the selected slot, so it has to run before SelectedUnit is reset.
  if (IsUnitSlot(SelectedUnit)) StopCorps(SelectedUnit);
  Phase = phMoveUnitSelect;
  SelectedUnit = -1;
  GameUi().RedrawMap();
  return true;
}
