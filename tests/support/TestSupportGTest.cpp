// The GTest side of TestSupport.h: the temporary folder named after the running test.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

namespace testsupport {

namespace {

// <suite>_<test> of the running test, empty outside one.
std::string RunningTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return {};
  return std::string(test->test_suite_name()) + "_" + test->name();
}

}  // namespace

TempCurrentDir::TempCurrentDir() : TempCurrentDir(RunningTest()) {}

}  // namespace testsupport
