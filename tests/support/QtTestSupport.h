#pragma once
// The one application object of a test program that shows windows, and the clock of the tests'
// timed waits.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <QApplication>

#include "platform/qt/Forms.h"
#include "platform/qt/MessageLoop.h"

namespace testsupport {

// Made on the first call, named after the running program, and kept until the program ends.
QApplication& TestApplication();

// While it lives: a plain window standing in for the main window, its client area 866 x 600 at
// (58, 105), shown and installed as plat::Application.MainForm (the test application made first).
// MainForm is cleared when it goes.
class TStandInMainWindow {
  struct TApplicationFirst {
    TApplicationFirst();
  } application_;

public:
  TStandInMainWindow();
  ~TStandInMainWindow();
  TStandInMainWindow(const TStandInMainWindow&) = delete;
  TStandInMainWindow& operator=(const TStandInMainWindow&) = delete;

  plat::TForm* operator->() { return &form; }

  plat::TForm form;
};

// Where a label of the window falls short of its text (its width and height against the text's in
// its font, measured by Qt's own layout of the lines), or lies outside the window's client area;
// empty when every label of the window shows its text whole.
std::string LabelFaults(const plat::TForm& form);
// The height of the window's menu bar, 0 without one.
int MenuHeight(const plat::TForm& form);

// A left click (press and release) at a point of a widget, posted: it waits among the events until
// they are next dispatched.
void PostClick(QWidget* widget, QPoint at);
// A mouse event of the type at widget pixel (x, y) for the button, handled at once; every event
// but a release holds the button.
void SendMouse(QWidget* widget, QEvent::Type type, int x, int y, Qt::MouseButton button);

// A clock on which no time passes but what the waits ask for, so that timed waits take no time
// and their sequence can be read back. A wait that pumps dispatches the events that are waiting
// then (a click posted earlier arrives there), then runs onWait.
class TFakeClock : public plat::TWaitClock {
public:
  struct TWait {
    std::uint32_t Ms;
    bool Pumped;
  };
  void Wait(std::uint32_t ms, bool pumpMessages) override;
  // The waits of each kind so far.
  int Count(bool pumped) const;

  std::uint64_t now = 0;      // milliseconds waited in all
  std::vector<TWait> waits;   // in order
  // Runs inside each wait, after its events.
  std::function<void(const TWait&)> onWait;
};

}  // namespace testsupport
