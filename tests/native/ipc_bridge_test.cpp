// Only the page bridge, which alone knows its window's key, gets a message through.
#include <gtest/gtest.h>

#include "framework/window.hpp"

namespace app {
namespace {

TEST(IpcBridge, TakesOnlyMessagesThatStartWithTheWindowsKey) {
    struct Case {
        std::string posted;
        std::string key;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"k3y{\"cmd\":\"x\"}", "k3y", "{\"cmd\":\"x\"}"},
        {std::string{"k3y{\"cmd\":\"x\"}\0tail", 18}, "k3y", std::string{"{\"cmd\":\"x\"}\0tail", 15}},
        {"{\"cmd\":\"x\"}", "k3y", std::nullopt},
        {"k3{\"cmd\":\"x\"}", "k3y", std::nullopt},
        {"K3Y{\"cmd\":\"x\"}", "k3y", std::nullopt},
        {"{\"cmd\":\"x\"}", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted);
        EXPECT_EQ(message_from_bridge(c.posted, c.key), c.message);
    }
}

}  // namespace
}  // namespace app
