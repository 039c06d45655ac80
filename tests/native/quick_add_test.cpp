/*
 * Tests the quick-add logic with fakes in place of the desktop: a registry that records calls for
 * the global shortcut and a FakeDesk that logs window actions. set_shortcut and show_or_hide both
 * work on a QuickAdd state, which holds the current shortcut, the ready and pending flags and the
 * time of the last hide. The first set_shortcut marks the state ready and carries out a toggle
 * that came too early. What a press does depends on whether the window exists, is visible or was
 * hidden a moment ago.
 */
#include "quick_add/quick_add.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fake_window_system.hpp"
#include "framework/manifest.hpp"

namespace app::quick_add {
namespace {

using app::testing::FakeDesk;
using app::testing::FakeWindow;
using app::testing::monitor;

// Either variable is enough: an x11 session type still counts as Wayland when WAYLAND_DISPLAY
// holds text. The session type is compared whole, so "wayland " with its trailing blank does not
// match.
TEST(QuickAddWaylandTest, SessionTypeInAnyCaseElseANonEmptyWaylandDisplay) {
    struct Case {
        std::map<std::string, std::string> env;
        bool wayland;
    } cases[] = {
        {{}, false},
        {{{"XDG_SESSION_TYPE", "wayland"}}, true},
        {{{"XDG_SESSION_TYPE", "WayLand"}}, true},
        {{{"XDG_SESSION_TYPE", "x11"}}, false},
        {{{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"WAYLAND_DISPLAY", ""}}, false},
        {{{"XDG_SESSION_TYPE", "wayland "}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.env));
        // Plays getenv: null for a variable that is not set, else a pointer into the case's map,
        // which outlives the call.
        EXPECT_EQ(is_wayland([&](const char* name) -> const char* {
                      auto it = c.env.find(name);
                      return it == c.env.end() ? nullptr : it->second.c_str();
                  }),
                  c.wayland);
    }
}

// A non-empty AppImage path comes before the executable's, since an AppImage's mount below /tmp
// goes away when the program ends. With neither path the bare program name is used.
TEST(QuickAddInfoTest, CommandNamesTheProgramQuotedOnlyWhenItHoldsABlank) {
    struct Case {
        std::optional<std::string> appimage, exe;
        std::string command;
    } cases[] = {
        {"/opt/Quorvane.AppImage", "/tmp/.mount_x/usr/bin/quorvane", "/opt/Quorvane.AppImage --quick-add"},
        {"", "/usr/bin/quorvane", "/usr/bin/quorvane --quick-add"},
        {std::nullopt, "/home/a/My Apps/quorvane", "\"/home/a/My Apps/quorvane\" --quick-add"},
        {"/home/a/My Apps/Q.AppImage", std::nullopt, "\"/home/a/My Apps/Q.AppImage\" --quick-add"},
        {std::nullopt, std::nullopt, "quorvane --quick-add"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(quick_add_command(c.appimage, c.exe), c.command);
    }
}

// The global-shortcut service as quick_add_set sees it.
class FakeRegistry final : public ShortcutRegistry {
public:
    std::set<std::string> held;
    std::optional<std::string> add_failure;
    std::vector<std::string> calls;

    bool registered(const std::string& text) override { return held.count(text) > 0; }
    // The call is noted before the failure is returned, so a refused attempt still shows up in
    // calls.
    Result<bool> add(const std::string& text) override {
        calls.push_back("add " + text);
        if (add_failure) return Failure{*add_failure};
        held.insert(text);
        return true;
    }
    void remove(const std::string& text) override {
        calls.push_back("remove " + text);
        held.erase(text);
    }
};

TEST(QuickAddSetTest, ReplacesTheRegisteredShortcutStepByStep) {
    const std::string keys = "Control+Alt+KeyN";
    const std::string other = "Control+Alt+KeyM";
    // One call of set_shortcut and what must hold after it. Designated initializers have to follow
    // the order of these fields; expectations left out mean success, no registry calls and no
    // current shortcut.
    struct Step {
        std::optional<std::string> shortcut;
        bool wayland = false;
        std::optional<std::string> add_failure = std::nullopt;
        bool service_forgets = false;  // the service lost the grab before this call
        std::optional<std::string> failure = std::nullopt;
        std::vector<std::string> calls = {};
        std::optional<std::string> current = std::nullopt;
    };
    // The old shortcut is removed before the new one is added, so a refusal leaves none: with keys
    // registered and other taken, the calls are remove keys, then add other, and current is empty.
    // The service's text for a shortcut held elsewhere becomes "taken"; another text follows
    // "failed: ". Blanks matter only when there is nothing else: a leading space stays in what is
    // registered, hence the two spaces in "add  ".
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a null shortcut with nothing registered does nothing", {{.shortcut = std::nullopt}}},
        {"register, then the same text again registers nothing new",
         {{.shortcut = keys, .calls = {"add " + keys}, .current = keys},
          {.shortcut = keys, .current = keys}}},
        {"the same text once the service lost it is registered again",
         {{.shortcut = keys, .calls = {"add " + keys}, .current = keys},
          {.shortcut = keys,
           .service_forgets = true,
           .calls = {"remove " + keys, "add " + keys},
           .current = keys}}},
        {"blanks only unregister and succeed",
         {{.shortcut = keys, .calls = {"add " + keys}, .current = keys},
          {.shortcut = " \t ", .calls = {"remove " + keys}}}},
        {"another shortcut replaces the old one",
         {{.shortcut = keys, .calls = {"add " + keys}, .current = keys},
          {.shortcut = other, .calls = {"remove " + keys, "add " + other}, .current = other}}},
        {"held by another program: taken, and the old one is gone",
         {{.shortcut = keys, .calls = {"add " + keys}, .current = keys},
          {.shortcut = other,
           .add_failure = "the shortcut is already registered by another program",
           .failure = "taken",
           .calls = {"remove " + keys, "add " + other}}}},
        {"any other failure carries the service's message",
         {{.shortcut = "Control+Nope",
           .add_failure = "\"Nope\" is not a key",
           .failure = "failed: \"Nope\" is not a key",
           .calls = {"add Control+Nope"}}}},
        {"under Wayland nothing is registered and a registered one is removed",
         {{.shortcut = keys, .calls = {"add " + keys}, .current = keys},
          {.shortcut = other, .wayland = true, .calls = {"remove " + keys}}}},
        {"the text is registered untrimmed",
         {{.shortcut = " " + keys, .calls = {"add  " + keys}, .current = " " + keys}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // State and registry live for the whole case, since later steps depend on what earlier
        // ones registered.
        QuickAdd state;
        FakeRegistry registry;
        int step_number = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(++step_number);
            registry.calls.clear();
            registry.add_failure = step.add_failure;
            // Empties only the service's side; state still names the shortcut, so set_shortcut has
            // to notice the mismatch through registered().
            if (step.service_forgets) registry.held.clear();
            auto answer = set_shortcut(state, registry, step.shortcut, step.wayland, [] {});
            if (step.failure) {
                ASSERT_FALSE(answer);
                EXPECT_EQ(answer.failure().text, *step.failure);
            } else {
                ASSERT_TRUE(answer) << answer.failure().text;
                EXPECT_TRUE(answer->is_null());
            }
            EXPECT_EQ(registry.calls, step.calls);
            EXPECT_EQ(state.shortcut.value, step.current);
        }
    }
}

// Just enough of an application to hold the managed state.
class StateOnlyApp final : public App {
public:
    const AppContext& context() const override { return context_; }
    Runtime& runtime() override { return runtime_; }
    void emit_to(std::string_view, std::string_view, const Json&) override {}
    void emit(std::string_view, const Json&) override {}
    // No window can be found here and emitted events are dropped, so the test below observes the
    // state alone.
    Window* window(std::string_view) override { return nullptr; }

private:
    AppContext context_{};
    Runtime runtime_{1};
};

TEST(QuickAddSetTest, EarlyTogglesWaitForTheFirstCallAndCollapseIntoOne) {
    StateOnlyApp app;
    QuickAdd& state = app.manage<QuickAdd>();
    // Three presses before the main page is ready only remember the request.
    for (int i = 0; i < 3; ++i) toggle_quick_add(app);
    EXPECT_TRUE(state.pending.load());
    EXPECT_FALSE(state.ready.load());

    FakeRegistry registry;
    int toggles = 0;
    // Even a call with no shortcut marks the state ready. The callback runs once because pending
    // is a flag and not a count, so three early presses give one toggle.
    ASSERT_TRUE(set_shortcut(state, registry, std::nullopt, false, [&] { ++toggles; }));
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(state.ready.load());
    EXPECT_FALSE(state.pending.load());
    // The first call cleared pending, so this one has no toggle to run.
    ASSERT_TRUE(set_shortcut(state, registry, std::nullopt, false, [&] { ++toggles; }));
    EXPECT_EQ(toggles, 1);
}

TEST(QuickAddToggleTest, CreatesHidesOrPlacesShowsAndAnnounces) {
    const auto screen = monitor(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        // Empty means the window does not exist; a window whose own visible is empty exists, but
        // asking for its visibility failed.
        std::optional<FakeWindow> window;
        // Without a monitor there is nothing to place the window on, so the move is missing from
        // the log while the show, the focus and the event remain.
        bool monitors_known;
        std::vector<std::string> log;
        bool created;
    } cases[] = {
        {"missing: built first", std::nullopt, true, {}, true},
        {"visible: hidden", FakeWindow{.visible = true}, true, {"hide quickadd"}, false},
        {"hidden: placed, shown, focused, announced",
         FakeWindow{.visible = false},
         true,
         {"move quickadd 650,238", "show quickadd", "focus quickadd", "emit quickadd:shown"},
         false},
        {"a failed visibility query counts as hidden",
         FakeWindow{.visible = std::nullopt},
         true,
         {"move quickadd 650,238", "show quickadd", "focus quickadd", "emit quickadd:shown"},
         false},
        {"no monitor at all: shown where it is",
         FakeWindow{.visible = false},
         false,
         {"show quickadd", "focus quickadd", "emit quickadd:shown"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesk desk;
        if (c.window) desk.windows["quickadd"] = *c.window;
        if (c.monitors_known) {
            desk.monitor_list = {screen};
            desk.pointer_at = desk::Point{500, 500};
        }
        bool created = false;
        QuickAdd state;
        // The creation callback sets a flag and builds no window, so the missing case ends with an
        // empty log.
        show_or_hide(state, desk, FloatingClock::now(), [&] { created = true; });
        EXPECT_EQ(desk.log, c.log);
        EXPECT_EQ(created, c.created);
    }
}

TEST(QuickAddToggleTest, APressRightAfterItsOwnFocusLossLeavesTheWindowHidden) {
    // The shortcut's key grab takes the focus, the focus loss hides the window, then the press
    // arrives: it was meant to close the window, which is what has happened.
    const auto now = FloatingClock::now();
    struct Case {
        const char* name;
        std::optional<FloatingClock::duration> hidden_ago;
        bool shown;
    } cases[] = {
        {"hidden by the press's own focus loss", std::chrono::milliseconds{20}, false},
        {"hidden a while ago", std::chrono::seconds{2}, true},
        {"never hidden by a focus loss", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesk desk;
        desk.windows["quickadd"] = FakeWindow{.visible = false};
        QuickAdd state;
        // The time of the hide is set by hand and now is passed in, so no case has to sleep: a
        // hide 20 ms ago swallows the press, one 2 seconds ago does not.
        if (c.hidden_ago) state.last_hidden.value = now - *c.hidden_ago;
        show_or_hide(state, desk, now, [] {});
        EXPECT_EQ(desk.windows["quickadd"].visible, std::optional<bool>{c.shown});
        // The guard is spent: the next press shows the window.
        desk.windows["quickadd"].visible = false;
        // Uses the same now: in the first case the hide would still look 20 ms old, so showing the
        // window proves that the first press used up last_hidden.
        show_or_hide(state, desk, now, [] {});
        EXPECT_EQ(desk.windows["quickadd"].visible, std::optional<bool>{true});
    }
}

TEST(QuickAddToggleTest, HideLeavesAMissingOrHiddenWindowAlone) {
    FakeDesk desk;
    // The first call finds no window and the second a hidden one; a hide is logged only once the
    // window is visible.
    hide_quick_add(desk);
    desk.windows["quickadd"] = FakeWindow{.visible = false};
    hide_quick_add(desk);
    EXPECT_TRUE(desk.log.empty());
    desk.windows["quickadd"].visible = true;
    hide_quick_add(desk);
    EXPECT_EQ(desk.log, std::vector<std::string>{"hide quickadd"});
}

}  // namespace
}  // namespace app::quick_add
