#pragma once
// The text entry TForm6: one edit and its button. The edit keeps its text between calls, so it
// offers the text entered last ("Edit1" at the first use).
#include <optional>
#include <string>

#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TextControls.h"

namespace tessary {

class TForm6 : public TEditorDialog {
  Q_OBJECT
public:
  TForm6();
  ~TForm6() override;

  // The text of Edit1 (CP932) when the button closes the window; nothing when its close box does.
  std::optional<std::string> AskText();

  // Closes the window with the text, unless it holds characters that CP932 cannot hold: then a
  // notice names them and the window stays open for the text to be mended.
  void Button1Click();

  plat::TEdit* Edit1 = nullptr;
  plat::TButton* Button1 = nullptr;

  // The button closed the window during the current showing.
  bool Decided = false;
};

extern TForm6* Form6;

}  // namespace tessary
