#pragma once
#include <string>
#include <vector>

#include "framework/plugin.hpp"

namespace app::plugins {

// "exit" ends the process with the page's code; "restart" replaces the process with a fresh
// start of the same program and arguments.
Plugin process(std::vector<std::string> argv);

// The program's file as it was named at start (an AppImage's image, not its mount).
std::string program_file();

}  // namespace app::plugins
