#include "editor/windows/NewCityDialog.h"

namespace tessary {

TForm9* Form9 = nullptr;

TForm9::TForm9() {
  Form9 = this;
  SetFormSize(543, 136);
  SetCaption("Form9");
  // Closing a dialog never ends the program; the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);
}

TForm9::~TForm9() {
  if (Form9 == this) Form9 = nullptr;
}

}  // namespace tessary
