#pragma once
// Cities: the new-city dialog TForm9 and the city grid of the main window.
//
// Every text here is CP932. The city grid (Controls.CityGrid, row r = slot r) and the dialog's grid
// (Controls.NewCityGrid, row 1) use the columns 1 自軍敵軍 (side), 2 都市名, 3 X, 4 Y, 5 耐久力,
// 6 攻撃力, 7 価値; the city grid always shows the stored cities and nothing in its other rows.
#include <string>

namespace tessary {

// The last slot a city can take.
constexpr int LastCitySlot = 50;

// TForm9's showing: the column titles into row 0 and the defaults into row 1 of columns 1, 2, 5, 6
// and 7. Called by Form9ShowForHex before the dialog is shown; the window does not call it again.
void Form9FormShow();
// A cell of the dialog's row 1 selected while the dialog is open: the column's picker opens on the
// cell's value and a choice replaces the cell's text (the position too: the city may stand on
// another hex than the clicked one).
void Form9StringGrid2SelectCell(int ACol, int ARow);
// The new-city dialog for hex (X, Y) (a city chip painted in the terrain mode). Past slot 50 a
// notice refuses the city and no dialog opens. The city is added only when the dialog is closed
// with 決定 (EditorUi().ShowNewCityDialog() true; cell selections go to
// Form9StringGrid2SelectCell meanwhile) with a name, on a hex of the map that holds no city (else
// a notice). The chip SelectedChip (a city chip 8..13) then goes to the city's own hex with the
// city's owner bit, and the city's row of the grid shows it. True when a city was added; the
// caller paints nothing more and redraws the map.
bool Form9ShowForHex(int X, int Y);

// Fills slot Index (1..50) with the city and raises NextCityIndex. The owner bit (the terrain
// code's lowest bit) of the city's hex is set to its side when the hex holds a city chip 8..13;
// other terrain is left as it is. A slot outside 1..50 or a hex off the map: a notice, and false.
bool AddCity(int Index, const std::string& Name, const std::string& SideText, int X, int Y, int Durability,
             int Strength, int Value);
// The owner bit of the city chip on hex (X, Y) set to side; any other terrain is left alone.
void ApplyOwnerBit(int X, int Y, int side);

// The city grid of the main window (StringGrid2). A selected cell of a city's row (1 ..
// NextCityIndex-1) opens the column's picker on the cell's value; a choice is written into the city
// at once and its row shows the stored values again. A side changed sets the owner bit of the
// city's hex; a move onto a hex that holds another city is refused with a notice.
void Form1StringGrid2SelectCell(int ACol, int ARow);

// Slot r's row of the city grid from its record (a slot without a city: an empty row).
void ShowCityRow(int r);
// After a load: every city into its row, every other row cleared.
void FillCityGrid();

} // namespace tessary
