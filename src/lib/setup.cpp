#include "lib/setup.hpp"

#include <algorithm>
#include <cstdlib>

#include "desk/url_scheme.hpp"
#include "framework/files.hpp"
#include "framework/manifest.hpp"
#include "lib/window_place.hpp"
#include "quick_add/quick_add.hpp"

namespace app {

bool asks_for_quick_add(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), quick_add_argument) != args.end();
}

void setup_app(App& app, const plugins::DeepLinks& links, const std::vector<std::string>& args) {
    // 1. The desktop must know the program as the handler of its links. An AppImage writes its
    // own entry (its path is what the desktop must start); anything else goes through the plug-in.
    const std::string& product = app.context().identity.product_name;
    auto getenv = [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
    auto folder = url_scheme::applications_dir(getenv);
    auto executable = executable_path();
    if (auto job = folder ? url_scheme::appimage_job(product, getenv, executable) : std::nullopt) {
        url_scheme::start_registration(std::move(*job));
    } else if (folder && executable) {
        links.register_schemes(product, *folder, *executable);
    }

    // 2. The main window where the user left it.
    restore_place(*desk::gtk_desk(app), window_place_path(app));

    // 3. The main page has not asked for quick add yet, so this is remembered until it does.
    if (asks_for_quick_add(args)) quick_add::toggle_quick_add(app);
}

}  // namespace app
