#include "support/QtTestSupport.h"

#include <errno.h>

namespace testsupport {

QApplication& TestApplication() {
  static int argc = 1;
  static char* argv[] = {program_invocation_name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace testsupport
