/*
 * Puts a status icon with a menu on the desktop and moves the panel and the main window as its
 * clicks and menu items ask. set_menu_bar checks its arguments, then passes them to the GUI
 * thread, where apply_menu_bar creates, updates or removes the icon. Events from the icon end in
 * toggle_panel, show_main_window, the quick-add window or the end of the process. The MenuBar held
 * by the app is the shared state. Overloads taking a desk::Desk work without an App; those taking
 * an App look up the real desk and pass it on.
 */
#include "menu_bar/menu_bar.hpp"

#include <glib.h>
#include <gtk/gtk.h>

#include <array>

#include "desk/floating_window.hpp"
#include "framework/application.hpp"
#include "framework/gui_thread.hpp"
#include "framework/window.hpp"
#include "quick_add/quick_add.hpp"

namespace app::menu_bar {

namespace {

// The order is part of the argument format: position i of the array form is label_keys[i], and
// read_labels fills Labels by the same positions. Moving an entry changes the meaning of every
// array sent.
constexpr std::array<const char*, 6> label_keys = {"open", "quit", "tooltip", "today", "add", "shortcut"};
constexpr std::size_t required_labels = 3;
// How long Quit waits for the main page to save its last edits: its own save wait and a margin.
constexpr unsigned quit_save_bound_ms = 3000;

// Quit ends the process without closing the main window first, so the window's own question
// before closing never runs; the page is asked to save here instead, or the last edits are lost.
void quit_after_saving(App& app) {
    // With no main window there is no page to save, so the process ends at once with code 0.
    Window* main = app.window("main");
    if (!main) {
        desk::gtk_desk(app)->quit(0);
        return;
    }
    main->save_then(quit_save_bound_ms, [&app] { desk::gtk_desk(app)->quit(0); });
}

}  // namespace

// Reads both forms through one index, so they share the same checks. ["Open", "Quit", "Tip"] is
// enough: today and add become empty texts and shortcut stays unset. Extra array entries are
// refused by the size check.
Result<Labels> read_labels(const Args& args, std::string_view key) {
    const Json* value = args.find(key);
    if (!value || value->is_null()) return args.missing(key);
    if (args.repeats_member(key)) return args.invalid(key, "a member is given twice");
    // Field i of the record, from the object or the array form; nullptr when absent.
    auto field = [&](std::size_t i) -> const Json* {
        if (value->is_object()) {
            auto it = value->find(label_keys[i]);
            return it == value->end() ? nullptr : &*it;
        }
        return i < value->size() ? &(*value)[i] : nullptr;
    };
    if (value->is_array() && (value->size() < required_labels || value->size() > label_keys.size()))
        return args.invalid(key,
                            "expected an array of 3 to 6 labels, found " + std::to_string(value->size()));
    if (!value->is_object() && !value->is_array()) return args.invalid(key, "expected an object or an array");

    // The first five labels are plain texts. An absent optional one stays empty, but an explicit
    // null is refused as not being text; only shortcut, read separately below, accepts null.
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Json* v = field(i);
        if (!v) {
            if (i < required_labels)
                return args.invalid(key, std::string{"missing field `"} + label_keys[i] + "`");
            continue;
        }
        if (!v->is_string())
            return args.invalid(key, std::string{"field `"} + label_keys[i] + "` must be text");
        texts[i] = v->get<std::string>();
    }
    Labels labels{texts[0], texts[1], texts[2], texts[3], texts[4], std::nullopt};
    if (const Json* v = field(5); v && !v->is_null()) {
        if (!v->is_string()) return args.invalid(key, "field `shortcut` must be text or null");
        labels.shortcut = v->get<std::string>();
    }
    return labels;
}

// The ids are what on_tray_menu_event compares against, so a changed or added id needs the same
// change there. With an empty add text the menu has four rows, otherwise five.
std::vector<MenuEntry> menu_entries(const Labels& labels) {
    std::vector<MenuEntry> menu;
    menu.push_back({"today", labels.today, std::nullopt});
    if (!labels.add.empty()) {
        // An accelerator the menu cannot show leaves the item without one.
        std::optional<plugins::Shortcut> accelerator;
        if (labels.shortcut)
            if (auto parsed = plugins::parse_shortcut(*labels.shortcut)) accelerator = *parsed;
        menu.push_back({"quickadd", labels.add, accelerator});
    }
    menu.push_back({"open", labels.open, std::nullopt});
    menu.push_back({"", "", std::nullopt});
    menu.push_back({"quit", labels.quit, std::nullopt});
    return menu;
}

