#include "game/dialogs/EndingWindow.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() {
  Form7 = this;
  SetClientSize(798, 600);
  SetCaption("Form7");
}
