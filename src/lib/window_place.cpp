/*
 * Carries the main window's place from one run to the next through a small JSON file and decides
 * what closing, destroying or unfocusing a window leads to. Saving divides the desk's physical
 * values by the scale factor, so the file holds logical pixels. Restoring parses the file, finds
 * the monitor under the place's test point, shrinks and shifts the place into that work area, and
 * then sizes and moves the window. on_window_event gathers the live state and hands it to
 * handle_window_event. A missing file, a bad value or a place off every monitor leaves the window
 * where it is.
 */
#include "lib/window_place.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/application.hpp"
#include "framework/files.hpp"
#include "quick_add/quick_add.hpp"

namespace app {

namespace {

std::optional<double> finite_number(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// The shortest text that reads back to the same double, always with a point or an exponent.
std::string number_text(double d) {
    std::string text = Json(d).dump();
    // A bare 120 would read back as an integer, so it becomes 120.0; a text such as 1e+20 has its
    // exponent and stays as it is.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::optional<Place> parse_place(std::string_view text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, neither
    // object nor array, which ends in the last branch.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    std::optional<double> v[4];
    if (doc.is_object()) {
        const char* keys[] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            auto it = doc.find(keys[i]);
            if (it == doc.end()) return std::nullopt;
            v[i] = finite_number(*it);
        }
    } else if (doc.is_array() && doc.size() == 4) {
        for (int i = 0; i < 4; ++i) v[i] = finite_number(doc[static_cast<std::size_t>(i)]);
    } else {
        return std::nullopt;
    }
    // A value that is not a finite number left its slot empty in both forms, so one bad element
    // rejects the whole place: [0, 0, "800", 600] gives nothing.
    for (const auto& n : v)
        if (!n) return std::nullopt;
    return Place{*v[0], *v[1], *v[2], *v[3]};
}

std::string place_text(const Place& p) {
    return "{\"x\":" + number_text(p.x) + ",\"y\":" + number_text(p.y) +
           ",\"width\":" + number_text(p.width) + ",\"height\":" + number_text(p.height) + "}";
}

std::optional<std::string> window_place_path(const std::string& config_dir) {
    // Joined to an empty folder, the file name would become a path relative to the working
    // directory.
    if (config_dir.empty()) return std::nullopt;
    return (std::filesystem::path{config_dir} / window_place_file).string();
}

std::optional<std::string> window_place_path(App& app) {
    auto* shell = dynamic_cast<ShellApp*>(&app);
    if (!shell) return std::nullopt;
    return window_place_path(shell->paths().config_dir());
}

namespace {

// The monitor that holds the place's test point.
const desk::Monitor* monitor_of(const Place& place, const std::vector<desk::Monitor>& monitors) {
    // A place at (100, 50) that is 800 wide is tested at (500, 64).
    const double px = place.x + place.width * 0.5;
    const double py = place.y + 14;
    for (const auto& m : monitors) {
        const double s = m.scale > 0 ? m.scale : 1;
        // Each frame is divided by its own scale: 3840 physical pixels at scale 2 span 1920
        // logical ones. Right and bottom edges are exclusive, so a point there is left to the
        // neighbour.
        const double left = m.frame.x / s, top = m.frame.y / s;
        if (left <= px && px < left + m.frame.width / s && top <= py && py < top + m.frame.height / s)
            return &m;
    }
    return nullptr;
}

// `start` moved so that `length` from it lies in [low, low + room]; the low edge wins when it
// cannot.
double moved_in(double start, double length, double low, double room) {
    // The upper limit is applied first and the lower one last. With low 0 and room 1000, a length
    // of 400 starting at 900 moves to 600; a length of 1200 starting at 50 gives -200, then 0.
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

bool place_on_some_monitor(const Place& place, const std::vector<desk::Monitor>& monitors) {
    return monitor_of(place, monitors) != nullptr;
}

std::optional<Place> fitted_place(const Place& place, const std::vector<desk::Monitor>& monitors) {
    const desk::Monitor* m = monitor_of(place, monitors);
    if (!m) return std::nullopt;
    const double s = m->scale > 0 ? m->scale : 1;
    // A monitor whose work area is unknown is used whole.
    const desk::Rect& area = m->work.width > 0 && m->work.height > 0 ? m->work : m->frame;
    const double left = area.x / s, top = area.y / s, width = area.width / s, height = area.height / s;
    Place out = place;
    // The size is cut before the shift, which needs the final size.
    out.width = std::min(place.width, width);
    // A work area 1000 high leaves 960 for the content; the floor of 1 covers an area lower than
    // the title bar's room.
    out.height = std::max(1.0, std::min(place.height, height - title_bar_room));
    out.x = moved_in(place.x, out.width, left, width);
    out.y = moved_in(place.y, out.height + title_bar_room, top, height);
    return out;
}

void restore_place(desk::Desk& desk, const std::optional<std::string>& path) {
    if (!desk.exists("main")) return;
    if (desk.maximized("main").value_or(false)) return;
    if (!path) return;
    auto text = read_whole_file(*path);
    if (!text) return;
    auto place = parse_place(*text);
    if (!place) return;
    auto fitted = fitted_place(*place, desk.monitors());
    if (!fitted) return;
    desk.set_size("main", fitted->width, fitted->height);
    desk.set_position("main", fitted->x, fitted->y);
}

void save_place(desk::Desk& desk, const std::optional<std::string>& path) {
    // Skipping the write keeps the last normal place in the file for the next start. A state the
    // desk cannot tell counts as no.
    if (desk.maximized("main").value_or(false) || desk.minimized("main").value_or(false) ||
        desk.fullscreen("main").value_or(false))
        return;
    auto scale = desk.scale_factor("main");
    auto position = desk.outer_position("main");
    auto size = desk.inner_size("main");
    // The negated comparison refuses NaN as well as zero and negative scales.
    if (!scale || !position || !size || !(*scale > 0)) return;
    Place place{position->x / *scale, position->y / *scale, size->x / *scale, size->y / *scale};
    if (place.width < 1 || place.height < 1) return;
    if (!path) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path{*path}.parent_path(), ec);
    std::ofstream out{*path, std::ios::binary | std::ios::trunc};
    out << place_text(place);  // a failure is of no consequence: the next move writes again
}

void handle_window_event(desk::Desk& desk, menu_bar::MenuBar& menu_bar, quick_add::QuickAdd& quick_add,
                         const std::optional<std::string>& path, const WindowEvent& event,
                         menu_bar::Clock::time_point now) {
    using Kind = WindowEventKind;
    if (event.label == "main") {
        switch (event.kind) {
            case Kind::Moved:
            case Kind::Resized:
                save_place(desk, path);
                return;
            case Kind::CloseRequested:
                if (!menu_bar.enabled.load()) return;
                // The pointer may be null; the window is hidden either way.
                if (event.prevent_close) *event.prevent_close = true;
                desk.hide("main");
                desk.emit("menubar:hidden");
                return;
            case Kind::Destroyed:
                // The floating windows are only ever hidden and would keep a process without its
                // main page alive; a later start would then find nothing to show.
                desk.quit(0);
                return;
            default:
                return;
        }
    }
    if (event.kind != Kind::Unfocused) return;
    if (event.label == menu_bar::panel_label) {
        // A panel that is already hidden keeps its earlier mark, so only a hide done here is
        // recorded as caused by the loss of focus.
        if (!desk.visible(menu_bar::panel_label).value_or(false)) return;
        desk.hide(menu_bar::panel_label);
        mark_focus_loss_hide(menu_bar.last_hidden, now);
    } else if (event.label == quick_add::label) {
        if (!desk.visible(quick_add::label).value_or(false)) return;
        desk.hide(quick_add::label);
        mark_focus_loss_hide(quick_add.last_hidden, now);
    }
}

void on_window_event(App& app, const WindowEvent& event) {
    auto desk = desk::gtk_desk(app);
    handle_window_event(*desk, menu_bar::menu_bar_state(app), quick_add::quick_add_state(app),
                        window_place_path(app), event, menu_bar::Clock::now());
}

}  // namespace app
