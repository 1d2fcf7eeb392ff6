#pragma once
// The notice, confirm and choice box.
#include "platform/qt/Forms.h"

class TForm2 : public plat::TForm {
  Q_OBJECT
public:
  TForm2();
};

extern TForm2* Form2;
