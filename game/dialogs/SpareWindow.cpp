/*
 * Form8 is null until this constructor runs and stores the form.
 */
#include "game/dialogs/SpareWindow.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() {
  Form8 = this;
  SetClientSize(300, 150);
  SetCaption("Form8");
}
