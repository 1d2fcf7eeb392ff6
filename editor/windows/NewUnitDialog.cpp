/*
 * Shows Controls.NewUnitGrid in a modal window and tells the caller whether the entry was
 * confirmed. The grid is drawn at construction and again by each Execute, so changes made to the
 * shared cells between showings appear.
 */
#include "editor/windows/NewUnitDialog.h"

#include "editor/rules/Header.h"
#include "editor/rules/Units.h"
#include "editor/windows/MainWindow.h"
#include "platform/core/Text.h"

namespace tessary {

TForm8* Form8 = nullptr;

namespace {
constexpr int kFormWidth = 653, kFormHeight = 158;
}  // namespace

TForm8::TForm8() : TEditorDialog(kFormWidth, kFormHeight, "Form8", kCentred, kCentred) {
  Form8 = this;
  // Twenty columns do not fit the window: the grid scrolls sideways above 決定.
  StringGrid1 = new plat::TStringGrid(Client(), 0, 0, ClientWidth(), 72, 20, 2);
  StringGrid1->OnSelectCell = [](int ACol, int ARow, bool&) { Form8StringGrid1SelectCell(ACol, ARow); };
  Button1 = new plat::TButton(Client(), (ClientWidth() - 75) / 2, 84, 75, 25, SJ("決定"));
  Button1->OnClick = [this] { Button1Click(); };
  ShowGrid();
}

TForm8::~TForm8() {
  if (Form8 == this) Form8 = nullptr;
}

bool TForm8::Execute() {
  // Cleared on each showing; otherwise a confirmation from the previous one would make the close
  // box count as consent.
  Decided = false;
  ShowGrid();
  StringGrid1->SetCurrentCell(1, 1);
  ShowModalAboveTools();
  return Decided;
}

void TForm8::ShowGrid() { ShowGridCells(*StringGrid1, Controls.NewUnitGrid); }

void TForm8::Button1Click() {
  // Execute returns this flag, not ModalResult.
  Decided = true;
  ModalResult = 1;
}

}  // namespace tessary
