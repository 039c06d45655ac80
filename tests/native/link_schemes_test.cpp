// Which addresses leave for the desktop: every link the user follows in a page, and the narrower
// set that the open_outside command takes as an address.
#include "framework/link_schemes.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LinkSchemes, LinksAndTheCommandShareOneTable) {
    struct Case {
        const char* url;
        bool link;
        bool command;
    };
    const Case cases[] = {
        {"https://example.com/a", true, true},
        {"http://example.com/", true, false},
        {"http://localhost:5173/", true, true},
        {"http://localhost/", true, false},
        {"mailto:someone@example.com", true, true},
        {"mailto:", true, true},
        {"tel:+441234", true, false},
        {"HTTPS://example.com", false, false},  // case-sensitive, as written
        {"httpx://example.com", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"quorvane-app://localhost/index.html", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(app::is_outside_link(c.url), c.link);
        EXPECT_EQ(app::is_outside_command_url(c.url), c.command);
    }
}

}  // namespace
