/*
 * Answers which units and cities stand on a hex, and moves units between hexes. Lookups scan Units
 * live, except that FindUnitsAt and FirstUnitAt read a packed table while a TUnitsAtSnapshot is
 * open. That table is filled once, when the outermost snapshot opens, so a position changed
 * afterwards does not show in it until a new one is taken.
 */
#include "game/rules/MapQueries.h"
#include "game/rules/UnitsAtCheck.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Fills list with the slots 0..140 on the map at (X, Y) that pass keep, in slot order.
template <class Keep>
void CollectUnitsAt(int X, int Y, TUnitSlotList& list, Keep keep) {
  list.Count = 0;
  // Entries past Count stay -1; the snapshot check compares whole arrays, so both ways of filling
  // must pad alike.
  for (auto& item : list.Items) item = -1;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap != 0 && u.X == X && u.Y == Y && keep(u)) list.Items[list.Count++] = i;
  }
}

// The table of the open snapshots: the slots of each hex of the map in slot order, packed hex by
// hex (hex h holds slots[start[h] .. start[h + 1] - 1]).
int SnapshotDepth = 0;
std::int16_t SnapshotStart[MapSize * MapSize + 1];
std::int16_t SnapshotSlots[MaxUnitSlot + 1];

int SnapshotHex(int X, int Y) { return X * MapSize + Y; }

void TakeSnapshot() {
  std::int16_t count[MapSize * MapSize] = {};
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap != 0 && OnMapHex(u.X, u.Y)) ++count[SnapshotHex(u.X, u.Y)];
  }
  SnapshotStart[0] = 0;
  // Running totals turn counts into ranges: with 10 units on earlier hexes and slots 3 and 7 here,
  // start[h] is 10 and start[h + 1] is 12.
  for (int h = 0; h < MapSize * MapSize; ++h) SnapshotStart[h + 1] = static_cast<std::int16_t>(SnapshotStart[h] + count[h]);
  std::int16_t fill[MapSize * MapSize];
  std::copy(SnapshotStart, SnapshotStart + MapSize * MapSize, fill);
  // Going through the slots upwards again keeps each hex's run in slot order, as the live scan
  // gives it: 3 lands at index 10, 7 at 11.
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap != 0 && OnMapHex(u.X, u.Y)) SnapshotSlots[fill[SnapshotHex(u.X, u.Y)]++] = static_cast<std::int16_t>(i);
  }
}

void SnapshotUnitsAt(int X, int Y, TUnitSlotList& list) {
  const int h = SnapshotHex(X, Y);
  list.Count = SnapshotStart[h + 1] - SnapshotStart[h];
  for (int k = 0; k < list.Count; ++k) list.Items[k] = SnapshotSlots[SnapshotStart[h] + k];
  std::fill(list.Items + list.Count, std::end(list.Items), -1);
}

}  // namespace

bool UnitsAtSnapshotCheck = false;
long UnitsAtSnapshotMismatches = 0;

TUnitsAtSnapshot::TUnitsAtSnapshot() {
  if (SnapshotDepth++ == 0) TakeSnapshot();
}

TUnitsAtSnapshot::~TUnitsAtSnapshot() { --SnapshotDepth; }

void PixelToHex(int& column, int& row, int px, int py) {
  PixelToHexScrolled(ScrollX, ScrollY, column, row, px, py);
}

void ScreenToHex(int px, int py, int& column, int& row) { PixelToHex(column, row, px, py); }

int FindCityAt(int X, int Y) { return FindCityIn(Cities, NextCityIndex, X, Y); }

void FindUnitsAt(int X, int Y, TUnitSlotList& list) {
  const bool fromTable = SnapshotDepth > 0 && OnMapHex(X, Y);
  if (fromTable && !UnitsAtSnapshotCheck) {
    SnapshotUnitsAt(X, Y, list);
    return;
  }
  // In check mode the caller gets the live scan, and the table is only compared with it.
  CollectUnitsAt(X, Y, list, [](const TUnitRecord&) { return true; });
  if (fromTable) {
    TUnitSlotList table;
    SnapshotUnitsAt(X, Y, table);
    if (table.Count != list.Count || !std::equal(list.Items, std::end(list.Items), table.Items)) ++UnitsAtSnapshotMismatches;
  }
}

int FirstUnitAt(int X, int Y) {
  // In check mode this shortcut is skipped, so the query goes through FindUnitsAt and is compared
  // too.
  if (SnapshotDepth > 0 && OnMapHex(X, Y) && !UnitsAtSnapshotCheck) {
    const int h = SnapshotHex(X, Y);
    return SnapshotStart[h + 1] > SnapshotStart[h] ? SnapshotSlots[SnapshotStart[h]] : -1;
  }
  TUnitSlotList list;
  FindUnitsAt(X, Y, list);
  return list.Count > 0 ? list.Items[0] : -1;
}

void FindSideUnitsAt(int X, int Y, int side, TUnitSlotList& list) {
  CollectUnitsAt(X, Y, list, [side](const TUnitRecord& u) { return u.Side == side; });
}

void FindCommandersAt(int X, int Y, TUnitSlotList& list) {
  // Scans live even under an open snapshot, whose table does not record Superior.
  CollectUnitsAt(X, Y, list, [](const TUnitRecord& u) { return u.Superior == -1; });
}

void SetUnitPosition(int unit, int X, int Y) {
  TUnitRecord& u = Units[unit];
  // Fortification is lost only on a real change of hex, so this must be tested before the new
  // position is stored.
  if (u.X != X || u.Y != Y) u.Fortified = 0;
  u.X = static_cast<std::uint8_t>(X);
  u.Y = static_cast<std::uint8_t>(Y);
}

void MoveSubordinateTo(int unit, int X, int Y) {
  // A unit without a superior stays where it is.
  if (Units[unit].Superior == -1) return;
  SetUnitPosition(unit, X, Y);
}
