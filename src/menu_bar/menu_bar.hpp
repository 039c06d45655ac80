#pragma once
// The tray: a status icon with a small menu, and the pop-up panel window beside it that lists
// today's tasks. The panel's page gets its content from the main window's page.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desk/floating_window.hpp"
#include "desk/window_system.hpp"
#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"
#include "plugins/global_shortcut.hpp"

namespace app::menu_bar {

inline constexpr const char* panel_label = "panel";
inline constexpr double panel_width = 340;  // logical pixels
inline constexpr double panel_height = 520;
inline constexpr double panel_margin = 6;

using Clock = FloatingClock;

// The menu texts the main page sends.
struct Labels {
    std::string open;
    std::string quit;
    std::string tooltip;
    std::string today;
    std::string add;  // empty: no quick-add item
    std::optional<std::string> shortcut;
};

// `labels` as an object with the six keys, or an array of three to six in that order. A missing
// or mistyped field fails with the invalid-arguments text.
Result<Labels> read_labels(const Args& args, std::string_view key);

// One menu row; an empty id is the separator.
struct MenuEntry {
    std::string id;
    std::string text;
    std::optional<plugins::Shortcut> accelerator;
};

// "today", "quickadd" (only with an `add` text; its accelerator when the shortcut label reads as
// one), "open", the separator, "quit".
std::vector<MenuEntry> menu_entries(const Labels& labels);

// The status icon "quorvane" as the tray host shows it. GUI thread only.
class Tray {
public:
    virtual ~Tray() = default;
    virtual bool exists() const = 0;
    virtual Result<bool> set_menu(const std::vector<MenuEntry>& menu) = 0;
    virtual Result<bool> set_tooltip(const std::string& tooltip) = 0;
    // Builds the icon from the stored image; fails with the decoder's or the tray's text.
    virtual Result<bool> create(const std::vector<MenuEntry>& menu, const std::string& tooltip) = 0;
    virtual void remove() = 0;
};

using MenuHandler = std::function<void(std::string_view id)>;
// The tray through libayatana-appindicator3 (or libappindicator3), loaded when first needed.
// The icon image is written into `icon_folder` for the tray host to read.
std::unique_ptr<Tray> indicator_tray(MenuHandler on_item, std::string icon_folder);

// The product mark, a 32 x 32 RGBA PNG.
const std::vector<unsigned char>& tray_icon_png();

struct MenuBar {
    FocusLossHide last_hidden;
    std::atomic<bool> enabled{false};  // the tray is on: closing the main window hides it
    // The tray host's side of the icon, made on first use. GUI thread only.
    std::unique_ptr<Tray> tray;
};

// The managed MenuBar; its absence is a start-up bug and stops the process.
MenuBar& menu_bar_state(App& app);

// Where the panel's outer frame goes next to `anchor` (physical pixels): on the first monitor
// whose full rectangle holds the anchor's top-left corner, centred on it, kept 6 logical pixels
// inside the work area, below the anchor in the monitor's upper half and above it otherwise. None
// when no monitor holds the anchor.
std::optional<desk::Pixel> panel_position(const std::vector<desk::Monitor>& monitors,
                                          const desk::Rect& anchor);

// The 1 x 1 anchor for the menu's "today" item: the pointer unless unknown or exactly (0, 0),
// else 60 logical pixels left of the primary work area's right edge at its top.
std::optional<desk::Rect> today_anchor(const std::optional<desk::Point>& pointer,
                                       const std::optional<desk::Monitor>& primary);

// Hides the panel, then shows, unminimises and focuses the main window.
void show_main_window(desk::Desk& desk);
void show_main_window(App& app);

// Shows or hides the panel next to `anchor`; `create` starts building a missing panel.
void toggle_panel(MenuBar& state, desk::Desk& desk, const desk::Rect& anchor, Clock::time_point now,
                  const std::function<void()>& create);
void toggle_panel(App& app, const desk::Rect& anchor);
void create_panel_window(App& app, const desk::Rect& anchor);

// set_menu_bar's window and tray work, on the GUI thread. `make_tray` gives the tray on first use.
Result<Json> apply_menu_bar(MenuBar& state, desk::Desk& desk, bool on, const Labels& labels,
                            const std::function<std::unique_ptr<Tray>()>& make_tray);

// A click on the icon (hosts that report clicks): a released left button toggles the panel.
struct TrayIconEvent {
    enum class Kind { click, other } kind = Kind::other;
    int button = 0;  // 1 left
    bool released = false;
    desk::Rect icon;  // physical pixels
};
void on_tray_icon_event(App& app, const TrayIconEvent& event);
// A menu item by its id.
void on_tray_menu_event(App& app, std::string_view id);

// The command bodies.
Result<Json> set_menu_bar(App& app, const Args& args);
Result<Json> menu_bar_count(App& app, const Args& args);
Result<Json> menu_bar_hide(App& app, const Args& args);
Result<Json> menu_bar_open_main(App& app, const Args& args);

}  // namespace app::menu_bar
