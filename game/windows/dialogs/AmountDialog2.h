#pragma once
// The reinforcement-wait amount dialog (the behaviour is TAmountForm's).
#include "game/windows/dialogs/AmountDialog.h"

class TForm9 : public TAmountForm {
  Q_OBJECT
public:
  TForm9();
};

extern TForm9* Form9;
