#include "editor/rules/Cities.h"

namespace tessary {

bool Form9ShowForHex(int, int) { return false; }  // built with the cities
void FillCityGrid() {}                           // built with the cities

} // namespace tessary
