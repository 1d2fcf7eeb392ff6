#include "editor/windows/MainWindow.h"

#include "editor/rules/Startup.h"
#include "platform/qt/Application.h"

namespace tessary {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Form1 = this;
  plat::Application.MainForm = this;
  SetFormSize(966, 638);
  SetCaption("Form1");
  move(58, 105);
  FormCreate();
  // The main window is shown once.
  OnShow = [] { FormShow(); };
}

TForm1::~TForm1() {
  if (plat::Application.MainForm == this) plat::Application.MainForm = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

}  // namespace tessary
