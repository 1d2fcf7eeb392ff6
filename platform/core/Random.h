#pragma once
// The one random generator of a program.
#include <cstdint>

namespace plat {

// Uniform on 0..n-1; 0 for n <= 0.
int Random(int n);
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value.
void RandSeed(std::uint64_t seed);

} // namespace plat
