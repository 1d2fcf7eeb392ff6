/*
 * Creates the form, publishes it in Form5 and sets size and caption.
 */
#include "game/dialogs/AmountDialog.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() {
  Form5 = this;
  SetClientSize(300, 150);
  SetCaption("Form5");
}
