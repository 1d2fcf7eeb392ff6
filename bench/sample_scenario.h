#pragma once
// The sample scenario of data/ for the benchmarks that time the rules on a real map.

// Starts the game state afresh and loads the sample scenario (and, when asked, the combat results
// table of data/), once per process. Ends the benchmark with a line on standard error naming it
// when a file is missing or refused.
void LoadSampleScenarioOnce(const char* bench, bool withCRT = false);

// The open-ground variant of the sample (data/open_ground.dat), loaded afresh into the game state
// on every call; ends the benchmark like LoadSampleScenarioOnce when it is missing or refused.
void LoadOpenGroundScenario(const char* bench);
