#pragma once
// The editor's main window TForm1: the map, units, settings, cities, endings and chip-picture
// tabs under the main menu. Its controls and handlers are built on top of this frame.
#include "platform/qt/Forms.h"

namespace tessary {

class TForm1 : public plat::TForm {
  Q_OBJECT
public:
  TForm1();
  ~TForm1() override;
};

extern TForm1* Form1;

}  // namespace tessary
