#pragma once
// The new-unit dialog TForm8: the grid of one new unit (its titles and its row 1) and 決定. Only
// 決定 adds the unit; the close box closes it without one.
#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"
#include "platform/qt/StringGrid.h"

namespace tessary {

class TForm8 : public TEditorDialog {
  Q_OBJECT
public:
  TForm8();
  ~TForm8() override;

  // Shows Controls.NewUnitGrid modally; true when it was closed with 決定.
  bool Execute();
  // The grid from Controls.NewUnitGrid.
  void ShowGrid();
  void Button1Click();

  plat::TStringGrid* StringGrid1 = nullptr;
  plat::TButton* Button1 = nullptr;
  // 決定 was pressed during the current showing.
  bool Decided = false;
};

extern TForm8* Form8;

}  // namespace tessary
