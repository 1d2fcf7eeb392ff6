#include "game/dialogs/UnitWindow.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  Form3 = this;
  // The background picture under everything fills the client area.
  SetFormSize(507, 276, 497, 241);
  SetCaption("Form3");
}
