#pragma once
// A later start of the program hands its arguments to this one: a link goes to the pages, then
// "--quick-add" toggles the quick-add window, and anything else brings the main window forward.
#include <functional>
#include <string>
#include <vector>

#include "framework/app.hpp"
#include "plugins/deep_link.hpp"

namespace app {

struct SecondStartActions {
    std::function<void(const std::vector<std::string>&)> hand_to_links;
    std::function<void()> toggle_quick_add;
    std::function<void()> show_main_window;
};

// The rule over its actions, in order.
void second_start(const std::vector<std::string>& args, const SecondStartActions& actions);

// The second-start callback (GUI thread). The working folder is not used.
void on_second_instance(App& app, plugins::DeepLinks& links, const std::vector<std::string>& args,
                        const std::string& cwd);

}  // namespace app
