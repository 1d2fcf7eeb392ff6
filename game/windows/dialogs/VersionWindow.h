#pragma once
// The version window: the program's name, version and credits; shown without waiting.
#include <vector>

#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm6 : public plat::TForm {
  Q_OBJECT
public:
  TForm6();

  plat::TPanel* Panel1 = nullptr;
  plat::TLabel* Label2 = nullptr;
  plat::TLabel* ProductName = nullptr;
  plat::TLabel* Version = nullptr;
  plat::TLabel* Label3 = nullptr;
  plat::TLabel* Label4 = nullptr;
  plat::TLabel* Label9 = nullptr;
  // The credit lines right of the headings.
  std::vector<plat::TLabel*> CreditLines;
};

extern TForm6* Form6;
