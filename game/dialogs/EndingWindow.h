#pragma once
// The ending window: the winner's picture and the typed narration.
#include "platform/qt/Forms.h"

class TForm7 : public plat::TForm {
  Q_OBJECT
public:
  TForm7();
};

extern TForm7* Form7;
