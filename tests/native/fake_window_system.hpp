/*
 * Implements desk::Desk over plain public data: a test fills in windows, monitors and pointer,
 * runs the code under test against the object, then reads the log and the window states. Queries
 * read that data, while actions append a line to the log; show, hide, unminimize and destroy
 * change the map of windows too. Moves, sizes and positions are logged without touching the stored
 * geometry, so a later query still gives what the test put there. Nothing is locked, so calls must
 * not overlap between threads.
 */
#pragma once
// A window system in memory for the rules of the floating windows and the window-event hook:
// windows by label with their state, monitors, a pointer, and a log of every action taken.
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "desk/window_system.hpp"

namespace app::testing {

// A window added with the defaults exists but is hidden; a test that wants it on screen has to set
// visible.
struct FakeWindow {
    std::optional<bool> visible = false;  // nullopt: the query fails
    bool maximized = false, minimized = false, fullscreen = false;
    // Makes the maximized, minimized and fullscreen queries fail together; visible has its own
    // nullopt for that.
    bool state_fails = false;
    double scale = 1;
    desk::Point position{100, 50};  // physical
    desk::Point size{1280, 800};    // physical
};

class FakeDesk final : public desk::Desk {
public:
    // The transparent comparator lets find and count take a string_view without building a string.
    std::map<std::string, FakeWindow, std::less<>> windows;
    std::vector<desk::Monitor> monitor_list;
    std::optional<desk::Monitor> primary;
    std::optional<desk::Point> pointer_at;
    std::vector<std::string> log;

    bool exists(std::string_view label) override { return windows.count(label) > 0; }
    std::optional<bool> visible(std::string_view label) override {
        auto* w = find(label);
        // A missing window and a failing query both give nullopt; exists tells them apart.
        return w ? w->visible : std::nullopt;
    }
    void show(std::string_view label) override {
        // Logged before the lookup, so an action on an unknown label still leaves its line.
        note("show", label);
        if (auto* w = find(label)) w->visible = true;
    }
    void hide(std::string_view label) override {
        note("hide", label);
        if (auto* w = find(label)) w->visible = false;
    }
    void focus(std::string_view label) override { note("focus", label); }
    void unminimize(std::string_view label) override {
        note("unminimize", label);
        if (auto* w = find(label)) w->minimized = false;
    }
    void destroy(std::string_view label) override {
        note("destroy", label);
        // std::map takes a string_view key in erase only from C++23, so the iterator is erased
        // instead.
        if (auto it = windows.find(label); it != windows.end()) windows.erase(it);
    }
    void move_to(std::string_view label, desk::Pixel p) override {
        log.push_back("move " + std::string{label} + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    std::vector<desk::Monitor> monitors() override { return monitor_list; }
    std::optional<desk::Monitor> primary_monitor() override { return primary; }
    std::optional<desk::Point> pointer() override { return pointer_at; }
    void emit(std::string_view event) override { note("emit", event); }
    void quit(int status) override { log.push_back("quit " + std::to_string(status)); }

    std::optional<bool> maximized(std::string_view label) override {
        return flag(label, &FakeWindow::maximized);
    }
    std::optional<bool> minimized(std::string_view label) override {
        return flag(label, &FakeWindow::minimized);
    }
    std::optional<bool> fullscreen(std::string_view label) override {
        return flag(label, &FakeWindow::fullscreen);
    }
    std::optional<double> scale_factor(std::string_view label) override {
        auto* w = find(label);
        return w ? std::optional<double>{w->scale} : std::nullopt;
    }
    std::optional<desk::Point> outer_position(std::string_view label) override {
        auto* w = find(label);
        return w ? std::optional<desk::Point>{w->position} : std::nullopt;
    }
    std::optional<desk::Point> inner_size(std::string_view label) override {
        auto* w = find(label);
        return w ? std::optional<desk::Point>{w->size} : std::nullopt;
    }
    void set_size(std::string_view label, double width, double height) override {
        std::ostringstream s;
        // The stream drops trailing zeros: 380 by 520.5 for main logs as "size main 380x520.5".
        s << "size " << label << " " << width << "x" << height;
        log.push_back(s.str());
    }
    void set_position(std::string_view label, double x, double y) override {
        std::ostringstream s;
        s << "position " << label << " " << x << "," << y;
        log.push_back(s.str());
    }

private:
    FakeWindow* find(std::string_view label) {
        auto it = windows.find(label);
        return it == windows.end() ? nullptr : &it->second;
    }
    std::optional<bool> flag(std::string_view label, bool FakeWindow::*member) {
        auto* w = find(label);
        if (!w || w->state_fails) return std::nullopt;
        return w->*member;
    }
    void note(const char* what, std::string_view label) {
        log.push_back(std::string{what} + " " + std::string{label});
    }
};

// A monitor from logical numbers: position and size times the scale, work area inset by panels.
inline desk::Monitor monitor(double x, double y, double w, double h, double scale = 1, double top_panel = 0) {
    // The panel moves the work area's top down and shortens it by as much, so the bottom edge
    // stays. For monitor(1920, 0, 1920, 1080, 2, 30) the monitor is 3840x2160 at 3840,0 and its
    // work area 3840x2100 at 3840,60.
    return desk::Monitor{{x * scale, y * scale, w * scale, h * scale},
                         {x * scale, (y + top_panel) * scale, w * scale, (h - top_panel) * scale},
                         scale};
}

}  // namespace app::testing
