#include "game/rules/MapQueries.h"

namespace {

// Fills list with the slots 0..140 on the map at (X, Y) that pass keep, in slot order.
template <class Keep>
void CollectUnitsAt(int X, int Y, TUnitSlotList& list, Keep keep) {
  list.Count = 0;
  for (auto& item : list.Items) item = -1;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap != 0 && u.X == X && u.Y == Y && keep(u)) list.Items[list.Count++] = i;
  }
}

}  // namespace

void PixelToHex(int& column, int& row, int px, int py) {
  PixelToHexScrolled(ScrollX, ScrollY, column, row, px, py);
}

void ScreenToHex(int px, int py, int& column, int& row) { PixelToHex(column, row, px, py); }

int FindCityAt(int X, int Y) { return FindCityIn(Cities, NextCityIndex, X, Y); }

void FindUnitsAt(int X, int Y, TUnitSlotList& list) {
  CollectUnitsAt(X, Y, list, [](const TUnitRecord&) { return true; });
}

void FindSideUnitsAt(int X, int Y, int side, TUnitSlotList& list) {
  CollectUnitsAt(X, Y, list, [side](const TUnitRecord& u) { return u.Side == side; });
}

void FindCommandersAt(int X, int Y, TUnitSlotList& list) {
  CollectUnitsAt(X, Y, list, [](const TUnitRecord& u) { return u.Superior == -1; });
}

void SetUnitPosition(int unit, int X, int Y) {
  TUnitRecord& u = Units[unit];
  if (u.X != X || u.Y != Y) u.Fortified = 0;
  u.X = static_cast<std::uint8_t>(X);
  u.Y = static_cast<std::uint8_t>(Y);
}

void MoveSubordinateTo(int unit, int X, int Y) {
  if (Units[unit].Superior == -1) return;
  SetUnitPosition(unit, X, Y);
}
