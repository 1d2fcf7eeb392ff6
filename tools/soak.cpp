// soak: plays a scenario (the sample one unless a file is named) to its ending for a range of
// seeds, the human side only ending its phases and the computer playing the other side, and prints
// for each game the turns played, the ending reached and every fault the checks after each phase
// found. The combat results table and the pictures come from data/; a scenario file that the game
// refuses prints "not started" and the reason.
//
//   soak <first-seed> <last-seed> [0|1|both] [scenario]   the human side (1 as the sample stores it)
//
// Ends with status 1 when a game faulted or did not reach its ending (a refused file included).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Text.h"
#include "support/TurnHarness.h"

namespace {

const char* Ending(const testsupport::TSoakResult& r) {
  if (!r.started) return "not started";
  if (!r.ended) return "no ending";
  if (r.byObjective) return "objective";
  return r.finalTurn >= r.lastTurn ? "last turn" : "victory";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soak <first-seed> <last-seed> [0|1|both] [scenario]\n");
    return 2;
  }
  const unsigned long long first = std::strtoull(argv[1], nullptr, 10);
  const unsigned long long last = std::strtoull(argv[2], nullptr, 10);
  const std::string sides = argc > 3 ? argv[3] : "both";
  // Named from where soak was started; the games run inside data/.
  const std::filesystem::path scenario = argc > 4 ? std::filesystem::absolute(argv[4]) : std::filesystem::path();

  int games = 0, failed = 0, turns = 0, battles = 0, byObjective = 0, byLastTurn = 0;
  double slowest = 0;
  int endings[2][2] = {};  // [human side][winner]
  for (unsigned long long seed = first; seed <= last; ++seed)
    for (int side : {1, 0}) {
      if (sides != "both" && sides != std::to_string(side)) continue;
      testsupport::TSoakOptions options;
      options.dataDir = std::filesystem::path(CORVANE_SOURCE_DIR) / "data";
      options.scenario = scenario;
      options.seed = seed;
      options.playerSide = side;
      const auto start = std::chrono::steady_clock::now();
      const testsupport::TSoakResult r = testsupport::PlaySampleGame(options);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++games;
      turns += r.finalTurn;
      battles += r.battles;
      if (r.ended) (r.byObjective ? byObjective : byLastTurn) += 1;
      slowest = std::max(slowest, r.slowestComputerPhase);
      if (r.ended && (r.winner == 0 || r.winner == 1)) ++endings[side][r.winner];
      const bool bad = !r.ended || !r.faults.empty();
      failed += bad;
      std::printf("seed %llu human %d: %s, winner %d, turn %d/%d, points %d, %d computer phases (slowest %.3f s), "
                  "%d moves, %d battles, %zu faults, digest %016llx, %.2f s\n",
                  seed, side, Ending(r), r.winner, r.finalTurn, r.lastTurn, r.victoryPoints, r.computerPhases,
                  r.slowestComputerPhase, r.computerMoves, r.battles, r.faults.size(),
                  static_cast<unsigned long long>(r.digest), seconds);
      if (!r.started && !r.refusal.empty()) std::printf("  %s\n", plat::EscapeControlBytes(r.refusal).c_str());
      for (std::size_t i = 0; i < r.faults.size() && i < 20; ++i) std::printf("  %s\n", r.faults[i].c_str());
      std::fflush(stdout);
    }
  std::printf("%d games, %d turns, %d battles, %d failed, slowest computer phase %.3f s; endings: %d by the objective, "
              "%d at the last turn; human 1: side 0 won %d, side 1 won %d; human 0: side 0 won %d, side 1 won %d\n",
              games, turns, battles, failed, slowest, byObjective, byLastTurn, endings[1][0], endings[1][1],
              endings[0][0], endings[0][1]);
  return failed == 0 ? 0 : 1;
}
