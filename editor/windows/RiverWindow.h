#pragma once
// The river window TForm4: buttons that choose and clear the six river sides that a click of the
// river tool writes, and a preview of the chosen sides. It stays on top and does not block the
// main window.
#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"

namespace tessary {

class TForm4 : public TEditorDialog {
  Q_OBJECT
public:
  TForm4();
  ~TForm4() override;

  // Shows the preview as drawn last.
  void ShowPreview();

  plat::TImage* Image1 = nullptr;
  // Button1..Button6 choose side 1..6, Button8..Button13 clear side 1..6, Button7 clears all.
  plat::TButton* Button1 = nullptr;
  plat::TButton* Button2 = nullptr;
  plat::TButton* Button3 = nullptr;
  plat::TButton* Button4 = nullptr;
  plat::TButton* Button5 = nullptr;
  plat::TButton* Button6 = nullptr;
  plat::TButton* Button7 = nullptr;
  plat::TButton* Button8 = nullptr;
  plat::TButton* Button9 = nullptr;
  plat::TButton* Button10 = nullptr;
  plat::TButton* Button11 = nullptr;
  plat::TButton* Button12 = nullptr;
  plat::TButton* Button13 = nullptr;
};

extern TForm4* Form4;

}  // namespace tessary