MenuBar& menu_bar_state(App& app) { return app.required_state<MenuBar>("the tray's state"); }

// Logical sizes are multiplied by the monitor's scale before use. Example at scale 1: frame 1920 x
// 1080 at (0, 0), work area from y 27, anchor (1800, 0) of 24 x 24. Centring gives x = 1800 + 12 -
// 170 = 1642, which the right limit cuts to 1920 - 340 - 6 = 1574. The anchor is in the upper
// half, so y is the larger of 30 and 33, which is 33.
std::optional<desk::Pixel> panel_position(const std::vector<desk::Monitor>& monitors,
                                          const desk::Rect& anchor) {
    const desk::Monitor* m = nullptr;
    for (const auto& candidate : monitors) {
        if (desk::holds(candidate.frame, {anchor.x, anchor.y})) {
            m = &candidate;
            break;
        }
    }
    if (!m) return std::nullopt;
    const double s = m->scale;
    const double w = panel_width * s, h = panel_height * s, margin = panel_margin * s;
    const desk::Rect& work = m->work;
    double x = anchor.x + anchor.width / 2 - w / 2;
    x = std::min(x, work.x + work.width - w - margin);
    x = std::max(x, work.x + margin);  // when the panel does not fit, its left edge wins
    // Only the edge facing the anchor is limited: the top when the panel hangs below it, the
    // bottom when it stands above.
    double y = m->frame.y + m->frame.height / 2 > anchor.y
                   ? std::max(anchor.y + anchor.height + margin, work.y + margin)
                   : std::min(anchor.y - h - margin, work.y + work.height - h - margin);
    return desk::Pixel{desk::to_pixel(x), desk::to_pixel(y)};
}

// The result is given the size 1 x 1 so that panel_position can treat it like an icon's rectangle.
// Without a usable pointer, a work area ending at x 3840 at scale 2 gives x = 3840 - 120 = 3720.
// None is returned when the primary monitor is unknown too.
std::optional<desk::Rect> today_anchor(const std::optional<desk::Point>& pointer,
                                       const std::optional<desk::Monitor>& primary) {
    if (pointer && !(pointer->x == 0 && pointer->y == 0))
        return desk::Rect{static_cast<double>(desk::to_pixel(pointer->x)),
                          static_cast<double>(desk::to_pixel(pointer->y)), 1, 1};
    if (!primary) return std::nullopt;
    const desk::Rect& work = primary->work;
    return desk::Rect{static_cast<double>(desk::to_pixel(work.x + work.width - 60 * primary->scale)),
                      static_cast<double>(desk::to_pixel(work.y)), 1, 1};
}

// The panel is hidden even when there is no main window to bring up. Showing comes before focusing
// because a hidden window cannot take the focus.
void show_main_window(desk::Desk& desk) {
    if (desk.exists(panel_label)) desk.hide(panel_label);
    if (!desk.exists("main")) return;
    desk.show("main");
    desk.unminimize("main");
    desk.focus("main");
}

void show_main_window(App& app) { show_main_window(*desk::gtk_desk(app)); }

// The callbacks borrow desk, anchor and state by reference, so they are valid only during this
// call. The time is passed in, which lets a caller choose the moment that not_just_hidden compares
// with the last hide.
void toggle_panel(MenuBar& state, desk::Desk& desk, const desk::Rect& anchor, Clock::time_point now,
                  const std::function<void()>& create) {
    toggle_floating_window(desk,
                           {.label = panel_label,
                            .shown_event = "menubar:shown",
                            .place = [&desk, &anchor] { return panel_position(desk.monitors(), anchor); },
                            .may_show = [&state, now] { return not_just_hidden(state.last_hidden, now); }},
                           create);
}

void toggle_panel(App& app, const desk::Rect& anchor) {
    // The create callback holds its own copy of the anchor, since building the window may outlast
    // the caller's rectangle.
    toggle_panel(menu_bar_state(app), *desk::gtk_desk(app), anchor, Clock::now(),
                 [&app, anchor] { create_panel_window(app, anchor); });
}

// The callback leads back into toggle_panel with the same anchor, so a newly built panel is placed
// by the same code as an existing one.
void create_panel_window(App& app, const desk::Rect& anchor) {
    create_floating_window(app, std::string{panel_label}, "menubar.html", static_cast<int>(panel_width),
                           static_cast<int>(panel_height), [&app, anchor] { toggle_panel(app, anchor); });
}

