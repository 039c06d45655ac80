/*
 * Decides what a later start of the program does in the running one. The rule is kept apart from
 * its effects: second_start picks among callbacks, and on_second_instance binds them to the real
 * links and windows.
 */
#include "lib/second_start.hpp"

#include "lib/setup.hpp"
#include "menu_bar/menu_bar.hpp"
#include "quick_add/quick_add.hpp"

namespace app {

void second_start(const std::vector<std::string>& args, const SecondStartActions& actions) {
    actions.hand_to_links(args);
    if (asks_for_quick_add(args))
        actions.toggle_quick_add();
    else
        actions.show_main_window();
}

void on_second_instance(App& app, plugins::DeepLinks& links, const std::vector<std::string>& args,
                        const std::string&) {
    // The lambdas capture by reference, which holds because second_start calls them before it
    // returns.
    second_start(
        args, SecondStartActions{
                  .hand_to_links = [&](const std::vector<std::string>& a) { links.take_arguments(app, a); },
                  .toggle_quick_add = [&] { quick_add::toggle_quick_add(app); },
                  .show_main_window = [&] { menu_bar::show_main_window(app); },
              });
}

}  // namespace app
