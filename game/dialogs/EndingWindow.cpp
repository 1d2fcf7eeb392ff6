#include "game/dialogs/EndingWindow.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() {
  Form7 = this;
  // The ending picture at (0, 0) fills the client area's width.
  SetFormSize(798, 600, 790);
  SetCaption("Form7");
}
