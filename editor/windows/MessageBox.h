#pragma once
// The message box TForm3: a notice with a caption and an OK button, on top of the other windows.
#include <string>

#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"

namespace tessary {

class TForm3 : public TEditorDialog {
  Q_OBJECT
public:
  TForm3();
  ~TForm3() override;

  // Shows the text under the caption and returns once the box is closed (OK or its close box).
  // A CR in the text breaks the line; the box grows for a text longer than its design holds.
  void ShowNotice(const std::string& caption, const std::string& text);

  void Button1Click();

  plat::TLabel* Label1 = nullptr;
  plat::TButton* Button1 = nullptr;

private:
  void FitToMessage();
};

extern TForm3* Form3;

}  // namespace tessary
