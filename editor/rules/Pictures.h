#pragma once
// Pictures named by a scenario: a stored name such as "\image\a.bmp" is loaded from the editor's
// base folder, never from outside it.
#include <string_view>
#include "model/Refusal.h"
#include "platform/core/Bitmap.h"

namespace tessary {

// Loads BaseDir followed by the stored name into the picture; the reason says why it failed
// (the picture is then unchanged).
TRefusal LoadStoredPicture(std::string_view storedName, plat::TBitmap& into);

} // namespace tessary
