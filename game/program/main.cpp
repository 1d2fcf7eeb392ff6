// The game program: the application object, the routine table of the rules, its ten windows in
// order, and the message loop.
#include <QApplication>

#include "game/windows/MainWindow.h"
#include "game/windows/BattleWindow.h"
#include "game/windows/dialogs/AmountDialog.h"
#include "game/windows/dialogs/AmountDialog2.h"
#include "game/windows/dialogs/EndingWindow.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/windows/dialogs/SpareWindow.h"
#include "game/windows/dialogs/UnitWindow.h"
#include "game/windows/dialogs/VersionWindow.h"
#include "game/windows/dialogs/VictoryWindow.h"
#include "game/program/GameRoutines.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  plat::Application.Title = SJ("Corvane");
  plat::Application.HelpFile = SJ("C:\\game\\Sorvale\\Brennmoor.chm");
  app.setApplicationName(plat::ToQt(plat::Application.Title));
  plat::LoadQtTranslations();
  InstallGameRoutines();

  // The main window is created first: its start-up touches no other window. A start-up that
  // cannot complete is told, and the program ends with a failure.
  auto* form1 = new TForm1();
  if (!form1->StartedUp()) {
    const int status = form1->ReportFailedStartup();
    delete form1;
    return status;
  }
  new TForm2();
  new TForm3();
  new TForm4();
  new TForm5();
  new TForm6();
  new TForm7();
  new TForm8();
  new TForm9();
  new TForm10();

  form1->show();
  int rc = app.exec();
  delete form1;
  return rc;
}
