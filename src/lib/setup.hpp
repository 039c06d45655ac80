#pragma once
// What runs once the main window exists: the URL-scheme registration, the main window back in its
// saved place, and the quick-add window when the program was started for it.
#include <string>
#include <vector>

#include "framework/app.hpp"
#include "plugins/deep_link.hpp"

namespace app {

inline constexpr const char* quick_add_argument = "--quick-add";

// Whether any argument, the program path included, is exactly "--quick-add".
bool asks_for_quick_add(const std::vector<std::string>& args);

// The setup hook (GUI thread, once); never fails.
void setup_app(App& app, const plugins::DeepLinks& links, const std::vector<std::string>& args);

}  // namespace app
