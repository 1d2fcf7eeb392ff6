#pragma once
// What the editor's small windows share: their design's outer size and caption, the place on the
// screen where they first appear, and that closing one never ends the program.
#include <string>

#include "platform/qt/Forms.h"

namespace tessary {

class TEditorDialog : public plat::TForm {
  Q_OBJECT
public:
  // Where a window without a designed place appears: centred on the main window at every showing.
  static constexpr int kCentred = -1;

protected:
  // The outer size and caption of the design; the window first appears with its frame's corner at
  // (left, top) of the screen and afterwards where the author left it.
  TEditorDialog(int width, int height, const std::string& caption, int left, int top);

  // Shows the window modally above the palette and the river window, which stay on top of the
  // others only while no dialog waits for an answer; returns ModalResult.
  int ShowModalAboveTools();

  void showEvent(QShowEvent* event) override;

private:
  int left_, top_;
  bool placed_ = false;
};

// Moves the window so that its frame's top-left corner lies at (left, top) of the screen; before
// the window manager has framed it, as if its frame were the main window's.
void PlaceFrameAt(QWidget& window, int left, int top);

}  // namespace tessary
