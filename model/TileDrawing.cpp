/*
 * Draws the hex map and its overview into bitmaps and does the arithmetic of scrolling and clicks.
 * ChooseCellLook picks a look, and ComposeCell follows it, putting the chip straight onto the map
 * or building it in a scratch tile first; both ways end in EraseAndInvert. That step relies on
 * white around the hex in its source, so shading has to leave that white alone. Loops that write
 * through Scanline call Changed themselves, except FillPixels, which leaves it to its caller.
 */
#include "model/TileDrawing.h"

#include <algorithm>
#include <cstring>

namespace {

using plat::Rect;
using plat::TBitmap;
using plat::TColor;

// Adds delta (-255..255) to the red, green and blue bytes of a pixel, each clamped to 0..255:
// the three bytes are spread into 16-bit lanes of a 64-bit word, so that one addition shifts
// them all and the ninth bit of each lane tells where the result left 0..255.
inline TColor ShadeChannels(TColor c, int delta) {
  constexpr std::uint64_t lanes = 0x0000000100010001ull;  // 1 in each of the three 16-bit lanes
  std::uint64_t x = (std::uint64_t(c & 0xFF0000u) << 16) | (std::uint64_t(c & 0xFF00u) << 8) | (c & 0xFFu);
  if (delta >= 0) {
    x += std::uint64_t(delta) * lanes;
    // A lane with its ninth bit set gets 0x100 - 1 = 0xFF ORed in: 200 + 100 = 300 has the bit and
    // ends as 255.
    const std::uint64_t over = x & (0x100u * lanes);
    x |= over - (over >> 8);
  } else {
    x += std::uint64_t(0x100 + delta) * lanes;  // v + 256 - amount keeps its ninth bit while v >= amount
    // Here a missing ninth bit means the result fell below 0, and the lane is cleared. With delta
    // -50, 80 gives 80 + 206 = 286 and keeps 30, while 30 gives 236 and becomes 0.
    const std::uint64_t keep = (x >> 8) & lanes;
    x &= (keep << 8) - keep;
  }
  x &= 0xFFu * lanes;
  return TColor((x & 0xFFu) | ((x >> 8) & 0xFF00u) | ((x >> 16) & 0xFF0000u));
}

// Within this range the amount can be negated without overflow, and a lane's sum stays below 512,
// clear of the next lane.
bool ShadeAmountApplies(int amount) { return amount != 0 && amount <= 255 && amount >= -255; }

bool SquareInside(const TBitmap& b, int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && w <= b.Width() - x && h <= b.Height() - y;
}

// The mask copied onto the tile square at (px, py) with SRCERASE and then the picture square at
// (sx, sy) of source with SRCINVERT, in one pass: dest := source XOR (mask AND NOT dest).
void EraseAndInvert(TBitmap& dest, int px, int py, const TBitmap& mask, const TBitmap& source, int sx, int sy) {
  // The direct loop does no clipping, so a square that sticks out of a picture goes through
  // CopyRect instead, erase before invert.
  if (!SquareInside(dest, px, py, TileSize, TileSize) || !SquareInside(mask, 0, 0, TileSize, TileSize) ||
      !SquareInside(source, sx, sy, TileSize, TileSize)) {
    const plat::TRect square = Rect(px, py, px + TileSize, py + TileSize);
    dest.CopyRect(square, mask, Rect(0, 0, TileSize, TileSize), plat::RasterOp::SrcErase);
    dest.CopyRect(square, source, Rect(sx, sy, sx + TileSize, sy + TileSize), plat::RasterOp::SrcInvert);
    return;
  }
  for (int y = 0; y < TileSize; ++y) {
    // __restrict promises that dest shares no pixels with mask or source, so callers must pass
    // different bitmaps.
    TColor* __restrict d = dest.Scanline(py + y) + px;
    const TColor* __restrict m = mask.Scanline(y);
    const TColor* __restrict s = source.Scanline(sy + y) + sx;
    // Where the mask is black the source pixel results. Where mask and source are both white, dest
    // comes back: 0x123456 becomes 0xEDCBA9 in the mask step, and XOR with 0xFFFFFF restores it.
    for (int x = 0; x < TileSize; ++x) d[x] = (s[x] ^ (m[x] & ~d[x])) & 0x00FFFFFFu;
  }
  dest.Changed();
}

// The picture square at (sx, sy) of source copied to (0, 0) of tile (SRCCOPY).
void CopySquareToTile(TBitmap& tile, const TBitmap& source, int sx, int sy) {
  if (!SquareInside(tile, 0, 0, TileSize, TileSize) || !SquareInside(source, sx, sy, TileSize, TileSize)) {
    tile.CopyRect(Rect(0, 0, TileSize, TileSize), source, Rect(sx, sy, sx + TileSize, sy + TileSize));
    return;
  }
  for (int y = 0; y < TileSize; ++y) {
    TColor* __restrict d = tile.Scanline(y);
    const TColor* __restrict s = source.Scanline(sy + y) + sx;
    for (int x = 0; x < TileSize; ++x) d[x] = s[x] & 0x00FFFFFFu;
  }
  tile.Changed();
}

void DrawSetSides(TBitmap& dest, int x, int y, const std::int32_t (&flags)[6], const plat::TImageList& images) {
  for (int d = 1; d <= 6; ++d)
    if (flags[d - 1] == 1) images.Draw(dest, x, y, d - 1);
}

}  // namespace

