/*
 * Sets up the form that Form2 points to once constructed.
 */
#include "game/dialogs/NoticeDialog.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  Form2 = this;
  SetClientSize(292, 114);
  SetCaption("Form2");
}
