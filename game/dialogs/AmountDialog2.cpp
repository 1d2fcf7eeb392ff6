/*
 * Builds the form behind Form9, with a fixed client size and caption.
 */
#include "game/dialogs/AmountDialog2.h"

TForm9* Form9 = nullptr;

TForm9::TForm9() {
  Form9 = this;
  SetClientSize(300, 150);
  SetCaption("Form9");
}
