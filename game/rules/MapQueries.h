#pragma once
// Queries of the live map: the hex under a view pixel, the city and the units on a hex, and
// putting a unit on a hex.
#include <cstdint>
#include "game/rules/Header.h"
#include "model/HexGeometry.h"

// The hex under view pixel (px, py), taking ScrollX and ScrollY into account; not clipped.
void PixelToHex(int& column, int& row, int px, int py);
// The same for a mouse position on the map view.
void ScreenToHex(int px, int py, int& column, int& row);

// The first city on the hex (1 .. NextCityIndex-1), else -1.
int FindCityAt(int X, int Y);
// Every unit of slots 0..140 on the map standing on the hex.
void FindUnitsAt(int X, int Y, TUnitSlotList& list);
// The same, only units of the given side.
void FindSideUnitsAt(int X, int Y, int side, TUnitSlotList& list);
// The same, only top-level units (Superior -1), of both sides.
void FindCommandersAt(int X, int Y, TUnitSlotList& list);

// The first unit that FindUnitsAt lists on the hex (the one whose side holds it), -1 for none.
int FirstUnitAt(int X, int Y);
// The hex lies on the map and its first unit belongs to a side other than side. In line, as the
// computer opponent's scores ask it of every neighbour of every hex they look at.
inline bool HexHeldAgainst(int X, int Y, int side) {
  if (!OnMapHex(X, Y)) return false;
  const int first = FirstUnitAt(X, Y);
  return first != -1 && Units[first].Side != side;
}
// The hex lies on the map and its first unit belongs to side.
inline bool HexHeldBy(int X, int Y, int side) {
  if (!OnMapHex(X, Y)) return false;
  const int first = FirstUnitAt(X, Y);
  return first != -1 && Units[first].Side == side;
}

// While one lives, FindUnitsAt and FirstUnitAt answer for the hexes of the map from a table of the units by hex,
// made when the outermost one was made, instead of looking through every slot. Only for stretches
// of the rules that move no unit: OnMap, X and Y of every slot must stay as they are meanwhile.
class TUnitsAtSnapshot {
public:
  TUnitsAtSnapshot();
  ~TUnitsAtSnapshot();
  TUnitsAtSnapshot(const TUnitsAtSnapshot&) = delete;
  TUnitsAtSnapshot& operator=(const TUnitsAtSnapshot&) = delete;
};

// Puts the unit on the hex; a change of hex ends its field fortification.
void SetUnitPosition(int unit, int X, int Y);
// As SetUnitPosition, but only for a unit that has a superior.
void MoveSubordinateTo(int unit, int X, int Y);
