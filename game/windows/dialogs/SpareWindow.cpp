/*
 * Lays out a small fixed window with two buttons and publishes it in Form8.
 */
#include "game/windows/dialogs/SpareWindow.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() {
  Form8 = this;
  SetFormSize(312, 187);
  SetCaption("Form8");
  Button1 = new plat::TButton(Client(), 40, 100, 75, 25, "OK");
  Button2 = new plat::TButton(Client(), 184, 100, 75, 25, "Cancel");
}
