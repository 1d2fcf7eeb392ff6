/*
 * Replaces the global random source with a queue for the object's lifetime; the callback captures
 * this, so the destructor must remove it.
 */
#include "support/ScriptedDraws.h"

#include "platform/core/RandomSource.h"

namespace testsupport {

TScriptedDraws::TScriptedDraws() {
  plat::SetRandomSource([this](int n) {
    asked.push_back(n);
    if (draws.empty()) {
      ++overdrawn;
      return 0;
    }
    const int v = draws.front();
    draws.pop_front();
    return v;
  });
}

TScriptedDraws::~TScriptedDraws() { plat::SetRandomSource({}); }

void TScriptedDraws::Dice(std::initializer_list<int> faces) {
  // Stored as Random(6) results: face 6 becomes 5.
  for (int face : faces) draws.push_back(face - 1);
}

}  // namespace testsupport
