#pragma once
// The computer opponent's direction reasoning over a scratch mask of hexes (SectorMask): a ray
// from a hex, the 120-degree wedge opening from a hex in one direction, and the distance from a
// hex to the nearest marked hex. Only hexes on the map are ever written.

// Every byte of SectorMask := 0.
void ClearMask();
// ClearMask, then AddMaskRay.
void MaskRay(int X, int Y, int d);
// From (X, Y), 31 times: take the neighbour in direction d; when it lies on the map, mark it and
// move there, else stay. So the ray stops at the edge of the map; the start hex is not marked.
void AddMaskRay(int X, int Y, int d);
// Row Y from column X - 40 to X (in effect 0..X).
void MaskRowWest(int X, int Y);
// Row Y from column X to X + 40 (in effect X..29).
void MaskRowEast(int X, int Y);
// 21 steps in direction d from (X, Y), on or off the map; after each step the row of the new hex
// is marked from its column westward (MaskRowWest).
void MaskWestOfLine(int X, int Y, int d);
// The same, marking each new row from its column eastward (MaskRowEast).
void MaskEastOfLine(int X, int Y, int d);
// ClearMask, then the wedge with apex (X, Y) that opens in direction d: the apex and every hex
// reached from it by steps in the directions d - 1 and d + 1 (round from 6 to 1), both edges
// included, at most 21 rows above or below the apex. A d outside 1..6 leaves the mask empty.
void MaskSector(int X, int Y, int d);
// The smallest HexDistance from (X, Y) to a marked hex; 50 when nothing is marked.
int DistanceToMask(int X, int Y);
