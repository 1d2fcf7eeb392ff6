/*
 * Runs a modal text box on a nested event loop and keeps a guarded pointer to the innermost one,
 * so code that this loop runs can find it.
 */
#include "platform/qt/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

namespace plat {

namespace {
QPointer<QMessageBox> g_shown;
}  // namespace

void ShowMessage(const std::string& cp932Text) {
  QString text = ToQt(cp932Text);
  // Pairs go first, or one "\r\n" would become two breaks.
  text.replace("\r\n", "\n").replace('\r', '\n');
  QMessageBox box(Application.MainForm);
  box.setWindowTitle(Application.Title.empty() ? QCoreApplication::applicationName() : ToQt(Application.Title));
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setIcon(QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setFont(DefaultFont());
  // Events handled inside exec() may show another box; when that one closes, the outer box becomes
  // the shown one again.
  QPointer<QMessageBox> outer = g_shown;
  g_shown = &box;
  box.exec();
  g_shown = outer;
}

QMessageBox* ShownMessage() { return g_shown.data(); }

}  // namespace plat
