/*
 * Toggles, places and hides a small floating window, and keeps the global shortcut that opens it
 * registered. Toggles may come from any thread: until the page's first quick_add_set they only set
 * a pending mark, afterwards they are posted to the GUI thread, where show_or_hide decides.
 * quick_add_set travels the other way: set_shortcut runs on the caller's thread and reaches the
 * shortcut service through ServiceRegistry, which waits for the GUI thread on each call. The
 * shared QuickAdd state links both paths, with atomics for the ready and pending marks and a mutex
 * for the registered shortcut.
 */
#include "quick_add/quick_add.hpp"

#include <glib.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include "desk/floating_window.hpp"
#include "framework/application.hpp"
#include "framework/files.hpp"
#include "framework/gobj.hpp"
#include "framework/gui_thread.hpp"

namespace app::quick_add {

namespace {

// Changes only A to Z, so the result does not depend on the locale.
std::string ascii_lower(std::string_view s) {
    std::string out{s};
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// True for an empty string too, so set_shortcut treats "" like "no shortcut".
bool blank(std::string_view s) {
    for (char c : s)
        if (!g_ascii_isspace(c)) return false;
    return true;
}

// The running executable's path as text; undecodable bytes become U+FFFD.
std::optional<std::string> executable_text() {
    auto path = executable_path();
    if (!path) return std::nullopt;
    GStr valid{g_utf8_make_valid(path->data(), static_cast<gssize>(path->size()))};
    return std::string{valid.get()};
}

}  // namespace

QuickAdd& quick_add_state(App& app) { return app.required_state<QuickAdd>("the quick-add state"); }

bool is_wayland(const GetEnv& getenv) {
    // Another session type does not settle the answer: "x11" together with WAYLAND_DISPLAY
    // "wayland-0" still counts as Wayland.
    if (const char* type = getenv("XDG_SESSION_TYPE"); type && ascii_lower(type) == "wayland") return true;
    const char* display = getenv("WAYLAND_DISPLAY");
    return display && *display;
}

bool is_wayland() {
    return is_wayland([](const char* name) { return std::getenv(name); });
}

std::optional<desk::Pixel> quick_add_position(const std::vector<desk::Monitor>& monitors,
                                              const std::optional<desk::Point>& pointer,
                                              const std::optional<desk::Monitor>& primary) {
    const desk::Monitor* chosen = nullptr;
    if (pointer) {
        for (const auto& m : monitors) {
            // The full frame is tested, not the work area, so a pointer over a panel still picks
            // its monitor.
            if (desk::holds(m.frame, *pointer)) {
                chosen = &m;
                break;
            }
        }
    }
    if (!chosen && primary) chosen = &*primary;
    if (!chosen) return std::nullopt;
    const desk::Rect& work = chosen->work;
    // The logical width is scaled to physical pixels before centring. A work area at 0,0 of 3840
    // by 2000 with scale 2 gives x = (3840 - 1240) * 0.5 = 1300 and y = 440.
    double x = work.x + (work.width - width * chosen->scale) * 0.5;
    double y = work.y + 0.22 * work.height;
    return desk::Pixel{desk::to_pixel(x), desk::to_pixel(y)};
}

void hide_quick_add(desk::Desk& desk) {
    if (!desk.exists(label)) return;
    // When the desk cannot tell whether the window is visible, it counts as hidden and is left
    // alone.
    if (desk.visible(label).value_or(false)) desk.hide(label);
}

void hide_quick_add(App& app) { hide_quick_add(*desk::gtk_desk(app)); }

void show_or_hide(QuickAdd& state, desk::Desk& desk, FloatingClock::time_point now,
                  const std::function<void()>& create) {
    toggle_floating_window(
        desk,
        {.label = label,
         .shown_event = "quickadd:shown",
         .place =
             [&desk] { return quick_add_position(desk.monitors(), desk.pointer(), desk.primary_monitor()); },
         .may_show = [&state, now] { return not_just_hidden(state.last_hidden, now); }},
        create);
}

void toggle_quick_add(App& app) {
    QuickAdd& state = quick_add_state(app);
    if (!state.ready.load()) {
        state.pending.store(true);
        return;
    }
    // The time is taken here, not when the GUI thread gets to the task, so a delay in its queue
    // does not distort the comparison with the last hiding.
    post_to_gui([&app, &state, now = FloatingClock::now()] {
        show_or_hide(state, *desk::gtk_desk(app), now, [&app] { create_quick_add_window(app); });
    });
}

void create_quick_add_window(App& app) {
    create_floating_window(app, std::string{label}, "quickadd.html", static_cast<int>(width),
                           static_cast<int>(height), [&app] { toggle_quick_add(app); });
}

void on_quick_add_shortcut(App& app, const plugins::Shortcut&, plugins::ShortcutState state) {
    if (state == plugins::ShortcutState::pressed) toggle_quick_add(app);
}

Result<Json> set_shortcut(QuickAdd& state, ShortcutRegistry& registry,
                          const std::optional<std::string>& shortcut, bool wayland,
                          const std::function<void()>& toggle) {
    // Ready must be set before the toggle runs, or toggle_quick_add would merely mark it pending
    // again. The exchange lets one call alone perform the pending toggle.
    state.ready.store(true);
    if (state.pending.exchange(false)) toggle();

    std::optional<std::string> wanted;
    // On Wayland nothing is wanted, so a shortcut registered earlier is removed below.
    if (shortcut && !wayland && !blank(*shortcut)) wanted = *shortcut;

    // Held across registry calls that wait for the GUI thread; code on that thread must therefore
    // not block on this lock.
    std::lock_guard hold{state.shortcut.lock};
    std::optional<std::string>& current = state.shortcut.value;
    // Equal text is not enough: the service must still hold the shortcut, otherwise it is
    // registered afresh.
    if (wanted && current && *wanted == *current && registry.registered(*wanted)) return Json{};
    if (!wanted && !current) return Json{};

    // The value is emptied before the old shortcut goes and filled only after a successful add. If
    // the new one is taken, neither is registered and the value stays empty, so asking for the old
    // one again registers it anew.
    std::optional<std::string> old = std::exchange(current, std::nullopt);
    if (old) registry.remove(*old);
    if (!wanted) return Json{};

    auto added = registry.add(*wanted);
    if (!added) {
        const std::string& message = added.failure().text;
        // Recognised by the wording of the message, so a change to the service's text would turn
        // "taken" into "failed: ".
        if (message.find("already registered") != std::string::npos) return Failure{"taken"};
        return Failure{"failed: " + message};
    }
    current = wanted;
    return Json{};
}

std::string quick_add_command(const std::optional<std::string>& appimage,
                              const std::optional<std::string>& exe) {
    // An empty APPIMAGE counts as unset. "/opt/My Apps/q" becomes "/opt/My Apps/q" in double
    // quotes, followed by --quick-add.
    std::string program = appimage && !appimage->empty() ? *appimage : exe ? *exe : "quorvane";
    if (program.find(' ') != std::string::npos) program = "\"" + program + "\"";
    return program + " --quick-add";
}

namespace {

// The global-shortcut service on the GUI thread, one call at a time.
class ServiceRegistry final : public ShortcutRegistry {
public:
    explicit ServiceRegistry(App& app) : app_{app} {}

