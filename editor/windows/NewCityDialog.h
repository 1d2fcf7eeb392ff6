#pragma once
// The new-city dialog TForm9: the grid of one new city (its titles and its row 1) and 決定. Only
// 決定 adds the city; the close box closes it without one.
#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"
#include "platform/qt/StringGrid.h"

namespace tessary {

class TForm9 : public TEditorDialog {
  Q_OBJECT
public:
  TForm9();
  ~TForm9() override;

  // Shows Controls.NewCityGrid modally; true when it was closed with 決定.
  bool Execute();
  // The grid from Controls.NewCityGrid.
  void ShowGrid();
  void Button1Click();

  plat::TStringGrid* StringGrid2 = nullptr;
  plat::TButton* Button1 = nullptr;
  // 決定 was pressed during the current showing.
  bool Decided = false;
};

extern TForm9* Form9;

}  // namespace tessary
