#pragma once
// The running application: GtkApplication (one instance per session bus), the one web context
// with our page scheme, the windows, the plug-ins and the program's hooks.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app.hpp"
#include "framework/command.hpp"
#include "framework/gobj.hpp"
#include "framework/grants.hpp"
#include "framework/manifest.hpp"
#include "framework/paths.hpp"
#include "framework/plugin.hpp"
#include "framework/window.hpp"

typedef struct _GtkApplication GtkApplication;
typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _GApplicationCommandLine GApplicationCommandLine;

namespace app {

// The custom scheme the pages are served from; pages see the origin "quorvane-app://localhost".
inline constexpr const char* kPageScheme = "quorvane-app";
inline constexpr const char* kPageOrigin = "quorvane-app://localhost";

// Where the windows load their pages from: the development server's origin in a development
// build, else the embedded pages' own scheme.
std::string page_origin(const AppContext& ctx);

struct Hooks {
    // The program's command dispatcher: false when it does not know the command.
    std::function<bool(App&, CommandCall)> dispatch = {};
    std::function<void(App&, const WindowEvent&)> window_event = {};
    // Runs once when the loop starts, after the main window exists, with the start's arguments.
    std::function<void(App&, const std::vector<std::string>& args)> setup = {};
    // A second start handed its arguments and working folder to this instance.
    std::function<void(App&, const std::vector<std::string>& args, const std::string& cwd)> second_instance =
        {};
};

class ShellApp final : public App {
public:
    ShellApp(AppContext context, Paths paths);
    ~ShellApp() override;

    void register_plugin(Plugin plugin);
    void set_hooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // The user's languages, best first, for the web views: navigator.languages and the default
    // locale of the pages' date, time and number formats. Set before run(); none keeps WebKit's own.
    void set_languages(std::vector<std::string> languages) { languages_ = std::move(languages); }

    // Builds the application and runs the loop; the process's exit status. A second start hands
    // its arguments to the running instance here and returns 0.
    int run(int argc, char** argv);

    // App
    const AppContext& context() const override { return context_; }
    Runtime& runtime() override;
    void emit_to(std::string_view label, std::string_view event, const Json& payload) override;
    void emit(std::string_view event, const Json& payload) override;
    Window* window(std::string_view label) override;

    const Paths& paths() const { return paths_; }
    // Creates a window of ours (GUI thread). Replaces nothing: an existing label is returned as is.
    Window& create_window(const WindowOptions& options);
    // Files or folders the user picked in a dialog; allowed for file access for the rest of the run.
    void allow_picked_path(PickedPath path) { picked_.push_back(std::move(path)); }
    // Ends the loop; run() then returns `status`.
    void quit(int status);
    bool automation() const { return automation_; }

    // Serves one page message; public for the IPC layer's callbacks.
    void handle_message(Window& window, std::string text, std::function<void(std::string)> reply);

private:
    void on_startup();
    int on_command_line(GApplicationCommandLine* cmdline);
    void on_window_event(const WindowEvent& event);
    void route(CommandCall call);
    bool handle_core(std::string_view area, std::string_view op, CommandCall& call);

    AppContext context_;
    Paths paths_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<Plugin> plugins_;
    Hooks hooks_;
    std::vector<PickedPath> picked_;
    std::vector<std::string> languages_;
    Gobj<GtkApplication> gtk_app_;
    Gobj<WebKitWebContext> web_context_;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
    bool started_ = false;
    bool automation_ = false;
    std::string storage_finding_;  // the address mark of damaged storage found at this start
    int exit_status_ = 0;

    friend struct AppSignals;
};

}  // namespace app
