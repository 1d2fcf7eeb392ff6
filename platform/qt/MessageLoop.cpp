#include "platform/qt/MessageLoop.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace plat {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WaitUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (QCoreApplication::closingDown()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace plat
