#pragma once
// The one application object of a test program that shows windows.
#include <QApplication>

namespace testsupport {

// Made on the first call, named after the running program, and kept until the program ends.
QApplication& TestApplication();

}  // namespace testsupport
