/*
 * Checks how the app reacts when its web process dies: reload, show a crash screen or leave the
 * page dead. The death table feeds times in order through app::note_death with one shared deque,
 * so each answer depends on the calls before it. The address and mark tests pass single strings
 * and keep no state.
 */
#include "framework/web_process_watch.hpp"

#include <gtest/gtest.h>

namespace {

using app::AfterDeath;
constexpr std::int64_t kSecond = 1'000'000;

TEST(WebProcessWatch, ReloadsUntilThePageKeepsDyingWithinAMinute) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> deaths_s;  // the earlier ones, then the latest
        bool crash_screen_shown;             // at the latest end
        AfterDeath expected;
    };
    // A death exactly 60 seconds old no longer counts: in {10, 40, 70} only two remain at 70.
    // Three to five counted deaths bring the crash screen and six leave the page dead, as does a
    // single death while the crash screen is up.
    const Case cases[] = {
        {"first end", {10}, false, AfterDeath::Reload},
        {"second within the minute", {10, 20}, false, AfterDeath::Reload},
        {"third within the minute", {10, 20, 30}, false, AfterDeath::ShowCrashScreen},
        {"third, the first a minute before", {10, 40, 70}, false, AfterDeath::Reload},
        {"spread over hours", {10, 4000, 9000, 20000}, false, AfterDeath::Reload},
        {"the crash screen once shown", {10}, true, AfterDeath::LeaveDead},
        {"the crash screen while it loads", {10, 20, 30, 40}, false, AfterDeath::ShowCrashScreen},
        {"six within the minute", {10, 20, 30, 40, 50, 60}, false, AfterDeath::LeaveDead},
        {"six, the first a minute before", {10, 20, 30, 40, 50, 70}, false, AfterDeath::ShowCrashScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<std::int64_t> recent;
        AfterDeath last = AfterDeath::Reload;
        // The flag goes only with the latest death, so the earlier ones just fill the deque.
        for (std::size_t i = 0; i < c.deaths_s.size(); ++i)
            last = app::note_death(recent, c.deaths_s[i] * kSecond,
                                   c.crash_screen_shown && i + 1 == c.deaths_s.size());
        EXPECT_EQ(last, c.expected);
    }
}

TEST(WebProcessWatch, MarksTheCrashScreenAddress) {
    EXPECT_EQ(app::crash_screen_uri("quorvane-app://localhost/index.html?view=today#x"),
              "quorvane-app://localhost/index.html?crashed=1");
    EXPECT_TRUE(app::is_crash_screen_uri("quorvane-app://localhost/index.html?crashed=1"));
    EXPECT_TRUE(app::is_crash_screen_uri("quorvane-app://localhost/?a=b&crashed=1"));
    EXPECT_FALSE(app::is_crash_screen_uri("quorvane-app://localhost/index.html"));
    // The whole parameter name must match; a plain substring search would accept this address.
    EXPECT_FALSE(app::is_crash_screen_uri("quorvane-app://localhost/?notcrashed=1"));
}

TEST(WebProcessWatch, TakesOnlyDigitsAndDashesAsAReloadMark) {
    EXPECT_TRUE(app::is_reload_mark("1765950000000-2"));
    EXPECT_TRUE(app::is_reload_mark(std::string(40, '9')));
    for (const char* bad : {"", "1-2#x", "1&crashed=1", "1-2 ", "../x", "%31"})
        EXPECT_FALSE(app::is_reload_mark(bad)) << bad;
    // Forty characters is the longest mark accepted.
    EXPECT_FALSE(app::is_reload_mark(std::string(41, '9')));
}

}  // namespace
