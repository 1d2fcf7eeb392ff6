#include "editor/rules/MapView.h"

namespace tessary {

void RedrawMap() {}    // built with the map view
void DrawMinimap() {}  // built with the map view

} // namespace tessary
