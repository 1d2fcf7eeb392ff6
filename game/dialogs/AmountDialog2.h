#pragma once
// The second amount dialog.
#include "platform/qt/Forms.h"

class TForm9 : public plat::TForm {
  Q_OBJECT
public:
  TForm9();
};

extern TForm9* Form9;
