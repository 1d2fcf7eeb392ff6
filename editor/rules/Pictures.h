#pragma once
// Pictures named by a scenario: a stored name such as "\image\a.bmp" is loaded from the editor's
// base folder, never from outside it. And the pictures of the editor's own design.
#include <string_view>
#include "model/Refusal.h"
#include "platform/core/Bitmap.h"

namespace tessary {

// Loads BaseDir followed by the stored name into the picture; the reason says which picture
// failed and why (the picture is then unchanged).
TRefusal LoadStoredPicture(std::string_view storedName, plat::TBitmap& into);

// The built-in chip strip shown until a chip picture is chosen or loaded: 840 x 105, white, each
// chip 0..7 filled inside the hex with its overview-map colour, the city chips 8..13 grey with a
// square of the owner's colour (red for side 1, blue for side 0) in the middle.
void DrawPlainChipStrip(plat::TBitmap& strip);
// The quarter view's hex shape Image4: 50 x 20, pixel (x, y) black exactly when
// |y - 10| <= x <= 49 - |y - 10|, white elsewhere.
void DrawQuarterShape(plat::TBitmap& picture);

} // namespace tessary
