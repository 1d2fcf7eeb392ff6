#pragma once
// Hex geometry shared by the game and the editor: neighbours, distance, tile origins, the hex
// mask's shape and the pixel-to-hex conversion. Pure functions of their arguments.
#include "model/Records.h"

// Directions: 1 NE, 2 E, 3 SE, 4 SW, 5 W, 6 NW; 0 is the hex itself.

// The opposite of direction 1..6 (1 <-> 4, 2 <-> 5, 3 <-> 6).
constexpr int Opposite(int d) { return d > 3 ? d - 3 : d + 3; }

// The map picture: hex (X, Y) is a HexTileSize square at (X * HexTileSize + OddRowShift on odd
// rows, Y * HexRowHeight).
constexpr int HexTileSize = 60;
constexpr int HexRowHeight = 44;
constexpr int OddRowShift = 29;
// The largest scroll offset of a map view in either direction.
constexpr int MapScrollLimit = 1400;

// True when (x, y) lies on the 60 x 60 mask picture and is inside the hex shape.
bool IsHexMaskPixel(int x, int y);

// The neighbour of (X, Y) in direction 0..6 (not clipped to the map); any other direction leaves
// NX and NY unchanged.
void HexNeighbour(int X, int Y, int direction, int& NX, int& NY);

// Tile origin of the hex in map pixels.
void HexToPixel(int X, int Y, int& PX, int& PY);

// Steps between two hexes; the largest int for hexes of a hostile file too far apart for it.
int HexDistance(TPoint A, TPoint B);

// The hex under view pixel (px, py) with the view scrolled by (scrollX, scrollY); not clipped.
void PixelToHexScrolled(int scrollX, int scrollY, int& column, int& row, int px, int py);

// The first city of cities[1 .. nextCityIndex-1] standing on the hex, else -1.
int FindCityIn(const TCityRecord* cities, int nextCityIndex, int X, int Y);

// The hex lies on the map (0..29 in both coordinates).
constexpr bool OnMapHex(int x, int y) { return x >= 0 && x < MapSize && y >= 0 && y < MapSize; }
