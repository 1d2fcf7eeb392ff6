#pragma once
// The HQ chooser TForm7: the candidates' names in a list, OK and CANCEL.
#include <string>
#include <vector>

#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"

namespace tessary {

class TForm7 : public TEditorDialog {
  Q_OBJECT
public:
  TForm7();
  ~TForm7() override;

  // Lists the names (CP932) with the first selected and returns the row chosen with OK or a
  // double click; -1 for CANCEL, the close box, or no name to choose (the window then does not
  // open).
  int ChooseHQ(const std::vector<std::string>& names);

  void ListBox1DblClick();
  void Button1Click();
  void Button2Click();

  plat::TListBox* ListBox1 = nullptr;
  plat::TButton* Button1 = nullptr;
  plat::TButton* Button2 = nullptr;

  // OK or a double click closed the window during the current showing.
  bool Decided = false;
};

extern TForm7* Form7;

}  // namespace tessary
