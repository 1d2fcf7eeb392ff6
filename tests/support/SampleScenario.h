#pragma once
// The sample scenario of data/, for the tests and benchmarks that play or time the rules on a
// real map.
#include <filesystem>

namespace testsupport {

// The folder of the sample scenario, its combat results table and its pictures.
std::filesystem::path SampleDataDir();

// Reads data/shirasagi.dat into ScenarioBuffer and unpacks it into the live state, its pictures
// loaded from data/ (the current directory is kept). False when the file is missing, is not
// exactly one scenario record long, or does not unpack.
bool LoadSampleScenario();

// The same for another scenario file of data/ (the open-ground variant open_ground.dat, say).
bool LoadDataScenario(const char* name);

}  // namespace testsupport
