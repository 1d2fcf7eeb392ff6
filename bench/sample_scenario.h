#pragma once
// The sample scenario of data/ for the benchmarks that time rules on a real map.

// Reads data/shirasagi.dat into ScenarioBuffer and unpacks it into the live state (its pictures
// loaded from data/, the current directory kept). False when the file is missing, short or does
// not unpack.
bool LoadSampleScenario();