    bool registered(const std::string& text) override {
        auto parsed = plugins::parse_shortcut(text);
        if (!parsed) return false;
        // Stays false when there is no service or the wait ends without an answer, which makes
        // set_shortcut register again.
        auto answer = std::make_shared<bool>(false);
        run_on_gui_and_wait([app = &app_, answer, shortcut = *parsed] {
            auto* service = plugins::global_shortcut_service(*app);
            *answer = service && service->is_registered(shortcut);
        });
        return *answer;
    }

    Result<bool> add(const std::string& text) override {
        auto parsed = plugins::parse_shortcut(text);
        if (!parsed) return parsed.failure();
        // Shared with the GUI side, which may still run after a wait that gave up.
        auto answer = std::make_shared<Result<bool>>(Failure{"the window system did not answer"});
        run_on_gui_and_wait([app = &app_, answer, shortcut = *parsed] {
            auto* service = plugins::global_shortcut_service(*app);
            *answer = service ? service->register_shortcut(shortcut)
                              : Result<bool>{Failure{"the global-shortcut service is not running"}};
        });
        return *answer;
    }

    void remove(const std::string& text) override {
        auto parsed = plugins::parse_shortcut(text);
        if (!parsed) return;
        run_on_gui_and_wait([app = &app_, shortcut = *parsed] {
            if (auto* service = plugins::global_shortcut_service(*app))
                (void)service->unregister_shortcut(shortcut);
        });
    }

private:
    App& app_;
};

}  // namespace

Result<Json> quick_add_set(App& app, const Args& args) {
    auto shortcut = args.text_or_null("shortcut");
    // A failed argument returns before set_shortcut, leaving the ready mark and the registered
    // shortcut untouched.
    if (!shortcut) return shortcut.failure();
    ServiceRegistry registry{app};
    return set_shortcut(quick_add_state(app), registry, *shortcut, is_wayland(),
                        [&app] { toggle_quick_add(app); });
}

Result<Json> quick_add_info(App&, const Args&) {
    const char* appimage = std::getenv("APPIMAGE");
    std::optional<std::string> image;
    // The check is needed because a std::string must not be built from a null pointer.
    if (appimage) image = appimage;
    return Json{{"wayland", is_wayland()}, {"command", quick_add_command(image, executable_text())}};
}

Result<Json> quick_add_hide(App& app, const Args&) {
    hide_quick_add(app);
    return Json{};
}

}  // namespace app::quick_add
