#include "game/battle/BattleWindow.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  Form4 = this;
  // The background picture under the other controls fills the client area.
  SetFormSize(630, 601, 617, 561);
  SetCaption("Form4");
}