void DarkenInsideHexMask(TBitmap& bmp, int amount, const THexMaskGrid& hexMask) {
  if (!ShadeAmountApplies(amount)) return;
  const int w = std::min(bmp.Width(), 61), h = std::min(bmp.Height(), 61);
  for (int y = 0; y < h; ++y) {
    TColor* row = bmp.Scanline(y);
    for (int x = 0; x < w; ++x) {
      // All ones or all zeros, which selects the shaded or the old pixel without a branch. The
      // grid is indexed column first.
      const TColor inside = hexMask[x][y] != 0 ? ~TColor(0) : TColor(0);
      row[x] = (ShadeChannels(row[x], -amount) & inside) | (row[x] & ~inside);
    }
  }
  bmp.Changed();
}

void BrightenBitmap(TBitmap& bmp, int amount) {
  if (!ShadeAmountApplies(amount)) return;
  const int w = bmp.Width(), h = bmp.Height();
  for (int y = 0; y < h; ++y) {
    TColor* row = bmp.Scanline(y);
    for (int x = 0; x < w; ++x) row[x] = ShadeChannels(row[x], amount);
  }
  bmp.Changed();
}

void DrawRiverOverlays(TBitmap& dest, int x, int y, const THexCell& cell, const plat::TImageList& rivers) {
  DrawSetSides(dest, x, y, cell.River, rivers);
}

void DrawRoadOverlays(TBitmap& dest, int x, int y, const THexCell& cell, const plat::TImageList& roads) {
  DrawSetSides(dest, x, y, cell.Road, roads);
}

TCellLook ChooseCellLook(int activeSide, int playerSide, int computerSide, bool reachHighlight, int notReachable) {
  TCellLook look;
  const bool playersTurn = activeSide == playerSide;
  if (playersTurn && notReachable == 0) look.Shade = TCellShade::Brightened;
  else if (playersTurn && reachHighlight) look.Shade = TCellShade::Darkened;
  // With two different sides, a brightened hex has its overlays only inside the tile, where they
  // are brightened too.
  look.OverlaysOnMap = (playersTurn && notReachable != 0) || activeSide == computerSide;
  return look;
}

void ComposeCell(TBitmap& dest, int px, int py, const THexCell& cell, bool hasCity, const TCellLook& look,
                 const TMapPictures& pictures, TBitmap& tile, const THexMaskGrid& hexMask) {
  const int chipLeft = cell.Terrain * TileSize;

  if (look.Shade == TCellShade::Plain) {
    EraseAndInvert(dest, px, py, *pictures.HexShape, *pictures.Chips, chipLeft, 0);
  } else {
    // The tile still holds whatever was last drawn in it, and a chip square outside the strip does
    // not overwrite all of that. White makes the rest neutral: white inside the hex, unchanged map
    // outside.
    if (look.Shade == TCellShade::Composed && !SquareInside(*pictures.Chips, chipLeft, 0, TileSize, TileSize))
      tile.FillRect(Rect(0, 0, TileSize, TileSize), plat::clWhite);
    CopySquareToTile(tile, *pictures.Chips, chipLeft, 0);
    // Overlays go on before the shading so that they are shaded with the chip. Rivers come second
    // and lie over roads.
    if (!hasCity) DrawRoadOverlays(tile, 0, 0, cell, *pictures.Roads);
    DrawRiverOverlays(tile, 0, 0, cell, *pictures.Rivers);
    // Brightening can cover the whole tile because white stays at 255. Darkening the white around
    // the hex would give 205, and the XOR would then alter pixels of neighbouring hexes, hence the
    // mask.
    if (look.Shade == TCellShade::Brightened) BrightenBitmap(tile, TileShadeAmount);
    else if (look.Shade == TCellShade::Darkened) DarkenInsideHexMask(tile, TileShadeAmount, hexMask);
    EraseAndInvert(dest, px, py, *pictures.HexShape, tile, 0, 0);
  }
  if (look.OverlaysOnMap) {
    if (!hasCity) DrawRoadOverlays(dest, px, py, cell, *pictures.Roads);
    DrawRiverOverlays(dest, px, py, cell, *pictures.Rivers);
  }
}

