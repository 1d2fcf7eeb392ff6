/*
 * Draws integers from one process-wide 64-bit Mersenne Twister, or from a scripted function while
 * one is installed. A single mutex guards the engine and the source pointer, so any thread may
 * draw, seed or switch.
 */
#include "platform/core/Random.h"
#include "platform/core/RandomSource.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <random>

namespace plat {

namespace {

struct Generator {
  std::mutex mutex;
  // Until Randomize or RandSeed is called the seed is this constant, so each run draws the same
  // sequence.
  std::mt19937_64 engine{5489u};
  std::shared_ptr<const std::function<int(int)>> source;
};

Generator& Gen() {
  static Generator g;
  return g;
}

} // namespace

int Random(int n) {
  if (n <= 0) return 0;
  Generator& g = Gen();
  std::shared_ptr<const std::function<int(int)>> source;
  {
    std::lock_guard lock(g.mutex);
    if (!g.source) return std::uniform_int_distribution<int>(0, n - 1)(g.engine);
    // The copied shared_ptr keeps the function alive if SetRandomSource replaces it during the
    // call.
    source = g.source;
  }
  return (*source)(n);  // called unlocked, so a script may itself use Random
}

void Randomize() {
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count() ^
               std::chrono::steady_clock::now().time_since_epoch().count();
  RandSeed(static_cast<std::uint64_t>(ticks));
}

void RandSeed(std::uint64_t seed) {
  Generator& g = Gen();
  std::lock_guard lock(g.mutex);
  g.engine.seed(seed);
}

void SetRandomSource(std::function<int(int)> source) {
  Generator& g = Gen();
  std::lock_guard lock(g.mutex);
  if (source)
    g.source = std::make_shared<const std::function<int(int)>>(std::move(source));
  else
    g.source.reset();
}

} // namespace plat
