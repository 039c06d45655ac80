/*
 * Carries out the Desk operations with GTK and GDK calls on windows named by label. No widget
 * pointer is kept between calls: gtk() asks App again each time, so a missing window turns an
 * optional answer into nullopt and an action into nothing. GDK works in logical pixels, so
 * positions and sizes are multiplied by a scale factor on the way out, and move_to divides by it
 * on the way in. set_size and set_position already take logical values, which pass through
 * to_pixel.
 */
#include "desk/window_system.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/application.hpp"
#include "framework/window.hpp"

namespace app::desk {

std::int32_t to_pixel(double value) {
    if (std::isnan(value)) return 0;
    double r = std::round(value);  // half away from zero
    // The limits are tested before the cast because converting an out-of-range double to an
    // integer is undefined; NaN would fail both tests, so it has already left above. 3e9 ends at
    // 2147483647, and -2.5 rounds to -3.
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// Half-open edges give a point on a shared border to one rectangle: with widths of 1920 starting
// at 0 and 1920, x = 1920 lies in the second alone. Zero width or height holds nothing.
bool holds(const Rect& r, Point p) {
    return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

namespace {

Rect physical(const GdkRectangle& r, double scale) {
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// One factor scales both rectangles, so frame and work stay comparable. At scale 2 a 1920 by 1080
// frame at x = 1920 becomes 3840 by 2160 at x = 3840.
Monitor monitor_of(GdkMonitor* m) {
    GdkRectangle frame{}, work{};
    gdk_monitor_get_geometry(m, &frame);
    gdk_monitor_get_workarea(m, &work);
    double scale = gdk_monitor_get_scale_factor(m);
    return Monitor{physical(frame, scale), physical(work, scale), scale};
}

class GtkDesk final : public Desk {
public:
    explicit GtkDesk(App& app) : app_{app} {}

    bool exists(std::string_view label) override { return app_.window(label) != nullptr; }

    std::optional<bool> visible(std::string_view label) override {
        GtkWindow* w = gtk(label);
        if (!w) return std::nullopt;
        return gtk_widget_get_visible(GTK_WIDGET(w)) != FALSE;
    }
    void show(std::string_view label) override {
        if (GtkWindow* w = gtk(label)) gtk_widget_show(GTK_WIDGET(w));
    }
    void hide(std::string_view label) override {
        if (GtkWindow* w = gtk(label)) gtk_widget_hide(GTK_WIDGET(w));
    }
    void focus(std::string_view label) override {
        if (GtkWindow* w = gtk(label)) gtk_window_present(w);
    }
    void unminimize(std::string_view label) override {
        if (GtkWindow* w = gtk(label)) gtk_window_deiconify(w);
    }
    void destroy(std::string_view label) override {
        // ShellApp drops its own entry later, when it handles the Destroyed event.
        if (GtkWindow* w = gtk(label)) gtk_widget_destroy(GTK_WIDGET(w));
    }
    void move_to(std::string_view label, Pixel p) override {
        GtkWindow* w = gtk(label);
        if (!w) return;
        int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        if (scale < 1) scale = 1;
        // Integer division drops the fraction toward zero: at scale 2, x = 301 becomes 150.
        gtk_window_move(w, p.x / scale, p.y / scale);
    }

    std::vector<Monitor> monitors() override {
        std::vector<Monitor> list;
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return list;
        int n = gdk_display_get_n_monitors(display);
        for (int i = 0; i < n; ++i)
            if (GdkMonitor* m = gdk_display_get_monitor(display, i)) list.push_back(monitor_of(m));
        return list;
    }
    std::optional<Monitor> primary_monitor() override {
        GdkDisplay* display = gdk_display_get_default();
        GdkMonitor* m = display ? gdk_display_get_primary_monitor(display) : nullptr;
        if (!m) return std::nullopt;
        return monitor_of(m);
    }
    std::optional<Point> pointer() override {
        GdkDisplay* display = gdk_display_get_default();
        GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
        GdkDevice* device = seat ? gdk_seat_get_pointer(seat) : nullptr;
        if (!device) return std::nullopt;
        double x = 0, y = 0;
        gdk_device_get_position_double(device, nullptr, &x, &y);
        // The lookup takes the unscaled position, since GDK's monitor layout is logical too. With
        // no monitor there, the factor is 1.
        GdkMonitor* m = gdk_display_get_monitor_at_point(display, static_cast<int>(x), static_cast<int>(y));
        double scale = m ? gdk_monitor_get_scale_factor(m) : 1;
        return Point{x * scale, y * scale};
    }

    void emit(std::string_view event) override { app_.emit(event, Json{}); }
    void quit(int status) override {
        // App declares no quit, so only a ShellApp can end its loop in order; with another App the
        // process exits at once.
        if (auto* shell = dynamic_cast<ShellApp*>(&app_)) {
            shell->quit(status);
            return;
        }
        std::exit(status);
    }

    std::optional<bool> maximized(std::string_view label) override {
        return state(label, GDK_WINDOW_STATE_MAXIMIZED);
    }
    std::optional<bool> minimized(std::string_view label) override {
        return state(label, GDK_WINDOW_STATE_ICONIFIED);
    }
    std::optional<bool> fullscreen(std::string_view label) override {
        return state(label, GDK_WINDOW_STATE_FULLSCREEN);
    }
    std::optional<double> scale_factor(std::string_view label) override {
        GtkWindow* w = gtk(label);
        if (!w) return std::nullopt;
        return static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(w)));
    }
    std::optional<Point> outer_position(std::string_view label) override {
        GtkWindow* w = gtk(label);
        GdkWindow* g = w ? gtk_widget_get_window(GTK_WIDGET(w)) : nullptr;
        if (!g) return std::nullopt;
        GdkRectangle frame{};
        // Frame extents include the window manager's title bar and borders, which makes this the
        // outer position.
        gdk_window_get_frame_extents(g, &frame);
        double scale = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        return Point{frame.x * scale, frame.y * scale};
    }
    std::optional<Point> inner_size(std::string_view label) override {
        GtkWindow* w = gtk(label);
        if (!w) return std::nullopt;
        int width = 0, height = 0;
        gtk_window_get_size(w, &width, &height);
        double scale = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        return Point{width * scale, height * scale};
    }
    void set_size(std::string_view label, double width, double height) override {
        GtkWindow* w = gtk(label);
        // X11 sizes are 16-bit; a hostile saved place must not ask for more.
        constexpr std::int32_t largest = 32767;
        // Zero, negative and NaN sizes come out as 0 or less and skip the resize, which needs
        // positive numbers. 40000 becomes 32767; 0.4 becomes 0 and changes nothing.
        int iw = std::min(to_pixel(width), largest), ih = std::min(to_pixel(height), largest);
        if (w && iw > 0 && ih > 0) gtk_window_resize(w, iw, ih);
    }
    void set_position(std::string_view label, double x, double y) override {
        if (GtkWindow* w = gtk(label)) gtk_window_move(w, to_pixel(x), to_pixel(y));
    }

private:
    GtkWindow* gtk(std::string_view label) {
        Window* w = app_.window(label);
        return w ? w->gtk_window() : nullptr;
    }
    // Tests one bit of the GdkWindow's state. A widget not yet realized has no GdkWindow, so it
    // answers nullopt rather than false.
    std::optional<bool> state(std::string_view label, GdkWindowState flag) {
        GtkWindow* w = gtk(label);
        GdkWindow* g = w ? gtk_widget_get_window(GTK_WIDGET(w)) : nullptr;
        if (!g) return std::nullopt;
        return (gdk_window_get_state(g) & flag) != 0;
    }

    App& app_;
};

}  // namespace

std::unique_ptr<Desk> gtk_desk(App& app) { return std::make_unique<GtkDesk>(app); }

}  // namespace app::desk
