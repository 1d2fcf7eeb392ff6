#pragma once
// The amount dialog.
#include "platform/qt/Forms.h"

class TForm5 : public plat::TForm {
  Q_OBJECT
public:
  TForm5();
};

extern TForm5* Form5;
