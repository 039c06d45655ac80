/*
 * Checks the tray icon, its menu and the panel window against fakes that write down each step
 * instead of touching a real desktop. Label JSON goes through read_labels into Labels, which
 * menu_entries turns into menu items and apply_menu_bar turns into a tray that is created, updated
 * or removed. toggle_panel and today_anchor are tested apart, with the clock time, the pointer and
 * the monitors passed in as plain values. The fake tray writes to the same log as the fake desk,
 * so one list proves the order of tray and window steps together. A changed string or order in
 * that log therefore fails a test even when the end state is the same.
 */
#include "menu_bar/menu_bar.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_window_system.hpp"
#include "framework/files.hpp"

namespace app::menu_bar {
namespace {

using app::testing::FakeDesk;
using app::testing::FakeWindow;
using app::testing::monitor;
using namespace std::chrono_literals;

// The picture is found relative to this source file, so the source tree must still be at the path
// it was compiled from when the test runs.
TEST(MenuBar, TrayIconIsThePackagingPicture) {
    const auto file = std::filesystem::path{__FILE__}.parent_path() / "../../manifest/icons/32x32.png";
    const auto expected = read_whole_file(file);
    ASSERT_TRUE(expected);
    // Both sides are compared as whole strings with their lengths, so zero bytes inside the PNG
    // count like other bytes.
    EXPECT_EQ(std::string(tray_icon_png().begin(), tray_icon_png().end()), *expected);
}

// Both JSON forms must give the same Labels: the object by key, the array by position in the order
// open, quit, tooltip, today, add, shortcut.
TEST(LabelsTest, ObjectAndArrayFormsWithDefaults) {
    const Labels full{"Open", "Quit", "Tip", "Today", "Add", "Control+Alt+KeyN"};
    // What the optional fields fall back to: empty texts for today and add, and no shortcut at all
    // rather than an empty one.
    const Labels least{"Open", "Quit", "Tip", "", "", std::nullopt};
    struct Case {
        const char* name;
        Json labels;
        std::optional<Labels> expected;
        // Part of the failure text, looked at only when expected is empty; successful cases leave
        // it "".
        const char* failure_mentions;
    } cases[] = {
        {"object, all six",
         {{"open", "Open"},
          {"quit", "Quit"},
          {"tooltip", "Tip"},
          {"today", "Today"},
          {"add", "Add"},
          {"shortcut", "Control+Alt+KeyN"},
          {"other", 1}},
         full,
         ""},
        {"object, the three required", {{"open", "Open"}, {"quit", "Quit"}, {"tooltip", "Tip"}}, least, ""},
        {"object, null shortcut",
         {{"open", "Open"}, {"quit", "Quit"}, {"tooltip", "Tip"}, {"shortcut", nullptr}},
         least,
         ""},
        {"array of six", Json::array({"Open", "Quit", "Tip", "Today", "Add", "Control+Alt+KeyN"}), full, ""},
        {"array of three", Json::array({"Open", "Quit", "Tip"}), least, ""},
        {"array of six with a null shortcut", Json::array({"Open", "Quit", "Tip", "", "", nullptr}), least,
         ""},
        {"array of two", Json::array({"Open", "Quit"}), std::nullopt, "3 to 6"},
        {"array of seven", Json::array({"a", "b", "c", "d", "e", "f", "g"}), std::nullopt, "3 to 6"},
        {"missing open", {{"quit", "Quit"}, {"tooltip", "Tip"}}, std::nullopt, "open"},
        {"add is a number",
         {{"open", "O"}, {"quit", "Q"}, {"tooltip", "T"}, {"add", 5}},
         std::nullopt,
         "add"},
        {"shortcut is a boolean",
         {{"open", "O"}, {"quit", "Q"}, {"tooltip", "T"}, {"shortcut", true}},
         std::nullopt,
         "shortcut"},
        {"array with a number", Json::array({"Open", 2, "Tip"}), std::nullopt, "quit"},
        {"a text", "labels", std::nullopt, "object or an array"},
        {"null", nullptr, std::nullopt, "labels"},
    };
    // For an array the failure names the field by its position: in ["Open", 2, "Tip"] the number
    // sits at index 1, so the text must mention "quit".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The labels sit under their own key beside another argument, as read_labels looks them up
        // by the name it is given.
        Json args = {{"on", true}, {"labels", c.labels}};
        auto labels = read_labels(Args{"set_menu_bar", args}, "labels");
        if (c.expected) {
            // The failure text is streamed so that a refused case says why, and the assert stops
            // before labels is dereferenced.
            ASSERT_TRUE(labels) << labels.failure().text;
            EXPECT_EQ(labels->open, c.expected->open);
            EXPECT_EQ(labels->quit, c.expected->quit);
            EXPECT_EQ(labels->tooltip, c.expected->tooltip);
            EXPECT_EQ(labels->today, c.expected->today);
            EXPECT_EQ(labels->add, c.expected->add);
            EXPECT_EQ(labels->shortcut, c.expected->shortcut);
        } else {
            ASSERT_FALSE(labels);
            // A substring is enough here, so the wording around the field name or the "3 to 6"
            // limit may change freely.
            EXPECT_NE(labels.failure().text.find(c.failure_mentions), std::string::npos)
                << labels.failure().text;
        }
    }
}

// Flattens a menu into "id:text" strings for comparing in one go. An entry with an empty id is the
// separator and becomes "-".
std::vector<std::string> ids(const std::vector<MenuEntry>& menu) {
    std::vector<std::string> out;
    for (const auto& e : menu) out.push_back(e.id.empty() ? "-" : e.id + ":" + e.text);
    return out;
}

// An empty add text leaves the quick-add item out altogether; setting it puts the item second,
// between today and open.
TEST(MenuTest, ItemsInOrderAndTheQuickAddItemOnlyWithAText) {
    Labels labels{"Open", "Quit", "Tip", "Today", "", std::nullopt};
    EXPECT_EQ(ids(menu_entries(labels)),
              (std::vector<std::string>{"today:Today", "open:Open", "-", "quit:Quit"}));

    labels.add = "Add";
    labels.shortcut = "Control+Alt+KeyN";
    auto menu = menu_entries(labels);
    EXPECT_EQ(ids(menu),
              (std::vector<std::string>{"today:Today", "quickadd:Add", "open:Open", "-", "quit:Quit"}));
    // Index 1 is the quick-add item, whose place the comparison above has just shown; it is the
    // one that carries the shortcut.
    ASSERT_TRUE(menu[1].accelerator);
    EXPECT_EQ(menu[1].accelerator->modifiers, plugins::mod_control | plugins::mod_alt);

    // A shortcut that cannot be parsed costs the item its accelerator but not its place in the
    // menu, and no error is raised.
    labels.shortcut = "Hyper+??";
    menu = menu_entries(labels);
    ASSERT_EQ(menu[1].id, "quickadd");
    EXPECT_FALSE(menu[1].accelerator);
}

// A tray without a desktop behind it. It keeps only whether an icon exists, logs each call, and
// fails on request through menu_failure and create_failure. The log belongs to the caller and must
// outlive the tray, since only a reference is held.
class FakeTray final : public Tray {
public:
    explicit FakeTray(std::vector<std::string>& log) : log_{log} {}
    bool icon = false;
    std::optional<std::string> menu_failure, create_failure;

