#pragma once
// The version window.
#include "platform/qt/Forms.h"

class TForm6 : public plat::TForm {
  Q_OBJECT
public:
  TForm6();
};

extern TForm6* Form6;
