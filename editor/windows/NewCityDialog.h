#pragma once
// The new-city dialog: the grid of one new city and 決定.
#include "platform/qt/Forms.h"

namespace tessary {

class TForm9 : public plat::TForm {
  Q_OBJECT
public:
  TForm9();
  ~TForm9() override;
};

extern TForm9* Form9;

}  // namespace tessary
