/*
 * Loads pictures by stored name under BaseDir and draws two built-in ones, each drawing routine
 * first replacing the bitmap it is given with a new white one.
 */
#include "editor/rules/Pictures.h"

#include <cstdlib>

#include "editor/rules/Header.h"
#include "model/HexGeometry.h"
#include "model/StoredPictures.h"
#include "model/TileDrawing.h"

namespace tessary {

TRefusal LoadStoredPicture(std::string_view storedName, plat::TBitmap& into) {
  TRefusal why;
  // An empty base folder would mean the current directory; the editor's is always its own.
  ::LoadStoredPicture(BaseDir.empty() ? std::filesystem::path(".") : std::filesystem::path(BaseDir), storedName, into,
                      why);
  return why;
}

void DrawPlainChipStrip(plat::TBitmap& strip) {
  strip = plat::TBitmap(840, 105, plat::clWhite);
  constexpr plat::TColor grey = plat::RGB(128, 128, 128), red = plat::RGB(255, 0, 0), blue = plat::RGB(0, 0, 255);
  for (int chip = 0; chip < 14; ++chip) {
    const int left = chip * TileSize;
    const plat::TColor fill = chip < 8 ? MinimapTerrainColour(chip) : grey;
    for (int y = 0; y < TileSize; ++y)
      for (int x = 0; x < TileSize; ++x)
        if (IsHexMaskPixel(x, y)) strip.SetPixel(left + x, y, fill);
    // Drawn after the grey fill so that it stays visible; chip 8 is even and gets blue, chip 9 is
    // odd and gets red.
    if (chip >= 8) strip.FillRect(plat::Rect(left + 20, 20, left + 40, 40), (chip & 1) != 0 ? red : blue);
  }
}

void DrawQuarterShape(plat::TBitmap& picture) {
  picture = plat::TBitmap(50, 20, plat::clWhite);
  // Row 0 runs from x 10 to 39, row 10 from 0 to 49, and row 19 from 9 to 40.
  for (int y = 0; y < 20; ++y)
    for (int x = std::abs(y - 10); x <= 49 - std::abs(y - 10); ++x) picture.SetPixel(x, y, plat::clBlack);
}

} // namespace tessary
