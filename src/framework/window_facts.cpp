/*
 * Answers questions about monitors, the pointer, the theme and one window, plus a maximise toggle,
 * by comparing the operation's name with one string after another. Questions about the desktop
 * come first and need no window; the rest work from the window's GdkWindow, its scale factor or
 * its GTK properties. GDK reports logical coordinates, so positions and sizes are multiplied by a
 * scale factor before they go into the JSON. Nothing is kept between calls.
 */
#include "framework/window_facts.hpp"

#include <gtk/gtk.h>

#include <cmath>
#include <string>

namespace app {

namespace {

// The callers multiply in double; rounding makes the product an integer, so 1920 at scale 2
// reaches the page as 3840 and not 3840.0.
Json point(double x, double y) { return Json{{"x", std::lround(x)}, {"y", std::lround(y)}}; }
Json size(double width, double height) {
    return Json{{"width", std::lround(width)}, {"height", std::lround(height)}};
}

// A null monitor becomes JSON null, so callers can pass on a GDK lookup that found nothing without
// testing it. Frame and work area use the monitor's own scale: a 1920 by 1080 frame at scale 2 is
// given as 3840 by 2160.
Json monitor_json(GdkMonitor* monitor) {
    if (!monitor) return nullptr;
    GdkRectangle frame{}, work{};
    gdk_monitor_get_geometry(monitor, &frame);
    gdk_monitor_get_workarea(monitor, &work);
    const double s = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    return Json{
        {"name", model ? Json(model) : Json(nullptr)},
        {"position", point(frame.x * s, frame.y * s)},
        {"size", size(frame.width * s, frame.height * s)},
        {"workArea",
         {{"position", point(work.x * s, work.y * s)}, {"size", size(work.width * s, work.height * s)}}},
        {"scaleFactor", s}};
}

// False for a null window and for one that is not realized yet, since GTK gives a widget its
// GdkWindow on realization.
bool has_state(GtkWindow* window, GdkWindowState flag) {
    GdkWindow* g = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    return g && (gdk_window_get_state(g) & flag) != 0;
}

}  // namespace

std::optional<Result<Json>> window_fact(std::string_view op, const Json& args, GtkWindow* window) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return Result<Json>{Failure{"no display"}};
    if (op == "available_monitors") {
        Json all = Json::array();
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
            all.push_back(monitor_json(gdk_display_get_monitor(display, i)));
        return Result<Json>{std::move(all)};
    }
    if (op == "primary_monitor") return Result<Json>{monitor_json(gdk_display_get_primary_monitor(display))};
    if (op == "monitor_from_point") {
        auto x = args.find("x"), y = args.find("y");
        if (x == args.end() || y == args.end() || !x->is_number() || !y->is_number())
            return Result<Json>{Failure{"x and y must be numbers"}};
        // Physical pixels in; the desktop's coordinates are logical, so try each monitor's scale.
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
            GdkMonitor* m = gdk_display_get_monitor(display, i);
            GdkRectangle r{};
            gdk_monitor_get_geometry(m, &r);
            const double s = gdk_monitor_get_scale_factor(m);
            const double px = x->get<double>() / s, py = y->get<double>() / s;
            // The right and bottom edges are excluded, so with two scale 1 monitors at x 0 and
            // 1920, each 1920 wide, x = 1920 belongs to the second alone. When more than one
            // monitor matches at its own scale, the lowest index wins.
            if (px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height)
                return Result<Json>{monitor_json(m)};
        }
        return Result<Json>{Json(nullptr)};
    }
    if (op == "cursor_position") {
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
        if (!pointer) return Result<Json>{Failure{"no pointer"}};
        int x = 0, y = 0;
        gdk_device_get_position(pointer, nullptr, &x, &y);
        // The position read is logical and the monitor beneath it supplies the scale: 700 at scale
        // 2 becomes 1400. If GDK names no monitor, the position is passed on unscaled.
        GdkMonitor* m = gdk_display_get_monitor_at_point(display, x, y);
        const double s = m ? gdk_monitor_get_scale_factor(m) : 1;
        return Result<Json>{point(x * s, y * s)};
    }
    if (op == "theme") {
        gboolean dark = FALSE;
        g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
        gchar* name = nullptr;
        g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
        // Either the preference or a theme name such as "Adwaita-dark" is enough. The view reads
        // the string GTK allocated, so the search must end before g_free.
        const bool dark_theme = name && std::string_view{name}.find("dark") != std::string_view::npos;
        g_free(name);
        return Result<Json>{(dark || dark_theme) ? "dark" : "light"};
    }

    // Both lines accept a null window; the operations below then answer with a failure, null,
    // false or an empty title.
    GdkWindow* g = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    const double scale = window ? gtk_widget_get_scale_factor(GTK_WIDGET(window)) : 1;
    if (op == "current_monitor")
        return Result<Json>{g ? monitor_json(gdk_display_get_monitor_at_window(display, g)) : nullptr};
    if (op == "outer_position" || op == "outer_size") {
        if (!g) return Result<Json>{Failure{"the window is not shown"}};
        GdkRectangle frame{};
        gdk_window_get_frame_extents(g, &frame);
        if (op == "outer_position") return Result<Json>{point(frame.x * scale, frame.y * scale)};
        return Result<Json>{size(frame.width * scale, frame.height * scale)};
    }
    if (op == "inner_position") {
        if (!g) return Result<Json>{Failure{"the window is not shown"}};
        int x = 0, y = 0;
        gdk_window_get_origin(g, &x, &y);
        return Result<Json>{point(x * scale, y * scale)};
    }
    if (op == "title")
        return Result<Json>{window && gtk_window_get_title(window) ? gtk_window_get_title(window) : ""};
    if (op == "is_minimized") return Result<Json>{has_state(window, GDK_WINDOW_STATE_ICONIFIED)};
    if (op == "is_fullscreen") return Result<Json>{has_state(window, GDK_WINDOW_STATE_FULLSCREEN)};
    if (op == "is_always_on_top") return Result<Json>{has_state(window, GDK_WINDOW_STATE_ABOVE)};
    if (op == "is_decorated") return Result<Json>{window && gtk_window_get_decorated(window)};
    if (op == "is_resizable" || op == "is_maximizable")
        return Result<Json>{window && gtk_window_get_resizable(window)};
    if (op == "is_minimizable") return Result<Json>{window != nullptr};
    if (op == "is_closable") return Result<Json>{window && gtk_window_get_deletable(window)};
    if (op == "is_enabled") return Result<Json>{window && gtk_widget_is_sensitive(GTK_WIDGET(window))};
    // The one change a page may make through these: a window that can be resized is maximised or
    // put back, as a double click on its title bar would.
    if (op == "internal_toggle_maximize") {
        // A missing or fixed-size window is left alone, and the page still gets null as a success.
        if (window && gtk_window_get_resizable(window)) {
            if (gtk_window_is_maximized(window))
                gtk_window_unmaximize(window);
            else
                gtk_window_maximize(window);
        }
        return Result<Json>{Json(nullptr)};
    }
    return std::nullopt;
}

}  // namespace app
