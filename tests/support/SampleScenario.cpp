/*
 * Loads a scenario file from the source tree's data folder into the live game state, going through
 * ScenarioBuffer, and reports failure by returning false.
 */
#include "support/SampleScenario.h"

#include <system_error>

#include "game/rules/Header.h"
#include "game/rules/ScenarioIO.h"
#include "support/TestSupport.h"

namespace testsupport {

std::filesystem::path SampleDataDir() { return std::filesystem::path(CORVANE_SOURCE_DIR) / "data"; }

bool LoadSampleScenario() { return LoadDataScenario("shirasagi.dat"); }

bool LoadDataScenario(const char* name) {
  const std::filesystem::path file = SampleDataDir() / name;
  std::error_code error;
  // This overload reports a missing file through error instead of throwing, so the caller simply
  // gets false.
  if (std::filesystem::file_size(file, error) != sizeof(TScenarioRecord) || error) return false;
  if (ReadScenarioFile(file, ScenarioBuffer).Refused()) return false;
  const TCurrentDir inData(SampleDataDir());
  return UnpackScenario();
}

}  // namespace testsupport
