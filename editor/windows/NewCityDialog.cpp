/*
 * Lets the user fill in one new city in a modal grid. Execute redraws the grid from
 * Controls.NewCityGrid, blocks until the window closes, and reports whether the button was
 * pressed.
 */
#include "editor/windows/NewCityDialog.h"

#include "editor/rules/Cities.h"
#include "editor/rules/Header.h"
#include "editor/windows/MainWindow.h"
#include "platform/core/Text.h"

namespace tessary {

TForm9* Form9 = nullptr;

namespace {
constexpr int kFormWidth = 543, kFormHeight = 136;
}  // namespace

TForm9::TForm9() : TEditorDialog(kFormWidth, kFormHeight, "Form9", kCentred, kCentred) {
  Form9 = this;
  // Eight columns of 64 pixels and two rows of 24, each with its grid line, and the frame.
  StringGrid2 = new plat::TStringGrid(Client(), 0, 0, 8 * 65 + 4, 2 * 25 + 4, 8, 2);
  // Selection goes straight to the rules function by column and row; the bool argument is left as
  // it came.
  StringGrid2->OnSelectCell = [](int ACol, int ARow, bool&) { Form9StringGrid2SelectCell(ACol, ARow); };
  Button1 = new plat::TButton(Client(), (ClientWidth() - 75) / 2, 64, 75, 25, SJ("決定"));
  Button1->OnClick = [this] { Button1Click(); };
  ShowGrid();
}

TForm9::~TForm9() {
  // A newer instance that has taken over Form9 stays registered.
  if (Form9 == this) Form9 = nullptr;
}

bool TForm9::Execute() {
  Decided = false;
  ShowGrid();
  StringGrid2->SetCurrentCell(1, 1);
  ShowModalAboveTools();
  return Decided;
}

void TForm9::ShowGrid() { ShowGridCells(*StringGrid2, Controls.NewCityGrid); }

void TForm9::Button1Click() {
  Decided = true;
  ModalResult = 1;
}

}  // namespace tessary
