#include "game/dialogs/UnitWindow.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  Form3 = this;
  SetClientSize(400, 300);
  SetCaption("Form3");
}
