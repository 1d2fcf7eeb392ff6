#pragma once
// A two-button window of the design that the game creates and never shows.
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm8 : public plat::TForm {
  Q_OBJECT
public:
  TForm8();

  plat::TButton* Button1 = nullptr;
  plat::TButton* Button2 = nullptr;
};

extern TForm8* Form8;
