// The editor program: the application object, the windows' answers to the rules, the nine forms
// in order, and the message loop.
#include <filesystem>
#include <memory>
#include <system_error>
#include <QApplication>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/windows/ChipPalette.h"
#include "editor/windows/EditorWindows.h"
#include "editor/windows/HQChooser.h"
#include "editor/windows/MainWindow.h"
#include "editor/windows/MessageBox.h"
#include "editor/windows/NewCityDialog.h"
#include "editor/windows/NewUnitDialog.h"
#include "editor/windows/Picker.h"
#include "editor/windows/RiverWindow.h"
#include "editor/windows/TextEntry.h"
#include "platform/qt/Application.h"

namespace {

int ProgramMain(int argc, char** argv) {
  // The application gets no title of its own and no help file.
  QApplication app(argc, argv);
  plat::LoadQtTranslations();
  // Every stored picture name is loaded from the folder that is current now.
  std::error_code ec;
  tessary::BaseDir = std::filesystem::current_path(ec).string();

  tessary::TEditorWindows windows;
  tessary::SetEditorUi(&windows);
  {
    std::unique_ptr<tessary::TForm1> form1 = std::make_unique<tessary::TForm1>();
    tessary::TForm2 form2;
    tessary::TForm3 form3;
    tessary::TForm4 form4;
    tessary::TForm5 form5;
    tessary::TForm6 form6;
    tessary::TForm7 form7;
    tessary::TForm8 form8;
    tessary::TForm9 form9;
    form1->show();
    const int rc = app.exec();
    // The main window goes first, while the windows its rules may still ask for exist.
    form1.reset();
    tessary::SetEditorUi(nullptr);
    return rc;
  }
}

}  // namespace

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
