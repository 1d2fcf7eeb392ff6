#include "editor/windows/NewUnitDialog.h"

namespace tessary {

TForm8* Form8 = nullptr;

TForm8::TForm8() {
  Form8 = this;
  SetFormSize(653, 158);
  SetCaption("Form8");
  // Closing a dialog never ends the program; the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);
}

TForm8::~TForm8() {
  if (Form8 == this) Form8 = nullptr;
}

}  // namespace tessary
