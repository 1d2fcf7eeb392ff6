/*
 * Runs nested event loops on the calling thread. WaitUntil tests a condition between batches of
 * events, and the clock's pumping wait builds on it with a timer that sets the flag being tested.
 * Both give up once the application is closing down or terminated.
 */
#include "platform/qt/MessageLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/qt/Application.h"

namespace plat {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WaitUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (QCoreApplication::closingDown() || Application.Terminated) return;
    // This blocks until an event arrives, so whatever makes done() true must come with one; a flag
    // set without an event is noticed only at the next.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

namespace {

class TSystemClock : public TWaitClock {
public:
  void Wait(std::uint32_t ms, bool pumpMessages) override {
    const auto duration = std::chrono::milliseconds(ms);
    if (!pumpMessages) {
      std::this_thread::sleep_for(duration);
      return;
    }
    // A timer's interval is an int: a longer wait runs on several.
    const auto deadline = std::chrono::steady_clock::now() + duration;
    for (;;) {
      // Rounded up, so 0.4 ms left still waits 1 ms and the wait does not end before its deadline.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || QCoreApplication::closingDown() || Application.Terminated) return;
      bool due = false;
      QTimer timer;
      timer.setSingleShot(true);
      timer.setTimerType(Qt::PreciseTimer);
      QObject::connect(&timer, &QTimer::timeout, [&due] { due = true; });
      timer.start(std::min(left, std::chrono::milliseconds(std::chrono::hours(1))));
      WaitUntil([&due] { return due; });
    }
  }
};

}  // namespace

TWaitClock& SystemClock() {
  static TSystemClock clock;
  return clock;
}

}  // namespace plat
