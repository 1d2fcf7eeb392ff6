#pragma once
// Units: the new-unit dialog, the unit grid, command links and unit pictures.
#include <string>
#include <string_view>

namespace tessary {

// The new-unit dialog for the hex; the unit is added when the dialog is closed with 決定.
void Form8ShowForHex(int X, int Y);
// The units of the scenario into the unit grid.
void FillUnitGrid();
// The stored picture name of a chosen picture file.
std::string RelativePictureName(std::string_view fileName);

} // namespace tessary
