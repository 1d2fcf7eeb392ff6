#pragma once
// A scripted source in place of the generator, for runs that must draw known numbers.
#include <functional>

namespace plat {

// Replaces the generator by source (an empty function restores it). The source is asked only
// for n >= 1 and its answer is taken as it is.
void SetRandomSource(std::function<int(int)> source);

} // namespace plat
