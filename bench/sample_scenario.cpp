/*
 * Resets and initialises the game state before reading a scenario into it, and turns a failed load
 * into a message and exit status 1, so callers have no result to check.
 */
#include "sample_scenario.h"

#include <cstdio>
#include <cstdlib>

#include "game/rules/Startup.h"
#include "support/GameState.h"
#include "support/SampleScenario.h"
#include "support/TestSupport.h"

void LoadSampleScenarioOnce(const char* bench, bool withCRT) {
  // The initialiser runs on the first call alone, so that call's withCRT decides whether the table
  // is read; later calls leave the state as it is.
  static const bool loaded = [withCRT] {
    testsupport::ResetGameState();
    InitialiseGameState();
    if (!testsupport::LoadSampleScenario()) return false;
    if (!withCRT) return true;
    const testsupport::TCurrentDir inData(testsupport::SampleDataDir());
    return LoadCRT("CRT.txt");
  }();
  if (!loaded) {
    std::fprintf(stderr, "%s: the sample scenario data/shirasagi.dat%s is missing or refused\n", bench,
                 withCRT ? " or data/CRT.txt" : "");
    std::exit(1);
  }
}

void LoadOpenGroundScenario(const char* bench) {
  testsupport::ResetGameState();
  InitialiseGameState();
  if (!testsupport::LoadDataScenario("open_ground.dat")) {
    std::fprintf(stderr, "%s: the open-ground scenario data/open_ground.dat is missing or refused\n", bench);
    std::exit(1);
  }
}
