#pragma once
// Nested message loops on the one user-interface thread.
#include <functional>

namespace plat {

// Dispatches the events that are waiting, then returns.
void ProcessMessages();
// Dispatches events, sleeping while there are none, until done() holds (tested after every
// batch of events). Never spins the processor.
void WaitUntil(const std::function<bool()>& done);

}  // namespace plat
