// Whole games of the sample scenario, the human side only ending its phases and the computer
// playing the other side from the first turn to the ending, every phase checked by the turn
// watch of the test kit. tools/soak plays many more seeds by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/rules/MoveRules.h"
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

// The floods' replays change nothing in a game: the same games with them switched off, on the
// open-ground scenario (where the computer's floods replay most) and the sample, for either side as
// the computer (the long games of the human on side 1 for their first ten turns).
TEST(ComputerSoakTest, GamesWithoutTheFloodReplaysAreTheSame) {
  struct Case {
    const char* scenario;
    std::uint64_t seed;
    int playerSide;
    int phaseLimit;
  };
  for (const Case& c : {Case{"open_ground.dat", 1, 1, 30}, Case{"open_ground.dat", 3, 0, 400},
                        Case{"shirasagi.dat", 4, 1, 400}}) {
    SCOPED_TRACE(testing::Message() << c.scenario << ", seed " << c.seed << ", human side " << c.playerSide);
    auto play = [&] {
      testsupport::TSoakOptions options;
      options.dataDir = std::filesystem::path(CORVANE_SOURCE_DIR) / "data";
      options.scenario = options.dataDir / c.scenario;
      options.seed = c.seed;
      options.playerSide = c.playerSide;
      options.phaseLimit = c.phaseLimit;
      return testsupport::PlaySampleGame(options);
    };
    const std::int64_t replaysBefore = FloodMemoReplays();
    const testsupport::TSoakResult replayed = play();
    const std::int64_t replaysAfter = FloodMemoReplays();
    if (std::string(c.scenario) == "open_ground.dat") {
      EXPECT_GT(replaysAfter, replaysBefore);
    }
    const testsupport::TSoakResult plain = [&] {
      const testsupport::TFloodsWithoutReplays withoutReplays;
      return play();
    }();
    EXPECT_EQ(FloodMemoReplays(), replaysAfter);
    ASSERT_TRUE(plain.started);
    EXPECT_GT(plain.computerMoves, 0);
    EXPECT_EQ(replayed.digest, plain.digest);
    EXPECT_EQ(replayed.ended, plain.ended);
    EXPECT_EQ(replayed.winner, plain.winner);
    EXPECT_EQ(replayed.finalTurn, plain.finalTurn);
    EXPECT_EQ(replayed.computerMoves, plain.computerMoves);
    EXPECT_EQ(replayed.battles, plain.battles);
  }
  testsupport::ResetGameState();
}

}  // namespace