// Turning on twice updates the menu and tooltip of the existing icon instead of making a second
// one. A failed menu or creation is returned to the caller, while a failed tooltip update is
// ignored.
Result<Json> apply_menu_bar(MenuBar& state, desk::Desk& desk, bool on, const Labels& labels,
                            const std::function<std::unique_ptr<Tray>()>& make_tray) {
    if (on) {
        auto menu = menu_entries(labels);
        if (!state.tray) state.tray = make_tray();
        if (state.tray->exists()) {
            if (auto set = state.tray->set_menu(menu); !set) return set.failure();
            (void)state.tray->set_tooltip(labels.tooltip);
            return Json{};
        }
        if (auto made = state.tray->create(menu, labels.tooltip); !made) return made.failure();
        return Json{};
    }
    // The tray object stays in the state after its icon is removed, so turning on again calls
    // create on the same object. Turning off when nothing is there is harmless.
    if (state.tray && state.tray->exists()) state.tray->remove();
    if (desk.exists(panel_label)) desk.destroy(panel_label);
    // Without the icon a hidden main window could no longer be reached. One already shown stays
    // where it is: the page turns the icon off at every start, and bringing the main window
    // forward then would take the focus from a quick-add window opened by "--quick-add".
    if (!desk.visible("main").value_or(false)) show_main_window(desk);
    return Json{};
}

// Acting on the release alone makes one press and release toggle the panel once rather than twice.
void on_tray_icon_event(App& app, const TrayIconEvent& event) {
    if (event.kind == TrayIconEvent::Kind::click && event.button == 1 && event.released)
        toggle_panel(app, event.icon);
}

// An unknown id, including the separator's empty one, does nothing. The "today" item also does
// nothing when no anchor can be found.
void on_tray_menu_event(App& app, std::string_view id) {
    if (id == "open") {
        show_main_window(app);
    } else if (id == "quit") {
        quit_after_saving(app);
    } else if (id == "quickadd") {
        quick_add::toggle_quick_add(app);
    } else if (id == "today") {
        auto desk = desk::gtk_desk(app);
        if (auto anchor = today_anchor(desk->pointer(), desk->primary_monitor())) toggle_panel(app, *anchor);
    }
}

namespace {

std::string tray_icon_folder(App& app) {
    if (auto* shell = dynamic_cast<ShellApp*>(&app)) return shell->paths().cache_dir() + "/tray";
    return std::string{g_get_user_cache_dir()} + "/quorvane-tray";
}

}  // namespace

Result<Json> set_menu_bar(App& app, const Args& args) {
    auto on = args.boolean("on");
    if (!on) return on.failure();
    auto labels = read_labels(args, "labels");
    if (!labels) return labels.failure();
    MenuBar& state = menu_bar_state(app);
    // Stored only after both arguments have been read, so a malformed call changes nothing.
    state.enabled.store(*on);
    // Shared with the GUI side, which may still run after a wait that gave up.
    auto answer = std::make_shared<Result<Json>>(Failure{"the window system did not answer"});
    // The flag and the labels are copied into the task because it may run after this function has
    // returned.
    run_on_gui_and_wait([&app, &state, answer, on = *on, labels = *labels] {
        *answer = apply_menu_bar(state, *desk::gtk_desk(app), on, labels, [&app] {
            return indicator_tray([&app](std::string_view id) { on_tray_menu_event(app, id); },
                                  tray_icon_folder(app));
        });
    });
    return *answer;
}

Result<Json> menu_bar_count(App& app, const Args& args) {
    auto title = args.text("title");
    if (!title) return title.failure();
    auto tooltip = args.text("tooltip");
    if (!tooltip) return tooltip.failure();
    MenuBar& state = menu_bar_state(app);
    if (state.tray && state.tray->exists()) (void)state.tray->set_tooltip(*tooltip);
    return Json{};
}

Result<Json> menu_bar_hide(App& app, const Args&) {
    auto desk = desk::gtk_desk(app);
    if (desk->exists(panel_label)) desk->hide(panel_label);
    return Json{};
}

// Answers null whether or not a main window exists.
Result<Json> menu_bar_open_main(App& app, const Args&) {
    show_main_window(app);
    return Json{};
}

}  // namespace app::menu_bar
