#pragma once
#include <string>
#include <vector>

#include "framework/plugin.hpp"

namespace app::plugins {

// Remembers whether each window was maximised and puts that back when the window is created
// again. Windows in `deny` are never saved or restored. The file lives in the config folder.
Plugin window_state(std::vector<std::string> deny);

// The remembered flags, read from and written to the state file's text (exposed for tests).
struct WindowStates {
    std::vector<std::pair<std::string, bool>> maximized;  // label → flag
};
WindowStates parse_window_states(const std::string& text);
std::string write_window_states(const WindowStates& states);

}  // namespace app::plugins
