#pragma once
// The picture of the live game's map: cells and unit stacks composed into MapBitmap from HexMap,
// Units, Cities and the last movement range, and the overview map composed into MinimapBitmap.
// The main window copies the pictures to its view; the battle window composes its own view from
// the same cell routines.
#include "game/rules/Header.h"
#include "model/TileDrawing.h"

// The square of MinimapBitmap that the overview map uses.
constexpr int MinimapExtent = 330;

// The chip strip, the hex shape and the overlay lists of the main window.
TMapPictures GameMapPictures();

// Overlays of hex (X, Y): into TileBitmap at (0, 0), or into MapBitmap at the hex's tile origin.
void DrawRiversOnTile(int X, int Y);
void DrawRoadsOnTile(int X, int Y);
void DrawRiversOnMap(int X, int Y);
void DrawRoadsOnMap(int X, int Y);
// TileBitmap darkened inside the hex mask, or brightened, by 50.
void DarkenTile();
void BrightenTile();

// Composes hex (X, Y) into MapBitmap at its tile origin, shaded by the movement range.
void ComposeMapCell(int X, int Y);
// Draws the icons of every unit on hex (X, Y) into MapBitmap, the lowest slot on top.
void DrawUnitStackAt(int X, int Y);

// The composing part of a full redraw: MapBitmap filled black, the cells around the view at
// (ScrollX, ScrollY) composed and the unit stacks of all hexes drawn.
void ComposeMapPicture();
// The composing part of the redraw around hex (X, Y): the 120 x 120 square from its tile origin
// filled black, the cells up to 3 hexes and the unit stacks up to 4 hexes away (in column and
// row) drawn again.
void ComposeAroundHex(int X, int Y);
// The overview map into MinimapBitmap, with the view frame at MinimapFrame.
void ComposeMinimap();
