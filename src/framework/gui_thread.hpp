#pragma once
#include <functional>

namespace app {

// Runs `fn` on the GUI thread: at once when called there, otherwise from the main loop.
// The GUI thread never waits for a worker; workers post results back with this.
void post_to_gui(std::function<void()> fn);

// Runs `fn` on the GUI thread and waits for it (at once when already there). False when it did
// not run: the loop has ended, or it did not come round within a long grace time.
bool run_on_gui_and_wait(std::function<void()> fn);

}  // namespace app
