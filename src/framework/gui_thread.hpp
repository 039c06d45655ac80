#pragma once
#include <functional>

namespace app {

// Runs `fn` on the GUI thread: at once when called there, otherwise from the main loop.
// The GUI thread never waits for a worker; workers post results back with this.
void post_to_gui(std::function<void()> fn);

}  // namespace app
