#pragma once
// The log of the tests' stand-ins: every request in the order it came, as text (UTF-8). Fakes
// built on one log interleave their entries.
#include <string>
#include <vector>

namespace testsupport {
using TLog = std::vector<std::string>;
}  // namespace testsupport
