/*
 * Checks the two decisions taken when a WebKit helper process dies at its start: whether a message
 * reports such a death, and whether another restart is allowed, given a comma-separated record of
 * earlier ones.
 */
#include "framework/helper_launch.hpp"

#include <gtest/gtest.h>

namespace {

// Times in the record are whole microseconds.
constexpr std::int64_t kSecond = 1'000'000;

// Failing to spawn the process at all is a different fault and must not match.
TEST(HelperLaunch, KnowsWebKitsWordForAHelperThatDiedAsItStarted) {
    EXPECT_TRUE(app::is_helper_launch_failure(
        "readPIDFromPeer: Unexpected short read from PID socket. (This usually means the auxiliary process "
        "crashed immediately. Investigate that instead!)"));
    EXPECT_TRUE(app::is_helper_launch_failure("Failed to read pid from child process"));
    EXPECT_FALSE(app::is_helper_launch_failure("Unable to spawn a new child process: no such file"));
    EXPECT_FALSE(app::is_helper_launch_failure(""));
}

TEST(HelperLaunch, RestartsAFewTimesAMinute) {
    struct Case {
        const char* name;
        const char* earlier;
        std::optional<std::string> expected;  // at 100 s
    };
    // At 100 s the window reaches back to 40 s, and an entry exactly 60 s old is already dropped.
    // Five recent entries leave room for a sixth; six give no record, so no restart.
    const Case cases[] = {
        {"the first", "", "100000000"},
        {"after five within the minute", "50000000,60000000,70000000,80000000,90000000",
         "50000000,60000000,70000000,80000000,90000000,100000000"},
        {"after six within the minute", "50000000,60000000,70000000,80000000,90000000,95000000",
         std::nullopt},
        {"older ones dropped", "10000000,20000000,30000000,35000000,38000000,40000000,90000000",
         "90000000,100000000"},
        {"unreadable ones dropped", "x,,12ab,-,90000000", "90000000,100000000"},
        {"ones from the future dropped", "200000000", "100000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::next_restart_record(c.earlier, 100 * kSecond), c.expected);
    }
}

}  // namespace
