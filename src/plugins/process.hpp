#pragma once
#include <string>
#include <vector>

#include "framework/plugin.hpp"

namespace app::plugins {

// "exit" ends the process with the page's code; "restart" replaces the process with a fresh
// start of the same program and arguments.
Plugin process(std::vector<std::string> argv);

}  // namespace app::plugins
