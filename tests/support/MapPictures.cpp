/*
 * Replaces the global map pictures, image lists and hex mask with generated ones in flat colours
 * computed from an index, using the single outline test InsidePlainHex for the hex picture,
 * HexMask and the chips, so that these agree pixel for pixel.
 */
#include "support/MapPictures.h"

#include "game/rules/Header.h"

namespace testsupport {

plat::TColor PlainChipColour(int t) { return plat::RGB(40 + 10 * t, 120, 200 - 10 * t); }

plat::TColor PlainArrowColour(int d) { return plat::RGB(250, 30 * d, 0); }
plat::TColor PlainRetreatMarkColour(int d) { return plat::RGB(0, 250, 30 * d); }

bool InsidePlainHex(int x, int y) {
  if (x < 0 || x > 59 || y < 0 || y > 59) return false;
  // r counts rows from the nearer tip, capped at 15: row 3 gives r = 3 and columns 23 to 36, row
  // 57 gives r = 2 and columns 25 to 34, and rows 15 to 44 are full width.
  const int r = y <= 14 ? y : (y >= 45 ? 59 - y : 15);
  return r == 15 ? true : (x >= 29 - 2 * r && x <= 30 + 2 * r);
}

void InstallPlainMapPictures() {
  Image7 = plat::TBitmap(60, 60, plat::clWhite);
  Image6 = plat::TBitmap(840, 60, plat::clWhite);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      HexMask[x][y] = 0;
      if (!InsidePlainHex(x, y)) continue;
      Image7.SetPixel(x, y, plat::clBlack);
      HexMask[x][y] = 1;
      for (int t = 0; t < 14; ++t) Image6.SetPixel(t * 60 + x, y, PlainChipColour(t));
    }
  ImageList1.Clear();
  ImageList3.Clear();
  ImageList7.Clear();
  for (int d = 0; d < 6; ++d) {
    ImageList3.AddMasked(plat::TBitmap(60, 60, kKeyColour), kKeyColour);
    ImageList7.AddMasked(plat::TBitmap(60, 60, kKeyColour), kKeyColour);
  }
  ImageList2.Clear();
  ImageList4.Clear();
  // Colours count from d = 1 but list positions from 0, so arrow d is picture d - 1.
  for (int d = 1; d <= 6; ++d) {
    ImageList2.Add(plat::TBitmap(AttackArrowSize, AttackArrowSize, PlainArrowColour(d)));
    ImageList4.Add(plat::TBitmap(RetreatMarkSize, RetreatMarkSize, PlainRetreatMarkColour(d)));
  }
  MapBitmap = plat::TBitmap(2000, 2000, plat::RGB(1, 1, 1));
  TileBitmap = plat::TBitmap(61, 61);
  MinimapBitmap = plat::TBitmap(500, 500);
}

}  // namespace testsupport
