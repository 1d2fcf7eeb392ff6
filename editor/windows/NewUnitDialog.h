#pragma once
// The new-unit dialog: the grid of one new unit and 決定.
#include "platform/qt/Forms.h"

namespace tessary {

class TForm8 : public plat::TForm {
  Q_OBJECT
public:
  TForm8();
  ~TForm8() override;
};

extern TForm8* Form8;

}  // namespace tessary
