#pragma once
// The quick-add window: a small borderless bar over every other window, opened by the global
// shortcut, the tray menu, "--quick-add" at start and a second start. Its page keeps no data and
// asks the main window's page for everything.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "desk/floating_window.hpp"
#include "desk/window_system.hpp"
#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"
#include "plugins/global_shortcut.hpp"

namespace app::quick_add {

inline constexpr const char* label = "quickadd";
inline constexpr double width = 620;  // logical pixels
inline constexpr double height = 122;

struct QuickAdd {
    // The accelerator registered with the global-shortcut service right now. Held for a whole
    // unregister-and-register, so two calls of quick_add_set never interleave.
    struct {
        std::mutex lock;
        std::optional<std::string> value;
    } shortcut;
    FocusLossHide last_hidden;
    std::atomic<bool> ready{false};    // the main page has called quick_add_set
    std::atomic<bool> pending{false};  // a toggle came before that; the first call performs it
};

// The managed QuickAdd; its absence is a start-up bug and stops the process.
QuickAdd& quick_add_state(App& app);

// XDG_SESSION_TYPE equal to "wayland" in any letter case, else a non-empty WAYLAND_DISPLAY.
using GetEnv = std::function<const char*(const char*)>;
bool is_wayland(const GetEnv& getenv);
bool is_wayland();

// Where the window's outer frame goes, in physical pixels: centred on the work area of the first
// monitor whose full rectangle holds the pointer (else the primary), 22 % down. None when neither
// monitor exists.
std::optional<desk::Pixel> quick_add_position(const std::vector<desk::Monitor>& monitors,
                                              const std::optional<desk::Point>& pointer,
                                              const std::optional<desk::Monitor>& primary);

// Show or hide the window; callable from any thread. Before the main page's first
// quick_add_set it only remembers the request.
void toggle_quick_add(App& app);
// The part after the ready check, on the GUI thread: `create` starts building a missing window.
// A window that hid for a focus loss just before stays hidden: the shortcut's own key grab takes
// the focus, so a press while the window is up arrives after it has hidden.
void show_or_hide(QuickAdd& state, desk::Desk& desk, FloatingClock::time_point now,
                  const std::function<void()>& create);
// Hides the window when it exists and is visible.
void hide_quick_add(desk::Desk& desk);
void hide_quick_add(App& app);
// Builds the missing window on the runtime's GUI side, then toggles again.
void create_quick_add_window(App& app);

// The global-shortcut plug-in's one handler: a press toggles, a release does nothing.
void on_quick_add_shortcut(App& app, const plugins::Shortcut& shortcut, plugins::ShortcutState state);

// What quick_add_set needs of the global-shortcut service; each call waits for the GUI thread.
class ShortcutRegistry {
public:
    virtual ~ShortcutRegistry() = default;
    virtual bool registered(const std::string& text) = 0;   // false when it does not parse
    virtual Result<bool> add(const std::string& text) = 0;  // parse and register
    virtual void remove(const std::string& text) = 0;       // failures ignored
};

// The body of quick_add_set behind its seams: marks the page ready (performing a pending toggle
// through `toggle`), then replaces the registered shortcut with the wanted one. Fails with
// "taken" or "failed: " and the service's message.
Result<Json> set_shortcut(QuickAdd& state, ShortcutRegistry& registry,
                          const std::optional<std::string>& shortcut, bool wayland,
                          const std::function<void()>& toggle);

// The command line a user binds in the desktop's keyboard settings: the program (APPIMAGE, else
// the running executable, else "quorvane"), in double quotes when it holds a blank, and
// " --quick-add".
std::string quick_add_command(const std::optional<std::string>& appimage,
                              const std::optional<std::string>& exe);

// The command bodies.
Result<Json> quick_add_set(App& app, const Args& args);
Result<Json> quick_add_info(App& app, const Args& args);
Result<Json> quick_add_hide(App& app, const Args& args);

}  // namespace app::quick_add