std::int32_t StackIcon(const TUnitRecord& unit, int playerSide) {
  const bool ready = unit.Side == playerSide ? unit.CanMove != 0 : unit.CanAttack != 0;
  return ready ? unit.ReadyIcon : unit.MovedIcon;
}

void DrawIconStack(TBitmap& dest, int px, int py, const std::int32_t* icons, int count,
                   const plat::TImageList& iconList) {
  for (int k = count - 1; k >= 0; --k) iconList.Draw(dest, px, py + 4 * k, icons[k]);
}

void CopyViewRect(TBitmap& dest, int dx, int dy, const TBitmap& source, const plat::TRect& src) {
  // Rows may overlap within one bitmap, which the __restrict loop below does not allow.
  if (&dest == &source) {
    dest.CopyRect(Rect(dx, dy, dx + src.Width(), dy + src.Height()), source, src);
    return;
  }
  long long sx = src.Left, sy = src.Top, x = dx, y = dy;
  long long w = static_cast<long long>(src.Right) - src.Left, h = static_cast<long long>(src.Bottom) - src.Top;
  // Each cut moves both starting points together, so pixels keep their pairing: source left -10,
  // dx 5 and width 100 become sx 0, x 15 and w 90. The later cuts against dest can only raise sx
  // and sy, so these do not turn negative again.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min({w, source.Width() - sx, dest.Width() - x});
  h = std::min({h, source.Height() - sy, dest.Height() - y});
  dest.Changed();
  if (w <= 0 || h <= 0) return;
  for (long long r = 0; r < h; ++r) {
    TColor* __restrict d = dest.Scanline(static_cast<int>(y + r)) + x;
    const TColor* __restrict s = source.Scanline(static_cast<int>(sy + r)) + sx;
    for (long long c = 0; c < w; ++c) d[c] = s[c] & 0x00FFFFFFu;
  }
}

plat::TRect ChangedRect(const TBitmap& a, const TBitmap& b, const plat::TRect& area) {
  const int left = std::max(area.Left, 0), top = std::max(area.Top, 0);
  const int right = std::min({area.Right, a.Width(), b.Width()});
  const int bottom = std::min({area.Bottom, a.Height(), b.Height()});
  // Starts inside out, Left at the right edge and Right at the left edge, so that the first
  // differing row replaces both through min and max.
  plat::TRect changed{right, bottom, left, top};
  for (int y = top; y < bottom; ++y) {
    const TColor* pa = a.Scanline(y);
    const TColor* pb = b.Scanline(y);
    // The bounds test comes first because a negative width cast to size_t would be huge.
    if (left >= right || std::memcmp(pa + left, pb + left, static_cast<std::size_t>(right - left) * sizeof(TColor)) == 0)
      continue;
    // This row is known to differ somewhere, so both scans stop by themselves and need no bound.
    int first = left, last = right;
    while (pa[first] == pb[first]) ++first;
    while (pa[last - 1] == pb[last - 1]) --last;
    changed.Left = std::min(changed.Left, first);
    changed.Right = std::max(changed.Right, last);
    changed.Top = std::min(changed.Top, y);
    changed.Bottom = y + 1;
  }
  if (changed.Left >= changed.Right) return plat::TRect{};
  return changed;
}

