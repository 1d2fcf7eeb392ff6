#include "editor/rules/Pictures.h"

namespace tessary {

TRefusal LoadStoredPicture(std::string_view, plat::TBitmap&) { return {}; }  // built with the map view

} // namespace tessary
