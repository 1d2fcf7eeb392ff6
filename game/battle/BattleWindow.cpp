#include "game/battle/BattleWindow.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  Form4 = this;
  SetClientSize(600, 400);
  SetCaption("Form4");
}
