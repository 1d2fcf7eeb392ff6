#pragma once
// The one random generator of a program.
#include <cstdint>
#include <functional>

namespace plat {

// Uniform on 0..n-1; 0 for n <= 0.
int Random(int n);
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value (tests).
void RandSeed(std::uint64_t seed);
// Replaces the generator by a scripted source (tests); an empty function restores it.
// The source is asked only for n >= 1 and its answer is taken as it is.
void SetRandomSource(std::function<int(int)> source);

} // namespace plat
