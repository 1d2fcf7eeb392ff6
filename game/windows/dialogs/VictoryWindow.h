#pragma once
// The victory-conditions window: what each side must do to win the loaded scenario.
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm10 : public plat::TForm {
  Q_OBJECT
public:
  TForm10();

  // Fills the labels from the loaded scenario and shows the window modally.
  void ShowVictoryConditions();

  // Side 1's conditions, then side 0's.
  plat::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
  plat::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label8 = nullptr;
};

extern TForm10* Form10;
