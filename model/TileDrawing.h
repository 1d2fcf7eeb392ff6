#pragma once
// Drawing of the hex map, shared by the game and the editor: a cell composed from its terrain
// chip through the hex mask with its road and river overlays, the brightening and darkening of a
// tile, the icon stack of a hex, the overview map and the arithmetic of a click on it. Every
// routine works only on the map, the pictures and the values it is given.
#include <cstdint>
#include "model/HexGeometry.h"
#include "model/Records.h"
#include "platform/core/Bitmap.h"
#include "platform/core/ImageList.h"

// HexMask[X][Y]: 1 where pixel (X, Y) of the hex shape lies inside the hex.
using THexMaskGrid = std::int32_t[61][61];

// Size of a map tile and of the overlay and icon pictures.
constexpr int TileSize = HexTileSize;
// How much a tile outside the movement range is darkened and one inside it brightened.
constexpr int TileShadeAmount = 50;

// The pictures a cell is composed from.
struct TMapPictures {
  const plat::TBitmap* Chips = nullptr;      // chip t at (t*60, 0), white outside the hex shape
  const plat::TBitmap* HexShape = nullptr;   // 60 x 60, black inside the hex, white outside
  const plat::TImageList* Rivers = nullptr;  // image d-1: a river along hex side d
  const plat::TImageList* Roads = nullptr;   // image d-1: a road towards direction d
};

// Lowers red, green and blue of the pixels inside the hex mask by amount (clamped at 0). An
// amount of 0 or outside -255..255 changes nothing. Only pixels 0..60 of the bitmap can lie
// inside the mask.
void DarkenInsideHexMask(plat::TBitmap& bmp, int amount, const THexMaskGrid& hexMask);
// Raises red, green and blue of every pixel by amount (clamped at 255); the same amounts as
// above change nothing.
void BrightenBitmap(plat::TBitmap& bmp, int amount);

// The river images of the cell's set sides (d = 1..6 in order), drawn with their transparency
// with the tile's top-left corner at (x, y).
void DrawRiverOverlays(plat::TBitmap& dest, int x, int y, const THexCell& cell, const plat::TImageList& rivers);
// The same for the roads.
void DrawRoadOverlays(plat::TBitmap& dest, int x, int y, const THexCell& cell, const plat::TImageList& roads);

// How a cell is drawn: the chip alone (plain) or a tile composed with its overlays, shaded or not
// (Composed: the editor's cells), and whether its overlays are drawn again over the finished cell.
enum class TCellShade { Plain, Brightened, Darkened, Composed };
struct TCellLook {
  TCellShade Shade = TCellShade::Plain;
  bool OverlaysOnMap = false;
};

// The game's rule: on the player's turn a hex of the last movement range (notReachable 0) is
// brightened; while the range is highlighted every other hex is darkened and gets its overlays
// again at full brightness; other hexes, and every hex on the computer's turn, are plain with
// their overlays drawn on the map.
TCellLook ChooseCellLook(int activeSide, int playerSide, int computerSide, bool reachHighlight, int notReachable);

// Composes one cell with tile origin (px, py) into dest: the mask erases the square, then the
// chip (plain) or the composed tile (chip, roads unless the hex holds a city, rivers, shading,
// made in tile at (0, 0)) is inverted onto it, so pixels outside the hex keep their colours;
// then the overlays again when the look asks for it (roads again only without a city). A composed
// tile starts white where the chip strip has no pixels.
void ComposeCell(plat::TBitmap& dest, int px, int py, const THexCell& cell, bool hasCity, const TCellLook& look,
                 const TMapPictures& pictures, plat::TBitmap& tile, const THexMaskGrid& hexMask);

// The game's icon for a unit of a stack: its ready icon while it may still act (a unit of
// playerSide while CanMove is set, a unit of another side while CanAttack is set), else its
// moved icon.
std::int32_t StackIcon(const TUnitRecord& unit, int playerSide);
// Draws a stack: icons[k] at (px, py + 4k), from k = count-1 down to 0, so icons[0] lies on top.
// An index without an image draws nothing.
void DrawIconStack(plat::TBitmap& dest, int px, int py, const std::int32_t* icons, int count,
                   const plat::TImageList& iconList);

// The part of the composed map that a full redraw copies to its view (the view shows its
// top-left part).
constexpr int MapCopyWidth = 793;
constexpr int MapCopyHeight = 521;

// The columns and rows of the cells a full redraw composes for a view at (scrollX, scrollY):
// one column and row before the view's first, ten columns after, and rows to scrollY div 30 + 12
// (the row bound divides by 30, so more rows are composed below the view than it shows); limited
// to the map (empty when first > last).
struct TCellRange {
  int FirstColumn, LastColumn, FirstRow, LastRow;
};
TCellRange MapRedrawCells(int scrollX, int scrollY);

// Copies the rectangle src of source onto dest with its top-left corner at (dx, dy) (SRCCOPY),
// clipped to both pictures like TBitmap::CopyRect: how the map views show their part of the
// composed map.
void CopyViewRect(plat::TBitmap& dest, int dx, int dy, const plat::TBitmap& source, const plat::TRect& src);

// The smallest rectangle of area (clipped to both pictures) holding every pixel in which a and b
// differ; empty (all 0) when they agree there.
plat::TRect ChangedRect(const plat::TBitmap& a, const plat::TBitmap& b, const plat::TRect& area);

// The overview map: one 8 x 8 cell per hex.
constexpr int MinimapCell = 8;
// What the overview map shows of a hex besides its terrain: the owner of the city record on it
// (-1 without one) and the side of its first unit (-1 without units).
struct TMinimapMarks {
  std::int32_t CityOwner[MapSize][MapSize];
  std::int32_t UnitSide[MapSize][MapSize];
};
// Colour of terrain 0..7 on the overview map.
plat::TColor MinimapTerrainColour(int terrain);
// Fills minimap black over (0, 0)-(extent, extent), draws every hex's cell (terrain colour; a
// city chip grey with a red inner square for side 1, blue otherwise, the owner being the city
// record's or else the chip's lowest bit; a hex with units white with a red or blue inner square
// by the first unit's side) and the white 80 x 88 view frame at frame.
void DrawMinimapPicture(plat::TBitmap& minimap, int extent, const THexCell (&map)[MapSize][MapSize],
                        const TMinimapMarks& marks, TPoint frame);

// A click at overview-map pixel (x, y): the hex cell clicked, four columns and rows up and left
// of it as the view's top-left hex, the view frame 32 pixels up and left of the click, and the
// scroll offsets of that hex; the frame and offsets are at least 0 and the offsets at most
// scrollLimit.
struct TMinimapClick {
  int Column = 0, Row = 0;
  TPoint Frame{0, 0};
  int ScrollX = 0, ScrollY = 0;
};
TMinimapClick MinimapClickAt(int x, int y, int scrollLimit);
