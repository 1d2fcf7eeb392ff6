#include "editor/rules/Units.h"

namespace tessary {

void Form8ShowForHex(int, int) {}                                     // built with the units
void FillUnitGrid() {}                                                // built with the units
std::string RelativePictureName(std::string_view) { return {}; }      // built with the units

} // namespace tessary