TCellRange MapRedrawCells(int scrollX, int scrollY) {
  TCellRange r;
  r.FirstColumn = std::max(scrollX / TileSize - 1, 0);
  r.LastColumn = std::min(scrollX / TileSize + 10, MapSize - 1);
  r.FirstRow = std::max(scrollY / HexRowHeight - 1, 0);
  r.LastRow = std::min(scrollY / 30 + 12, MapSize - 1);
  return r;
}

TColor MinimapTerrainColour(int terrain) {
  static constexpr TColor colours[8] = {
      plat::RGB(192, 192, 192), plat::RGB(0, 128, 0),   plat::RGB(228, 0, 0),   plat::RGB(128, 0, 0),
      plat::RGB(255, 255, 0),   plat::RGB(0, 255, 0),   plat::RGB(0, 255, 255), plat::RGB(0, 0, 255)};
  return terrain >= 0 && terrain < 8 ? colours[terrain] : plat::clBlack;
}

namespace {

// FillRect without the bookkeeping of each call: the caller marks the bitmap changed once.
void FillPixels(TBitmap& bmp, const plat::TRect& r, TColor c) {
  const int left = std::max(r.Left, 0), right = std::min(r.Right, bmp.Width());
  const int top = std::max(r.Top, 0), bottom = std::min(r.Bottom, bmp.Height());
  for (int y = top; y < bottom && left < right; ++y) std::fill(bmp.Scanline(y) + left, bmp.Scanline(y) + right, c);
}

}  // namespace

void DrawMinimapPicture(TBitmap& minimap, int extent, const THexCell (&map)[MapSize][MapSize],
                        const TMinimapMarks& marks, TPoint frame) {
  constexpr TColor red = plat::RGB(255, 0, 0), blue = plat::RGB(0, 0, 255), grey = plat::RGB(128, 128, 128);
  FillPixels(minimap, Rect(0, 0, extent, extent), plat::clBlack);
  for (int y = 0; y < MapSize; ++y) {
    for (int x = 0; x < MapSize; ++x) {
      // Odd rows sit half a cell further right, so hex (2, 3) starts at (20, 24).
      const int cx = x * MinimapCell + (y % 2 != 0 ? MinimapCell / 2 : 0), cy = y * MinimapCell;
      const plat::TRect cell = Rect(cx, cy, cx + MinimapCell, cy + MinimapCell);
      const plat::TRect inner = Rect(cx + 2, cy + 2, cx + 6, cy + 6);
      const int terrain = map[x][y].Terrain;
      if (terrain >= 0 && terrain < 8) {
        FillPixels(minimap, cell, MinimapTerrainColour(terrain));
      } else if (terrain >= 8) {
        // Without a city record, chip 9 counts as side 1 and gets red, chip 8 gets blue.
        const int owner = marks.CityOwner[x][y] != -1 ? marks.CityOwner[x][y] : (terrain & 1);
        FillPixels(minimap, cell, grey);
        FillPixels(minimap, inner, owner == 1 ? red : blue);
      }
      // Drawn after the terrain, so units cover a city's marking.
      if (marks.UnitSide[x][y] != -1) {
        FillPixels(minimap, cell, plat::clWhite);
        FillPixels(minimap, inner, marks.UnitSide[x][y] == 1 ? red : blue);
      }
    }
  }
  minimap.Changed();
  minimap.PenColor = plat::clWhite;
  minimap.MoveTo(frame.X, frame.Y);
  minimap.LineTo(frame.X + 80, frame.Y);
  minimap.LineTo(frame.X + 80, frame.Y + 88);
  minimap.LineTo(frame.X, frame.Y + 88);
  minimap.LineTo(frame.X, frame.Y);
}

TMinimapClick MinimapClickAt(int x, int y, int scrollLimit) {
  TMinimapClick c;
  // A click at y = 100 gives row 12 - 4 = 8. Near the top the row is negative, y = 10 giving -3,
  // and is returned so; only the scroll offset is raised to 0.
  c.Row = y / MinimapCell - 4;
  c.Column = (c.Row % 2 != 0 ? x : x + MinimapCell / 2) / MinimapCell - 4;
  c.Frame = {std::max(x - 32, 0), std::max(y - 32, 0)};
  // std::clamp requires scrollLimit to be at least 0.
  c.ScrollX = std::clamp(c.Column * TileSize, 0, scrollLimit);
  c.ScrollY = std::clamp(c.Row * HexRowHeight, 0, scrollLimit);
  return c;
}
