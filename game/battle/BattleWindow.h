#pragma once
// The battle window.
#include "platform/qt/Forms.h"

class TForm4 : public plat::TForm {
  Q_OBJECT
public:
  TForm4();
};

extern TForm4* Form4;
