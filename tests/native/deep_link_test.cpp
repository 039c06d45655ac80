/*
 * Checks how links given on the command line reach the page, and what a second start of the
 * program does. link_in_arguments picks a link using the schemes that configured_schemes reads
 * from the settings. DeepLinks keeps the current link and announces later ones through the App,
 * for which EventsApp stands in by recording events. second_start is tested apart from these, with
 * callbacks that note the order in which they run.
 */
#include "plugins/deep_link.hpp"

#include <gtest/gtest.h>

#include "framework/manifest.hpp"
#include "lib/second_start.hpp"

namespace app::plugins {
namespace {

const std::vector<std::string> schemes = {"quorvane"};

// A link counts only when there are exactly two arguments and the second is a valid URL with a
// configured scheme. The scheme matches in either case, but the text is returned as it was typed.
// The whole scheme must match, so quorvanex is refused, as is the bare word without a colon.
TEST(DeepLinkTest, ALinkIsTheOnlyArgumentAfterTheProgramPath) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> link;
    } cases[] = {
        {{"/usr/bin/quorvane", "quorvane://auth?code=x"}, "quorvane://auth?code=x"},
        {{"/usr/bin/quorvane", "QUORVANE://auth"}, "QUORVANE://auth"},
        {{"/usr/bin/quorvane", "quorvane:import"}, "quorvane:import"},
        {{"/usr/bin/quorvane"}, std::nullopt},
        {{}, std::nullopt},
        {{"/usr/bin/quorvane", "quorvane://auth", "--quick-add"}, std::nullopt},
        {{"/usr/bin/quorvane", "--quick-add", "quorvane://auth"}, std::nullopt},
        {{"/usr/bin/quorvane", "https://example.com/"}, std::nullopt},
        {{"/usr/bin/quorvane", "quorvanex://auth"}, std::nullopt},
        {{"/usr/bin/quorvane", "quorvane"}, std::nullopt},
        {{"/usr/bin/quorvane", "not a url"}, std::nullopt},
        {{"/usr/bin/quorvane", "quorvane://a b"}, std::nullopt},
        {{"/usr/bin/quorvane", "--quick-add"}, std::nullopt},
        {{"/usr/bin/quorvane", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(link_in_arguments(c.args, schemes), c.link);
    }
}

// Entries that are not strings are skipped one by one, so the 3 is dropped and its neighbours
// stay. A list of the wrong type, or missing settings, gives no schemes instead of an error.
TEST(DeepLinkTest, SchemesComeFromTheDesktopSettings) {
    EXPECT_EQ(configured_schemes(Json::parse(R"({"desktop":{"schemes":["quorvane","other",3]}})")),
              (std::vector<std::string>{"quorvane", "other"}));
    EXPECT_TRUE(configured_schemes(Json::parse(R"({"desktop":{"schemes":"quorvane"}})")).empty());
    EXPECT_TRUE(configured_schemes(Json::object()).empty());
    EXPECT_TRUE(configured_schemes(nullptr).empty());
}

class EventsApp final : public App {
public:
    std::vector<std::pair<std::string, Json>> events;
    const AppContext& context() const override { return context_; }
    Runtime& runtime() override { return runtime_; }
    void emit_to(std::string_view, std::string_view, const Json&) override {}
    // The name arrives as a view, so it is copied into a string that the test can read after the
    // call.
    void emit(std::string_view event, const Json& payload) override { events.emplace_back(event, payload); }
    Window* window(std::string_view) override { return nullptr; }

private:
    AppContext context_{};
    Runtime runtime_{1};
};

// The constructor takes a link from the first start without an App, so the page has to ask for it
// with current(). Later starts go through take_arguments, which stores the link and also emits it.
TEST(DeepLinkTest, CurrentLinkFromTheFirstStartReplacedAndAnnouncedByLaterOnes) {
    DeepLinks first{schemes, {"/usr/bin/quorvane", "quorvane://auth?code=1"}};
    EXPECT_EQ(first.current(), Json::array({"quorvane://auth?code=1"}));

    DeepLinks links{schemes, {"/usr/bin/quorvane", "--automation"}};
    EXPECT_TRUE(links.current().is_null());
    EventsApp app;
    // Arguments without a link return false and emit nothing.
    EXPECT_FALSE(links.take_arguments(app, {"/usr/bin/quorvane", "--quick-add"}));
    EXPECT_TRUE(app.events.empty());
    EXPECT_TRUE(links.take_arguments(app, {"/usr/bin/quorvane", "quorvane://auth?code=x"}));
    ASSERT_EQ(app.events.size(), 1u);
    EXPECT_EQ(app.events[0].first, "deep-link://new-url");
    EXPECT_EQ(app.events[0].second, Json::array({"quorvane://auth?code=x"}));
    EXPECT_EQ(links.current(), Json::array({"quorvane://auth?code=x"}));
}

// The links callback runs first in each case, even with no link present. The --quick-add flag then
// decides between the two windows; it is case sensitive and also counts when it follows a link.
TEST(SecondStartTest, LinksFirstThenQuickAddOrTheMainWindow) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> actions;
    } cases[] = {
        {{"/usr/bin/quorvane", "quorvane://auth?code=x"}, {"links", "main"}},
        {{"/usr/bin/quorvane", "--quick-add"}, {"links", "quickadd"}},
        {{"/usr/bin/quorvane", "quorvane://auth", "--quick-add"}, {"links", "quickadd"}},
        {{"/usr/bin/quorvane", "--Quick-Add"}, {"links", "main"}},
        {{"/usr/bin/quorvane"}, {"links", "main"}},
        {{}, {"links", "main"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> done;
        app::second_start(c.args, app::SecondStartActions{
                                      .hand_to_links = [&](const auto&) { done.push_back("links"); },
                                      .toggle_quick_add = [&] { done.push_back("quickadd"); },
                                      .show_main_window = [&] { done.push_back("main"); },
                                  });
        // Comparing the whole list checks the order and also that no action ran twice.
        EXPECT_EQ(done, c.actions);
    }
}

}  // namespace
}  // namespace app::plugins
