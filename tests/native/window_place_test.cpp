/*
 * Checks where the app's windows open and how the main window's place survives a restart. Pure
 * geometry is tested first with lists of monitors, then the text form of a saved place, then
 * restoring, saving and window events against a FakeDesk, whose log records the calls made on
 * windows in order. Monitors and the positions of floating windows are in physical pixels, while a
 * saved place is in logical ones, so the scale 2 cases guard the conversion. Tables give each case
 * a fresh desk, and SCOPED_TRACE names the failing row.
 */
#include "lib/window_place.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "fake_window_system.hpp"
#include "menu_bar/menu_bar.hpp"
#include "quick_add/quick_add.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

using testing::FakeDesk;
using testing::FakeWindow;
using testing::monitor;

constexpr std::int32_t i32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t i32_min = std::numeric_limits<std::int32_t>::min();

// Binary mode keeps the bytes as written, so comparisons cover the exact file content. A file that
// can't be opened reads as an empty string.
std::string read(const std::filesystem::path& p) {
    std::ifstream in{p, std::ios::binary};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Converting an out-of-range double to a 32-bit integer is undefined in C++, so the limits have to
// be applied before the cast. NaN fits neither limit and becomes 0. The last two rows sit just
// past the limits, where the rounded value is the limit itself.
TEST(PixelTest, RoundsHalfAwayFromZeroAndClampsToThirtyTwoBits) {
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {0.5, 1},
        {-0.5, -1},
        {1.49, 1},
        {-2.5, -3},
        {std::nan(""), 0},
        {1e12, i32_max},
        {-1e12, i32_min},
        {std::numeric_limits<double>::infinity(), i32_max},
        {-std::numeric_limits<double>::infinity(), i32_min},
        {2147483647.4, i32_max},
        {-2147483648.4, i32_min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(desk::to_pixel(c.in), c.out);
    }
}

// The window is 620 logical pixels wide and centred only horizontally: (1920 - 620) / 2 = 650. The
// expected heights fit a top edge 22% down the work area: 0.22 * 1080 = 237.6 gives 238, and below
// a 32 pixel panel 32 + 0.22 * 1048 = 262.56 gives 263. A monitor's right edge is exclusive, so x
// = 1920 belongs to the right one.
TEST(QuickAddPlacementTest, CentresOnTheWorkAreaUnderThePointerElseThePrimary) {
    const auto left = monitor(0, 0, 1920, 1080, 1, 32);
    const auto right = monitor(1920, 0, 1920, 1080);
    // The size passed in is logical: at scale 2 the monitor is 3840 physical pixels wide, so a
    // 1240 pixel window starts at (3840 - 1240) / 2 = 1300.
    const auto hidpi = monitor(0, 0, 1920, 1080, 2);
    // Its left edge is above the 32-bit maximum, so the expected x is the clamped limit and not a
    // wrapped number.
    const auto far = monitor(3e9, 0, 1920, 1080);
    struct Case {
        const char* name;
        std::vector<desk::Monitor> monitors;
        std::optional<desk::Point> pointer;
        std::optional<desk::Monitor> primary;
        std::optional<desk::Pixel> expected;
    } cases[] = {
        {"pointer on the only monitor, below a panel",
         {left},
         desk::Point{5, 5},
         left,
         desk::Pixel{650, 263}},
        {"pointer on the right monitor", {left, right}, desk::Point{2000, 100}, left, desk::Pixel{2570, 238}},
        {"the right edge of the left monitor belongs to the right one",
         {left, right},
         desk::Point{1920, 10},
         left,
         desk::Pixel{2570, 238}},
        {"pointer outside every monitor: the primary",
         {left, right},
         desk::Point{-5, 5000},
         right,
         desk::Pixel{2570, 238}},
        {"no pointer: the primary", {left, right}, std::nullopt, left, desk::Pixel{650, 263}},
        {"no monitor holds the pointer and there is no primary",
         {left},
         desk::Point{-1, 0},
         std::nullopt,
         std::nullopt},
        {"scale 2: the window is 1240 physical pixels wide",
         {hidpi},
         desk::Point{100, 100},
         std::nullopt,
         desk::Pixel{1300, 475}},
        {"a monitor beyond the 32-bit range",
         {far},
         desk::Point{3e9 + 1, 1},
         std::nullopt,
         desk::Pixel{i32_max, 238}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quick_add::quick_add_position(c.monitors, c.pointer, c.primary), c.expected);
    }
}

// The panel is 340 logical pixels wide with a 6 pixel margin. Below the icon at 1000 it gets x =
// 1012 - 170 = 842 and y = 24 + 6 = 30; at the far right x stops at 1920 - 340 - 6 = 1574. On the
// 300 pixel monitor the right limit would be -46, so the left limit of 6 has to be applied last.
// Without a monitor under the anchor there is no fallback to a primary one.
TEST(PanelPlacementTest, NextToTheAnchorInsideTheWorkArea) {
    const auto plain = monitor(0, 0, 1920, 1080);
    auto bottom_panel = monitor(0, 0, 1920, 1080);
    // Reserves the lowest 30 pixels of the screen. The icon at y = 1052 lies in that strip, so the
    // monitor must be looked up by its full bounds, not by its work area.
    bottom_panel.work.height = 1050;
    const auto hidpi = monitor(0, 0, 1920, 1080, 2);
    const auto narrow = monitor(0, 0, 300, 1080);
    struct Case {
        const char* name;
        std::vector<desk::Monitor> monitors;
        desk::Rect anchor;
        std::optional<desk::Pixel> expected;
    } cases[] = {
        {"below a top icon, centred on it", {plain}, {1000, 0, 24, 24}, desk::Pixel{842, 30}},
        {"an icon at the far right keeps 6 pixels inside", {plain}, {1900, 0, 20, 20}, desk::Pixel{1574, 26}},
        {"an icon in the lower half opens above it",
         {bottom_panel},
         {1000, 1052, 24, 24},
         desk::Pixel{842, 524}},
        {"scale 2 doubles size and margin", {hidpi}, {2000, 0, 48, 48}, desk::Pixel{1684, 60}},
        {"a monitor narrower than the panel: the left limit wins",
         {narrow},
         {100, 0, 1, 1},
         desk::Pixel{6, 7}},
        {"the second monitor holds the anchor",
         {plain, monitor(1920, 0, 1920, 1080)},
         {3000, 0, 1, 1},
         desk::Pixel{2831, 7}},
        {"no monitor holds the anchor", {plain}, {-10, 0, 1, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menu_bar::panel_position(c.monitors, c.anchor), c.expected);
    }
}

// Unknown keys and key order don't matter in the object form, but the array needs exactly four
// entries. Values must be JSON numbers that fit a double: strings, null, booleans, NaN and 1e400
// are refused. Damaged text gives an empty result and must not throw, since the file can hold
// anything.
TEST(PlaceFileTest, ReadsTheObjectAndTheArrayFormAndNothingElse) {
    const Place p{10, 20.5, 1280, 800};
    struct Case {
        const char* text;
        std::optional<Place> expected;
    } cases[] = {
        {R"({"x":10,"y":20.5,"width":1280,"height":800})", p},
        {R"({"height":800,"width":1280.0,"y":20.5,"x":10,"extra":"ignored"})", p},
        {"[10, 20.5, 1280, 800]", p},
        {R"({"x":10,"y":20.5,"width":1280})", std::nullopt},
        {R"({"x":"10","y":20.5,"width":1280,"height":800})", std::nullopt},
        {R"({"x":null,"y":20.5,"width":1280,"height":800})", std::nullopt},
        {R"({"x":true,"y":20.5,"width":1280,"height":800})", std::nullopt},
        {"[10, 20.5, 1280]", std::nullopt},
        {"[10, 20.5, 1280, 800, 1]", std::nullopt},
        {"[10, 20.5, \"1280\", 800]", std::nullopt},
        {"[1e400, 0, 100, 100]", std::nullopt},
        {"[NaN, 0, 100, 100]", std::nullopt},
        {"[[10], 20, 30, 40]", std::nullopt},
        {"", std::nullopt},
        {"null", std::nullopt},
        {"{\"x\":10,", std::nullopt},
        {"\xff\xfe garbage", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_place(c.text), c.expected);
    }
}

TEST(PlaceFileTest, WritesCompactNumbersWithAPointThatReadBack) {
    EXPECT_EQ(place_text({120, 80.5, 1200, 800}), R"({"x":120.0,"y":80.5,"width":1200.0,"height":800.0})");
    EXPECT_EQ(place_text({-30, 0, 720.25, 480}), R"({"x":-30.0,"y":0.0,"width":720.25,"height":480.0})");
    // These fractions have no short decimal form, so exact equality holds only if enough digits
    // are written to restore the same double. Fewer digits would shift the window a little on each
    // save and restore.
    const Place thirds{1.0 / 3, 2.0 / 3, 1000.0 / 3, 1e6 / 7};
    EXPECT_EQ(parse_place(place_text(thirds)), thirds);
}

TEST(PlaceFileTest, PathIsInTheConfigurationFolderWhenThereIsOne) {
    EXPECT_EQ(window_place_path("/home/a/.config/app.quorvane.desktop"),
              "/home/a/.config/app.quorvane.desktop/window-place.json");
    // Without a folder there is no path, and save_place accepts that empty optional and writes
    // nothing.
    EXPECT_EQ(window_place_path(""), std::nullopt);
}

// The test point is the middle of the width, 14 pixels below the top. For x = -401 and width 800
// it is at -1, off the screen; for x = -400 it is at 0, which still counts. At scale 2 a middle of
// 2000 + 400 = 2400 is outside the logical width of 1920, although 3840 physical pixels would
// contain it.
TEST(PlaceRestoreTest, TestPointMustLieOnAMonitorLeftAndTopEdgesIncluded) {
    const std::vector<desk::Monitor> one = {monitor(0, 0, 1920, 1080)};
    const std::vector<desk::Monitor> two = {monitor(0, 0, 1920, 1080), monitor(1920, 0, 1920, 1080)};
    const std::vector<desk::Monitor> hidpi = {monitor(0, 0, 1920, 1080, 2)};
    struct Case {
        const char* name;
        Place place;
        std::vector<desk::Monitor> monitors;
        bool on;
    } cases[] = {
        {"middle 1 pixel left of the left edge", {-401, 100, 800, 600}, one, false},
        {"middle exactly on the left edge", {-400, 100, 800, 600}, one, true},
        {"test point 14 below the top: top edge itself", {100, -14, 800, 600}, one, true},
        {"above the top edge", {100, -15, 800, 600}, one, false},
        {"on the right monitor", {2500, 100, 800, 600}, two, true},
        {"beyond the right monitor", {3500, 100, 800, 600}, two, false},
        {"scale 2 monitors are compared in logical pixels", {1000, 100, 800, 600}, hidpi, true},
        {"scale 2: outside the logical size", {2000, 100, 800, 600}, hidpi, false},
        {"no monitors", {0, 0, 800, 600}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(place_on_some_monitor(c.place, c.monitors), c.on);
    }
}

// The saved size leaves out the window frame, so 40 pixels of height are kept free for it. On the
// small screen the work area is 900 - 32 = 868 high, which leaves 828 for the content; a window
// 600 high may start no lower than 900 - 40 - 600 = 260. The size is cut first, then the position
// moves in. The monitor is chosen by the middle of the window: 1200 + 500 = 1700 stays on the left
// one, giving x = 1920 - 1000 = 920.
TEST(PlaceRestoreTest, FitsTheWholeFrameOnTheMonitorItOpensOn) {
    const std::vector<desk::Monitor> small = {monitor(0, 0, 1440, 900, 1, 32)};
    const std::vector<desk::Monitor> two = {monitor(0, 0, 1920, 1080), monitor(1920, 0, 1440, 900)};
    const std::vector<desk::Monitor> hidpi = {monitor(0, 0, 1280, 800, 2)};
    struct Case {
        const char* name;
        Place place;
        std::vector<desk::Monitor> monitors;
        std::optional<Place> fitted;
    } cases[] = {
        {"a place that fits stays as it was", {200, 100, 1000, 700}, small, Place{200, 100, 1000, 700}},
        {"saved on a larger screen: clamped to the work area below the panel",
         {0, 0, 2560, 1400},
         small,
         Place{0, 32, 1440, 828}},
        {"hanging off the right and the bottom: moved in",
         {1000, 600, 800, 600},
         small,
         Place{640, 260, 800, 600}},
        {"the middle on the left monitor, the right edge beyond it: moved left",
         {1200, 50, 1000, 600},
         two,
         Place{920, 50, 1000, 600}},
        {"on the second monitor: fitted to that one",
         {2000, 100, 1600, 1000},
         two,
         Place{1920, 0, 1440, 860}},
        {"scale 2 compares logical pixels", {100, 100, 1280, 800}, hidpi, Place{0, 0, 1280, 760}},
        {"on no monitor: nothing", {5000, 100, 800, 600}, small, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitted_place(c.place, c.monitors), c.fitted);
    }
}

// The log is compared in order, so setting the position before the size fails here. Any refusal
// has to leave the log empty, with no half-applied place.
TEST(PlaceRestoreTest, AppliesSizeThenPositionOnlyForAValidPlaceOnAMonitor) {
    TempDir dir;
    const auto file = dir.path / "window-place.json";
    struct Case {
        const char* name;
        std::optional<std::string> content;
        bool maximized;
        bool state_fails;
        std::vector<std::string> expected;
    } cases[] = {
        {"object form",
         R"({"x":200.0,"y":100.0,"width":1200.0,"height":800.0})",
         false,
         false,
         {"size main 1200x800", "position main 200,100"}},
        {"array form",
         "[200, 100, 1200, 800]",
         false,
         false,
         {"size main 1200x800", "position main 200,100"}},
        {"a failing maximised query counts as not maximised",
         "[200, 100, 1200, 800]",
         false,
         true,
         {"size main 1200x800", "position main 200,100"}},
        {"a maximised window keeps its state", "[200, 100, 1200, 800]", true, false, {}},
        {"no file", std::nullopt, false, false, {}},
        {"invalid content", "[200, 100]", false, false, {}},
        {"off every monitor", "[5000, 100, 800, 600]", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the row without a file would read the one left by the row before it.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // restore_place opens the file.
        if (c.content) std::ofstream{file} << *c.content;
        FakeDesk desk;
        desk.monitor_list = {monitor(0, 0, 1920, 1080)};
        desk.windows["main"] =
            FakeWindow{.visible = true, .maximized = c.maximized, .state_fails = c.state_fails};
        restore_place(desk, file.string());
        EXPECT_EQ(desk.log, c.expected);
    }
    FakeDesk without_main;
    without_main.monitor_list = {monitor(0, 0, 1920, 1080)};
    restore_place(without_main, file.string());
    EXPECT_TRUE(without_main.log.empty());
}

// Physical values are divided by the scale: 300 / 1.5 = 200 and 1800 / 1.5 = 1200. A width of 1 at
// scale 2 is half a logical pixel and is not saved. Maximised, minimised and full screen windows
// write nothing, so their temporary size can't replace the normal one.
TEST(PlaceSaveTest, WritesLogicalPlaceOfANormalWindowOnly) {
    TempDir dir;
    // The test never creates this subfolder, so save_place has to make it before writing.
    const auto file = dir.path / "nested" / "window-place.json";
    struct Case {
        const char* name;
        FakeWindow window;
        std::optional<std::string> expected;
    } cases[] = {
        {"scale 1.5",
         {.scale = 1.5, .position = {300, 150}, .size = {1800, 1200}},
         R"({"x":200.0,"y":100.0,"width":1200.0,"height":800.0})"},
        {"maximised", {.maximized = true}, std::nullopt},
        {"minimised", {.minimized = true}, std::nullopt},
        {"full screen", {.fullscreen = true}, std::nullopt},
        {"state queries fail: counted as normal",
         {.state_fails = true, .position = {10, 20}, .size = {640, 480}},
         R"({"x":10.0,"y":20.0,"width":640.0,"height":480.0})"},
        {"narrower than one logical pixel", {.scale = 2, .size = {1, 600}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        FakeDesk desk;
        desk.windows["main"] = c.window;
        save_place(desk, file.string());
        if (c.expected) {
            EXPECT_EQ(read(file), *c.expected);
        } else {
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
}

TEST(PlaceSaveTest, AnUnwritableFolderChangesNothingAndReportsNothing) {
    TempDir dir;
    // A regular file under the folder's name makes creating the folder fail. An exception escaping
    // from save_place would fail the test.
    std::ofstream{dir.path / "blocker"} << "a file where the folder should be";
    FakeDesk desk;
    desk.windows["main"] = FakeWindow{};
    save_place(desk, (dir.path / "blocker" / "window-place.json").string());
    save_place(desk, std::nullopt);
    EXPECT_EQ(read(dir.path / "blocker"), "a file where the folder should be");
}

// Moving or resizing saves the place for the main window only. Its close request is turned into
// hiding only while the tray is on, since otherwise no icon would be left to bring it back. The
// floating windows hide on losing the focus whether or not the tray is on, but only if they are
// visible, so a late event doesn't record a second hide time.
TEST(WindowEventHookTest, RulesByWindowAndEvent) {
    using Kind = WindowEventKind;
    struct Case {
        const char* name;
        const char* label;
        Kind kind;
        bool tray_on;
        bool floating_visible;
        std::vector<std::string> log;
        bool prevented;
        bool hide_time_recorded;
        bool place_written;
    } cases[] = {
        {"main moved: place saved", "main", Kind::Moved, false, false, {}, false, false, true},
        {"main resized: place saved", "main", Kind::Resized, true, false, {}, false, false, true},
        {"main close with the tray on: hidden instead",
         "main",
         Kind::CloseRequested,
         true,
         false,
         {"hide main", "emit menubar:hidden"},
         true,
         false,
         false},
        {"main close with the tray off: goes through",
         "main",
         Kind::CloseRequested,
         false,
         false,
         {},
         false,
         false,
         false},
        {"main gone: the process ends even with hidden floating windows",
         "main",
         Kind::Destroyed,
         false,
         true,
         {"quit 0"},
         false,
         false,
         false},
        {"main unfocused: nothing", "main", Kind::Unfocused, true, false, {}, false, false, false},
        {"visible panel loses the focus: hidden, time kept",
         "panel",
         Kind::Unfocused,
         true,
         true,
         {"hide panel"},
         false,
         true,
         false},
        {"hidden panel loses the focus: nothing",
         "panel",
         Kind::Unfocused,
         true,
         false,
         {},
         false,
         false,
         false},
        {"panel moved: nothing", "panel", Kind::Moved, true, true, {}, false, false, false},
        {"visible quick add loses the focus: hidden, time kept",
         "quickadd",
         Kind::Unfocused,
         false,
         true,
         {"hide quickadd"},
         false,
         true,
         false},
        {"hidden quick add loses the focus: nothing",
         "quickadd",
         Kind::Unfocused,
         false,
         false,
         {},
         false,
         false,
         false},
        {"quick add close request: nothing",
         "quickadd",
         Kind::CloseRequested,
         true,
         true,
         {},
         false,
         false,
         false},
        {"another window: nothing", "other", Kind::Unfocused, true, true, {}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.path / "window-place.json";
        FakeDesk desk;
        desk.windows["main"] = FakeWindow{.visible = true};
        desk.windows["panel"] = FakeWindow{.visible = c.floating_visible};
        desk.windows["quickadd"] = FakeWindow{.visible = c.floating_visible};
        desk.windows["other"] = FakeWindow{.visible = true};
        menu_bar::MenuBar state;
        quick_add::QuickAdd quick;
        state.enabled = c.tray_on;
        // Starts false for each row, so a true value afterwards can only come from the hook
        // cancelling the close.
        bool prevent = false;
        // The time is passed in instead of being read inside the hook, which lets the check below
        // demand exact equality.
        const auto now = menu_bar::Clock::now();
        handle_window_event(desk, state, quick, file.string(), WindowEvent{c.kind, c.label, &prevent}, now);
        EXPECT_EQ(desk.log, c.log);
        EXPECT_EQ(prevent, c.prevented);
        // The string_view makes this compare text; two const char pointers would compare
        // addresses. For labels other than quickadd the panel's record is checked, and it must
        // stay empty unless the panel was hidden.
        auto& recorded = std::string_view{c.label} == "quickadd" ? quick.last_hidden : state.last_hidden;
        EXPECT_EQ(recorded.value.has_value(), c.hide_time_recorded);
        if (c.hide_time_recorded) {
            EXPECT_EQ(*recorded.value, now);
        }
        EXPECT_EQ(std::filesystem::exists(file), c.place_written);
    }
}

// An empty visible makes the fake's visibility query fail. The hook must then neither hide the
// window nor record a time, the same as for a window known to be hidden.
TEST(WindowEventHookTest, FailedVisibilityQueriesCountAsHidden) {
    FakeDesk desk;
    desk.windows["panel"] = FakeWindow{.visible = std::nullopt};
    desk.windows["quickadd"] = FakeWindow{.visible = std::nullopt};
    menu_bar::MenuBar state;
    quick_add::QuickAdd quick;
    for (const char* label : {"panel", "quickadd"})
        handle_window_event(desk, state, quick, std::nullopt, WindowEvent{WindowEventKind::Unfocused, label},
                            menu_bar::Clock::now());
    EXPECT_TRUE(desk.log.empty());
    EXPECT_FALSE(state.last_hidden.value.has_value());
    EXPECT_FALSE(quick.last_hidden.value.has_value());
}

}  // namespace
}  // namespace app
