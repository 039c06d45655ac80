#pragma once
// The window system as the floating windows and the window-event hook see it: windows by label,
// monitors, the pointer and events to the pages. Every operation is made on the GUI thread and
// never fails its caller: a failed query answers "unknown" (nullopt, or an empty list) and a
// failed action is dropped. Tests drive the rules that use it through a fake.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/app.hpp"

namespace app::desk {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};
struct Point {
    double x = 0, y = 0;
};
// A position in whole physical pixels.
struct Pixel {
    std::int32_t x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};
// A monitor's full rectangle and its work area (without panels and docks), in physical pixels.
struct Monitor {
    Rect frame;
    Rect work;
    double scale = 1;
};

// Rounded half away from zero and limited to the signed 32-bit range; NaN becomes 0.
std::int32_t to_pixel(double value);

// Whether `p` lies in `r`: the left and top edges belong to it, the right and bottom ones do not.
bool holds(const Rect& r, Point p);

class Desk {
public:
    virtual ~Desk() = default;

    virtual bool exists(std::string_view label) = 0;
    virtual std::optional<bool> visible(std::string_view label) = 0;
    virtual void show(std::string_view label) = 0;
    virtual void hide(std::string_view label) = 0;
    virtual void focus(std::string_view label) = 0;
    virtual void unminimize(std::string_view label) = 0;
    virtual void destroy(std::string_view label) = 0;
    // Moves the window's outer frame to a physical position.
    virtual void move_to(std::string_view label, Pixel physical) = 0;

    virtual std::vector<Monitor> monitors() = 0;  // in the desktop's order; empty when unknown
    virtual std::optional<Monitor> primary_monitor() = 0;
    virtual std::optional<Point> pointer() = 0;  // physical pixels

    // An event without payload to every page.
    virtual void emit(std::string_view event) = 0;
    // Ends the event loop; the process exits with `status`.
    virtual void quit(int status) = 0;

    // The main window's place.
    virtual std::optional<bool> maximized(std::string_view label) = 0;
    virtual std::optional<bool> minimized(std::string_view label) = 0;
    virtual std::optional<bool> fullscreen(std::string_view label) = 0;
    virtual std::optional<double> scale_factor(std::string_view label) = 0;
    virtual std::optional<Point> outer_position(std::string_view label) = 0;         // physical
    virtual std::optional<Point> inner_size(std::string_view label) = 0;             // physical
    virtual void set_size(std::string_view label, double width, double height) = 0;  // logical
    virtual void set_position(std::string_view label, double x, double y) = 0;       // logical, outer
};

// The real window system behind the application's windows (GUI thread only).
std::unique_ptr<Desk> gtk_desk(App& app);

}  // namespace app::desk
