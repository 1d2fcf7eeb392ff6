#pragma once
// Cities: the new-city dialog and the city grid.
namespace tessary {

// The new-city dialog for the hex; true when a city was added.
bool Form9ShowForHex(int X, int Y);
// The cities of the scenario into the city grid.
void FillCityGrid();

} // namespace tessary
