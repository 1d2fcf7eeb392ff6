#include "editor/rules/Startup.h"

namespace tessary {

void FormCreate() {}  // built with the map view
void FormShow() {}    // built with the map view
void ClearUnits() {}  // built with the map view

} // namespace tessary
