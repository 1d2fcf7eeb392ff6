#include "sample_scenario.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/rules/Header.h"
#include "game/rules/ScenarioIO.h"

bool LoadSampleScenario() {
  const std::filesystem::path dir = std::filesystem::path(CORVANE_SOURCE_DIR) / "data";
  std::ifstream in(dir / "shirasagi.dat", std::ios::binary);
  std::vector<char> bytes(sizeof(TScenarioRecord));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  std::memcpy(&ScenarioBuffer, bytes.data(), bytes.size());
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const bool ok = UnpackScenario();
  std::filesystem::current_path(here);
  return ok;
}
