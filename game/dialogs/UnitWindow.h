#pragma once
// Unit information and the command window.
#include "platform/qt/Forms.h"

class TForm3 : public plat::TForm {
  Q_OBJECT
public:
  TForm3();
};

extern TForm3* Form3;
