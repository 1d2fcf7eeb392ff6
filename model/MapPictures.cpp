/*
 * Decodes the design's BMP pictures into six-image overlay lists and the hex shape.
 */
#include "model/MapPictures.h"

#include <string>

#include "platform/core/Bmp.h"

void LoadDirectionList(plat::TImageList& list, std::string_view stem, std::string_view (*resource)(std::string_view)) {
  // Without this, a second load would append and image 0 would keep the old direction 1.
  list.Clear();
  for (int d = 1; d <= 6; ++d) {
    plat::TBitmap picture;
    if (plat::DecodeBmp(resource(std::string(stem) + std::to_string(d) + ".bmp"), picture) && !picture.Empty()) {
      list.AddMasked(picture, picture.Pixel(0, 0));
    } else {
      // A tile filled with its own key colour is wholly transparent; adding it keeps direction d
      // at image d-1.
      const plat::TColor key = plat::RGB(255, 0, 255);
      list.AddMasked(plat::TBitmap(list.Width(), list.Height(), key), key);
    }
  }
}

void LoadRiverOverlays(plat::TImageList& list) { LoadDirectionList(list, "river"); }
void LoadRoadOverlays(plat::TImageList& list) { LoadDirectionList(list, "road"); }

bool LoadHexShape(plat::TBitmap& picture) {
  // Decoded into a local first, so a failure cannot leave the caller's picture half changed.
  plat::TBitmap decoded;
  if (!plat::DecodeBmp(MapDesignPicture("hexmask.bmp"), decoded) || decoded.Empty()) return false;
  picture = std::move(decoded);
  return true;
}