    bool exists() const override { return icon; }
    Result<bool> set_menu(const std::vector<MenuEntry>& menu) override {
        log_.push_back("tray menu " + std::to_string(menu.size()));
        // The call is logged before it fails, so a failed attempt still shows up in the log.
        if (menu_failure) return Failure{*menu_failure};
        return true;
    }
    Result<bool> set_tooltip(const std::string& tooltip) override {
        log_.push_back("tray tooltip " + tooltip);
        // Fails every time on purpose: the update in the test below must still succeed, which
        // proves that apply_menu_bar does not pass a tooltip failure on.
        return Failure{"ignored"};
    }
    Result<bool> create(const std::vector<MenuEntry>& menu, const std::string& tooltip) override {
        log_.push_back("tray create " + std::to_string(menu.size()) + " " + tooltip);
        // Returning before icon is set keeps exists() false, so a failed create leaves no icon
        // behind.
        if (create_failure) return Failure{*create_failure};
        icon = true;
        return true;
    }
    void remove() override {
        log_.push_back("tray remove");
        icon = false;
    }

private:
    std::vector<std::string>& log_;
};

// Walks one MenuBar through on, on again, off, off again, and off with a hidden main window. Each
// step builds on the state the last one left, so the order of the blocks matters.
TEST(SetMenuBarTest, BuildsUpdatesAndRemovesTheIcon) {
    const Labels labels{"Open", "Quit", "Tip", "Today", "Add", std::nullopt};
    FakeDesk desk;
    desk.windows["main"] = FakeWindow{.visible = false, .minimized = true};
    MenuBar state;
    int trays_made = 0;
    // Counts its calls so the test can tell a reused tray from a new one, and hands the tray
    // desk.log to share.
    auto make = [&]() -> std::unique_ptr<Tray> {
        ++trays_made;
        return std::make_unique<FakeTray>(desk.log);
    };

    ASSERT_TRUE(apply_menu_bar(state, desk, true, labels, make));
    // The same call again must take the update path: the tray is kept, and its menu and tooltip
    // are set instead of a second icon being created.
    ASSERT_TRUE(apply_menu_bar(state, desk, true, labels, make));
    EXPECT_EQ(trays_made, 1);
    // The 5 counts today, quickadd, open, the separator and quit.
    EXPECT_EQ(desk.log, (std::vector<std::string>{"tray create 5 Tip", "tray menu 5", "tray tooltip Tip"}));

    desk.log.clear();
    desk.windows["panel"] = FakeWindow{.visible = true};
    ASSERT_TRUE(apply_menu_bar(state, desk, false, labels, make));
    // Turning the menu bar off destroys the panel rather than hiding it, and then brings back the
    // main window, which would otherwise stay out of reach without an icon.
    EXPECT_EQ(desk.log, (std::vector<std::string>{"tray remove", "destroy panel", "show main",
                                                  "unminimize main", "focus main"}));
    EXPECT_FALSE(desk.exists("panel"));

    // Off again, the main window shown: it is left alone, so another window keeps the focus.
    desk.log.clear();
    ASSERT_TRUE(apply_menu_bar(state, desk, false, labels, make));
    EXPECT_EQ(desk.log, std::vector<std::string>{});

    // Off while the main window is hidden: it comes back even without an icon to remove.
    desk.windows["main"].visible = false;
    ASSERT_TRUE(apply_menu_bar(state, desk, false, labels, make));
    EXPECT_EQ(desk.log, (std::vector<std::string>{"show main", "unminimize main", "focus main"}));
}

// Covers both ways into the tray, creating and updating, and expects the tray's own failure text
// unchanged as the command's answer.
TEST(SetMenuBarTest, TrayFailuresFailTheCommandWithTheirText) {
    const Labels labels{"Open", "Quit", "Tip", "", "", std::nullopt};
    FakeDesk desk;
    MenuBar state;
    auto tray = std::make_unique<FakeTray>(desk.log);
    // A plain pointer to steer the fake after state has taken ownership; it stays valid as long as
    // state.tray is not replaced.
    FakeTray* fake = tray.get();
    state.tray = std::move(tray);
    fake->create_failure = "no tray library";
    // The factory gives nothing, so the expected text can only come from the fake already placed
    // in state.tray.
    auto made = apply_menu_bar(state, desk, true, labels, [] { return std::unique_ptr<Tray>{}; });
    ASSERT_FALSE(made);
    EXPECT_EQ(made.failure().text, "no tray library");

    // With an icon reported by exists(), the next call updates instead of creating, and so meets
    // menu_failure rather than create_failure.
    fake->icon = true;
    fake->menu_failure = "menu broke";
    auto updated = apply_menu_bar(state, desk, true, labels, [] { return std::unique_ptr<Tray>{}; });
    ASSERT_FALSE(updated);
    EXPECT_EQ(updated.failure().text, "menu broke");
}

// Each case toggles once on a fresh desk and compares the full log, so an extra step fails as
// surely as a missing one.
TEST(PanelToggleTest, CreatesHidesOrPlacesWithTheReopenGuard) {
    const auto screen = monitor(0, 0, 1920, 1080);
    const auto now = Clock::now();
    const desk::Rect icon{1000, 0, 24, 24};
    // For the icon at x 1000, 24 wide, the centre is 1012 and the panel starts 170 to its left, at
    // 842. The icon ends at y 24 and the panel starts 6 below, at 30.
    const std::vector<std::string> shown = {"move panel 842,30", "show panel", "focus panel",
                                            "emit menubar:shown"};
    struct Case {
        const char* name;
        std::optional<FakeWindow> panel;
        // How long before now the panel lost the focus and was hidden; empty means no such time is
        // recorded.
        std::optional<Clock::duration> hidden_ago;
        desk::Rect anchor;
        std::vector<std::string> log;
        // Whether the toggle asked for the panel to be built. In that case the log stays empty:
        // nothing is placed or shown within the same call.
        bool created;
    } cases[] = {
        {"missing: built first", std::nullopt, std::nullopt, icon, {}, true},
        {"visible: hidden, nothing recorded",
         FakeWindow{.visible = true},
         std::nullopt,
         icon,
         {"hide panel"},
         false},
        {"hidden: placed and shown", FakeWindow{}, std::nullopt, icon, shown, false},
        {"hidden by focus loss 100 ms ago: stays hidden", FakeWindow{}, 100ms, icon, {}, false},
        {"hidden by focus loss 299 ms ago: stays hidden", FakeWindow{}, 299ms, icon, {}, false},
        {"hidden by focus loss 300 ms ago: shown", FakeWindow{}, 300ms, icon, shown, false},
        {"an anchor on no monitor: shown where it is",
         FakeWindow{},
         std::nullopt,
         {-50, -50, 1, 1},
         {"show panel", "focus panel", "emit menubar:shown"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesk desk;
        desk.monitor_list = {screen};
        if (c.panel) desk.windows["panel"] = *c.panel;
        MenuBar state;
        // Both times derive from the same now, which is also handed to toggle_panel, so the limit
        // is tested exactly: 299 ms stays hidden and 300 ms shows.
        if (c.hidden_ago) state.last_hidden.value = now - *c.hidden_ago;
        bool created = false;
        toggle_panel(state, desk, c.anchor, now, [&] { created = true; });
        EXPECT_EQ(desk.log, c.log);
        EXPECT_EQ(created, c.created);
        // The guard is used up by the toggle that reached it.
        if (c.panel && !c.panel->visible.value_or(false)) {
            // Cleared whether the panel was shown or kept hidden, so the guard swallows one toggle
            // at most and a second click straight after it opens the panel.
            EXPECT_FALSE(state.last_hidden.value.has_value());
        }
    }
}

// The pointer wins when it is known; otherwise the anchor is derived from the primary monitor, and
// without either there is none.
TEST(PanelToggleTest, TodayItemAnchorsAtThePointerElseNearThePrimaryTopRight) {
    // On this monitor the anchor falls at x 1920 - 60 = 1860, and the last argument, 30, comes
    // back as its y.
    auto primary = monitor(0, 0, 1920, 1080, 1, 30);
    // At scale 2 the width is 3840 real pixels and the 60 logical ones become 120, so the anchor
    // lies at 3840 - 120 = 3720.
    auto hidpi = monitor(0, 0, 1920, 1080, 2);
    struct Case {
        const char* name;
        std::optional<desk::Point> pointer;
        std::optional<desk::Monitor> primary;
        std::optional<desk::Rect> anchor;
    } cases[] = {
        {"pointer, rounded", desk::Point{10.5, 20.4}, primary, desk::Rect{11, 20, 1, 1}},
        {"pointer at (0, 0) counts as unknown", desk::Point{0, 0}, primary, desk::Rect{1860, 30, 1, 1}},
        {"no pointer", std::nullopt, primary, desk::Rect{1860, 30, 1, 1}},
        {"scale 2: 60 logical pixels", std::nullopt, hidpi, desk::Rect{3720, 0, 1, 1}},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"pointer beyond 32 bits", desk::Point{1e20, -1e20}, std::nullopt,
         desk::Rect{2147483647, -2147483648.0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pointer positions are rounded to whole pixels, 10.5 to 11 and 20.4 to 20, and held
        // within the 32-bit range, so 1e20 becomes 2147483647.
        auto anchor = today_anchor(c.pointer, c.primary);
        // Comparing presence first, and stopping on a mismatch, makes it sound to dereference both
        // sides below.
        ASSERT_EQ(anchor.has_value(), c.anchor.has_value());
        if (anchor) {
            EXPECT_EQ(anchor->x, c.anchor->x);
            EXPECT_EQ(anchor->y, c.anchor->y);
            EXPECT_EQ(anchor->width, 1);
            EXPECT_EQ(anchor->height, 1);
        }
    }
}

TEST(ShowMainWindowTest, HidesThePanelThenBringsTheMainWindowForward) {
    FakeDesk desk;
    desk.windows["panel"] = FakeWindow{.visible = true};
    // The window counts as visible yet is still shown, unminimized and focused: unlike turning the
    // menu bar off, this path does not skip a visible main window.
    desk.windows["main"] = FakeWindow{.visible = true, .minimized = true};
    show_main_window(desk);
    EXPECT_EQ(desk.log,
              (std::vector<std::string>{"hide panel", "show main", "unminimize main", "focus main"}));

    // With neither window there, nothing is attempted and nothing fails.
    FakeDesk empty;
    show_main_window(empty);
    EXPECT_TRUE(empty.log.empty());
}

}  // namespace
}  // namespace app::menu_bar
