/*
 * Constructs the form, storing it in Form10 before setting size and caption.
 */
#include "game/dialogs/VictoryWindow.h"

TForm10* Form10 = nullptr;

TForm10::TForm10() {
  Form10 = this;
  SetFormSize(678, 461);
  SetCaption("Form10");
}
