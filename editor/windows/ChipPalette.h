#pragma once
// The chip palette TForm2: the whole strip of the 14 terrain chips, from which a press picks the
// chip that the terrain and fill tools paint. It stays on top and does not block the main window.
#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"

namespace tessary {

class TForm2 : public TEditorDialog {
  Q_OBJECT
public:
  TForm2();
  ~TForm2() override;

  // A press of any button on the strip at pixel (x, y).
  void Image1MouseDown(int x, int y);
  // The caption and the chip's name from the controls' texts, the strip as the map draws it.
  void ShowControls();

  plat::TLabel* Label1 = nullptr;
  plat::TLabel* Label2 = nullptr;
  plat::TImage* Image1 = nullptr;
};

extern TForm2* Form2;

// The palette's strip: all 14 chips of 60 pixels, so that each can be picked.
constexpr int PaletteStripWidth = 840;

}  // namespace tessary
