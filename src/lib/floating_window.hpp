#pragma once
// The quick-add and tray-panel windows share one shape: borderless, transparent, of a fixed size,
// above other windows on every workspace, outside the task bar, created hidden.
#include <functional>
#include <string>

#include "framework/app.hpp"

namespace app {

// Creates the window on the GUI thread unless it exists, then runs `then` there. Building a web
// view takes a while, so the caller never waits for it.
void create_floating_window(App& app, std::string label, std::string page, int width, int height,
                            std::function<void()> then);

}  // namespace app
