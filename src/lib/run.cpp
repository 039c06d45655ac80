#include "lib/run.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "atrest/at_rest_commands.hpp"
#include "atrest/at_rest_startup.hpp"
#include "desk/color_scheme.hpp"
#include "framework/application.hpp"
#include "framework/helper_launch.hpp"
#include "framework/manifest.hpp"
#include "framework/paths.hpp"
#include "lib/dispatch.hpp"
#include "lib/second_start.hpp"
#include "lib/setup.hpp"
#include "lib/shell_commands.hpp"
#include "lib/window_place.hpp"
#include "mcp/mcp_state.hpp"
#include "menu_bar/menu_bar.hpp"
#include "plugins/deep_link.hpp"
#include "plugins/dialog.hpp"
#include "plugins/fs.hpp"
#include "plugins/global_shortcut.hpp"
#include "plugins/notification.hpp"
#include "plugins/opener.hpp"
#include "plugins/process.hpp"
#include "plugins/updater.hpp"
#include "plugins/window_state.hpp"
#include "quick_add/quick_add.hpp"

namespace app {

namespace {

constexpr std::size_t kContextStack = 8u * 1024u * 1024u;

// The manifest is built on a thread of its own with a large stack, and waited for.
std::optional<AppContext> build_context_on_own_thread() {
    struct Job {
        std::optional<AppContext> context;
        bool failed = false;
    } job;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kContextStack);
    pthread_t thread;
    int rc = pthread_create(
        &thread, &attr,
        [](void* p) -> void* {
            auto* j = static_cast<Job*>(p);
            try {
                j->context = build_app_context();
            } catch (...) {
                j->failed = true;
            }
            return nullptr;
        },
        &job);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        std::fprintf(stderr, "Quorvane: failed to spawn the thread that builds the application context\n");
        std::exit(101);
    }
    pthread_join(thread, nullptr);
    if (job.failed || !job.context) {
        std::fprintf(stderr,
                     "Quorvane: the generated application context failed while it was being created\n");
        std::exit(101);
    }
    return std::move(job.context);
}

// A plug-in the program registers in its place in the order; its operations arrive with the
// work that builds them.
Plugin registered(std::string name) { return Plugin{.name = std::move(name)}; }

}  // namespace

int run(int argc, char** argv) {
    // A WebKit helper killed in its first moments would otherwise end the whole program.
    restart_on_helper_launch_failure(argc > 0 ? argv[0] : nullptr);
    // 1. Every web view created later must see this; set while only this thread exists.
    if (!std::getenv("WEBKIT_DISABLE_DMABUF_RENDERER")) setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 1);

    // 2. The manifest.
    AppContext context = *build_context_on_own_thread();

    // 3. The at-rest step on the web view's storage folders, before any window or plug-in.
    at_rest::at_rest_startup(context.identity.identifier);

    std::vector<std::string> args(argv, argv + argc);
    Paths paths = Paths::from_environment(context.identity.identifier);
    auto shell_owner = std::make_unique<ShellApp>(std::move(context), std::move(paths));
    ShellApp& shell = *shell_owner;

    // 4. The plug-ins, in their order.
    shell.register_plugin(registered("single-instance"));
    shell.register_plugin(plugins::global_shortcut(quick_add::on_quick_add_shortcut));
    auto links = std::make_shared<plugins::DeepLinks>(
        plugins::configured_schemes(shell.context().plugins.value("deep-link", Json::object())), args);
    shell.register_plugin(plugins::deep_link(links));
    shell.register_plugin(plugins::opener());
    shell.register_plugin(plugins::updater(plugins::updater_settings(
        shell.context().plugins.value("updater", Json::object()), shell.context().identity.version)));
    shell.register_plugin(plugins::process(args));
    shell.register_plugin(plugins::notification(shell.context().identity.product_name));
    shell.register_plugin(plugins::dialog());
    shell.register_plugin(plugins::fs());
    shell.register_plugin(plugins::window_state({"panel"}));

    // 5. Managed state, in this order.
    shell.manage<menu_bar::MenuBar>();
    shell.manage<mcp::Mcp>();
    shell.manage<quick_add::QuickAdd>();

    shell.set_languages(shell::web_view_languages_from([](const char* name) { return std::getenv(name); }));

    // 6. The hooks.
    shell.set_hooks(Hooks{
        .dispatch = dispatch_command,
        .window_event = on_window_event,
        .setup = [links](App& app, const std::vector<std::string>& a) { setup_app(app, *links, a); },
        .second_instance = [links](App& app, const std::vector<std::string>& a,
                                   const std::string& cwd) { on_second_instance(app, *links, a, cwd); },
    });

    // The pages' "prefers-color-scheme" follows the desktop's light or dark choice.
    color_scheme::follow_desktop();

    // 7. Build and run; a second start hands over its arguments and ends inside.
    int status = shell.run(argc, argv);
    if (at_rest::restart_requested()) {
        shell_owner.reset();  // windows and web view go first, so the storage is let go
        at_rest::start_again(plugins::program_file(), args);
    }
    return status;
}

}  // namespace app
