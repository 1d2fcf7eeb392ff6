#pragma once
// Nested message loops on the one user-interface thread.
#include <cstdint>
#include <functional>

namespace plat {

// Dispatches the events that are waiting, then returns.
void ProcessMessages();
// Dispatches events, sleeping while there are none, until done() holds (tested after every
// batch of events) or the program is ending (Application.Terminated). Never spins the processor.
void WaitUntil(const std::function<bool()>& done);

// The clock that timed waits of the controls run on (a control may be given another, such as a
// clock that only counts the time asked for).
class TWaitClock {
public:
  virtual ~TWaitClock() = default;
  // Returns once ms milliseconds have passed: asleep, with the events left waiting, or, when
  // pumpMessages, dispatching the events as they come. A wait that pumps ends early when the
  // application is closing down or terminated.
  virtual void Wait(std::uint32_t ms, bool pumpMessages) = 0;
};
// The system's clock: it sleeps, or waits in a nested loop on a timer.
TWaitClock& SystemClock();

}  // namespace plat
