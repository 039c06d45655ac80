#pragma once
// The main window's saved place ("window-place.json" in the configuration folder) and the one
// window-event hook for the three windows: it saves the place on every move or resize, turns a
// close of the main window into a hide while the tray is on, and hides the floating windows when
// they lose the focus.
#include <optional>
#include <string>
#include <string_view>

#include "desk/window_system.hpp"
#include "framework/app.hpp"
#include "framework/window.hpp"
#include "menu_bar/menu_bar.hpp"
#include "quick_add/quick_add.hpp"

namespace app {

inline constexpr const char* window_place_file = "window-place.json";

// The main window's place in logical pixels: outer frame position, content size.
struct Place {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
};

// The object {"x","y","width","height"} (other keys ignored) or the array [x, y, width, height];
// every value a finite number. Nothing for anything else.
std::optional<Place> parse_place(std::string_view text);
// Compact, keys in the record's order, each number in its shortest form with a point: 120.0.
std::string place_text(const Place& place);

// The file's path, or nothing when the configuration folder is unknown.
std::optional<std::string> window_place_path(App& app);
std::optional<std::string> window_place_path(const std::string& config_dir);

// The first monitor (physical rectangles) that holds the place's test point, the middle of its
// top edge 14 pixels down, in logical pixels.
bool place_on_some_monitor(const Place& place, const std::vector<desk::Monitor>& monitors);

// Room kept above the content for the window manager's title bar, in logical pixels: the saved
// place is the frame's position and the content's size.
inline constexpr double title_bar_room = 40;

// The place fitted to the work area of the monitor that holds its test point: no wider or taller
// than it (the title bar counted), moved in so that the whole frame shows. Nothing when the place
// lies on no monitor.
std::optional<Place> fitted_place(const Place& place, const std::vector<desk::Monitor>& monitors);

// Puts the main window back from the file: not when it is maximised, nor when the file is
// missing or invalid, nor when the place lies on no monitor; fitted to the monitor it opens on.
void restore_place(desk::Desk& desk, const std::optional<std::string>& path);
// Writes the main window's place unless it is maximised, minimised or full screen.
void save_place(desk::Desk& desk, const std::optional<std::string>& path);

// The hook's rules behind their seams.
void handle_window_event(desk::Desk& desk, menu_bar::MenuBar& menu_bar, quick_add::QuickAdd& quick_add,
                         const std::optional<std::string>& path, const WindowEvent& event,
                         menu_bar::Clock::time_point now);
// The window-event hook given to the framework.
void on_window_event(App& app, const WindowEvent& event);

}  // namespace app
