#pragma once
// Small plain pictures in place of the game's own, so that a test can tell by a pixel's colour
// what the map drawing put there.
#include "platform/core/Bitmap.h"

namespace testsupport {

// The transparent colour of the overlays and icons the tests make.
constexpr plat::TColor kKeyColour = plat::RGB(255, 0, 255);

// The colour of chip t inside the hex shape (outside it the chip is white).
plat::TColor PlainChipColour(int t);
// True inside the 60 x 60 hex shape.
bool InsidePlainHex(int x, int y);

// The colours of the battle's marks: attack arrow d and retreat mark d (1..6) fill their whole
// pictures with them.
plat::TColor PlainArrowColour(int d);
plat::TColor PlainRetreatMarkColour(int d);

// Installs the pictures: the chip strip (Image6) of plain chips, the hex shape (Image7) with
// HexMask built from it, six river and six road overlays that draw nothing, the plain attack
// arrows (ImageList2) and retreat marks (ImageList4), MapBitmap (2000 x 2000) filled with
// (1, 1, 1), TileBitmap and MinimapBitmap at their sizes; ImageList1 empty.
void InstallPlainMapPictures();

}  // namespace testsupport
