/*
 * Builds floating windows and toggles them between hidden and shown. Creation goes through the
 * runtime to the GUI thread, where a window that already has the label is reused instead of built
 * twice. A toggle acts on the state the desk reports at that moment. The time of a focus loss is
 * kept behind a mutex and used up by one query, so that a toggle can tell a fresh hide from an old
 * one.
 */
#include "desk/floating_window.hpp"

#include <gtk/gtk.h>

#include "framework/application.hpp"
#include "framework/gui_thread.hpp"

namespace app {

namespace {

void create_now(ShellApp& shell, const std::string& label, const std::string& page, int width, int height) {
    const std::string& product = shell.context().identity.product_name;
    Window& window = shell.create_window(WindowOptions{.label = label,
                                                       .page = page,
                                                       .title = product.empty() ? "Quorvane" : product,
                                                       .width = width,
                                                       .height = height,
                                                       .centered = false,
                                                       .decorated = false,
                                                       .transparent = true,
                                                       .visible = false,
                                                       .skip_taskbar = true});
    GtkWindow* w = window.gtk_window();
    if (!w) return;
    // A window that may not be resized takes its web view's natural size, so the fixed size is
    // held by equal minimum and maximum instead.
    GdkGeometry fixed{};
    fixed.min_width = fixed.max_width = width;
    fixed.min_height = fixed.max_height = height;
    gtk_window_set_geometry_hints(w, nullptr, &fixed,
                                  static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
    gtk_window_set_keep_above(w, TRUE);
    gtk_window_set_keep_below(w, FALSE);
    gtk_window_stick(w);
    gtk_window_set_skip_pager_hint(w, TRUE);
}

}  // namespace

void create_floating_window(App& app, std::string label, std::string page, int width, int height,
                            std::function<void()> then) {
    // `app` is held by reference through both hops and must outlive the queued work. The texts and
    // the callback are copied into the inner closure, so the caller's own may go.
    app.runtime().spawn(
        [&app, label = std::move(label), page = std::move(page), width, height, then = std::move(then)] {
            post_to_gui([&app, label, page, width, height, then] {
                auto* shell = dynamic_cast<ShellApp*>(&app);
                if (!shell) return;
                // Looked up here, on the GUI thread, so two requests queued for one label build
                // one window and the second just runs `then`.
                if (!shell->window(label)) create_now(*shell, label, page, width, height);
                // Looked up again because creation may have failed; `then` can count on the
                // window. It is called untested, so it must not be empty.
                if (shell->window(label)) then();
            });
        });
}

void mark_focus_loss_hide(FocusLossHide& hide, FloatingClock::time_point now) {
    std::lock_guard hold{hide.lock};
    hide.value = now;
}

bool not_just_hidden(FocusLossHide& hide, FloatingClock::time_point now) {
    std::lock_guard hold{hide.lock};
    // Emptying the record lets one hide hold back one toggle at most. Hidden at 1000 ms, a query
    // at 1200 ms gives false (200 < 300); one at 1300 ms gives true.
    auto hidden = std::exchange(hide.value, std::nullopt);
    return !hidden || now - *hidden >= reopen_guard;
}

void toggle_floating_window(desk::Desk& desk, const FloatingToggle& window,
                            const std::function<void()>& create) {
    if (!desk.exists(window.label)) {
        create();
        return;
    }
    // An unknown visibility counts as hidden, so the toggle goes on to show the window.
    if (desk.visible(window.label).value_or(false)) {
        desk.hide(window.label);
        return;
    }
    if (window.may_show && !window.may_show()) return;
    // Moved before it is shown, so that it does not appear at its old spot and then jump. `place`
    // is called untested and must be set.
    if (auto place = window.place()) desk.move_to(window.label, *place);
    desk.show(window.label);
    desk.focus(window.label);
    desk.emit(window.shown_event);
}

}  // namespace app
