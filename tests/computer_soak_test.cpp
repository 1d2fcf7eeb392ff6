// Whole games of the sample scenario, the human side only ending its phases and the computer
// playing the other side from the first turn to the ending, every phase checked by the turn
// watch of the test kit. tools/soak plays many more seeds by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameState.h"
#include "support/TurnHarness.h"

namespace {

testsupport::TSoakResult Play(std::uint64_t seed, int playerSide) {
  testsupport::TSoakOptions options;
  options.dataDir = std::filesystem::path(CORVANE_SOURCE_DIR) / "data";
  options.seed = seed;
  options.playerSide = playerSide;
  return testsupport::PlaySampleGame(options);
}

TEST(ComputerSoakTest, TheSampleScenarioPlaysToItsEndingFromEitherSide) {
  for (int playerSide : {1, 0})
    for (std::uint64_t seed : {1u, 2u}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", human side " << playerSide);
      const testsupport::TSoakResult r = Play(seed, playerSide);
      ASSERT_TRUE(r.started);
      EXPECT_TRUE(r.ended);
      EXPECT_TRUE(r.winner == 0 || r.winner == 1);
      // Either side 1 took the objective or the last turn was reached.
      EXPECT_TRUE(r.byObjective || r.finalTurn >= r.lastTurn) << "turn " << r.finalTurn;
      EXPECT_GE(r.computerPhases, r.finalTurn - 1);
      EXPECT_GT(r.computerMoves, 0);
      for (const std::string& f : r.faults) ADD_FAILURE() << f;
    }
  testsupport::ResetGameState();
}

TEST(ComputerSoakTest, TheSameSeedPlaysTheSameGame) {
  const testsupport::TSoakResult first = Play(3, 0);
  const testsupport::TSoakResult again = Play(3, 0);
  EXPECT_EQ(first.digest, again.digest);
  EXPECT_EQ(first.battles, again.battles);
  EXPECT_EQ(first.finalTurn, again.finalTurn);
  testsupport::ResetGameState();
}

}  // namespace
