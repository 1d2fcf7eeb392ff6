#include "support/QtTestSupport.h"

#include <errno.h>

#include <algorithm>

#include <QFontMetrics>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/Application.h"
#include "platform/qt/Controls.h"

namespace testsupport {

QApplication& TestApplication() {
  // QApplication keeps a reference to argc and uses argv for its whole life, so both are static;
  // the application itself is never deleted.
  static int argc = 1;
  static char* argv[] = {program_invocation_name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

TStandInMainWindow::TApplicationFirst::TApplicationFirst() { TestApplication(); }

TStandInMainWindow::TStandInMainWindow() {
  form.SetClientSize(866, 600);
  form.move(58, 105);
  form.show();
  plat::Application.MainForm = &form;
}

TStandInMainWindow::~TStandInMainWindow() {
  plat::Application.MainForm = nullptr;
}

std::string LabelFaults(const plat::TForm& form) {
  std::string faults;
  for (const plat::TLabel* label : form.findChildren<plat::TLabel*>()) {
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    const QSize needed = fm.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, text).size();
    // The bounding rectangle and the advance of a line can differ, so the label must be as wide as
    // the larger of the two.
    int advance = 0;
    for (const QString& line : text.split('\n')) advance = std::max(advance, fm.horizontalAdvance(line));
    const QRect onClient(label->mapTo(form.Client(), QPoint(0, 0)), label->size());
    const std::string name = "\"" + text.toStdString() + "\"";
    if (label->width() < std::max(needed.width(), advance) || label->height() < needed.height())
      faults += name + " is cut; ";
    if (!text.isEmpty() && !form.Client()->rect().contains(onClient)) faults += name + " lies outside the window; ";
  }
  return faults;
}

int MenuHeight(const plat::TForm& form) {
  const auto* bar = form.findChild<QMenuBar*>();
  return bar ? bar->height() : 0;
}

void PostClick(QWidget* widget, QPoint at) {
  const QPointF local(at), global(widget->mapToGlobal(at));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    // The event queue takes ownership of a posted event and deletes it, hence new without delete.
    QCoreApplication::postEvent(widget, new QMouseEvent(type, local, global, Qt::LeftButton, held, Qt::NoModifier));
  }
}

void SendMouse(QWidget* widget, QEvent::Type type, int x, int y, Qt::MouseButton button) {
  const QPointF at(x, y);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  // sendEvent returns after handling, so the event can live on the stack.
  QMouseEvent e(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &e);
}

void TFakeClock::Wait(std::uint32_t ms, bool pumpMessages) {
  now += ms;
  // The wait is recorded before events run, and a local copy is passed on, because a handler that
  // waits again may reallocate waits.
  const TWait wait{ms, pumpMessages};
  waits.push_back(wait);
  if (pumpMessages) plat::ProcessMessages();
  if (onWait) onWait(wait);
}

int TFakeClock::Count(bool pumped) const {
  return static_cast<int>(std::count_if(waits.begin(), waits.end(), [&](const TWait& w) { return w.Pumped == pumped; }));
}

}  // namespace testsupport
