/*
 * Checks the settings compiled into the program: its identity, main window, plugin settings,
 * content security policy and icons. Most tests read one context that is built on first use and
 * shared, and a test that needs a different value changes a copy. The policy is checked twice,
 * once for fixed endpoints against a literal text and once for the endpoints of this build against
 * its embedded scripts. The icon tests also read the manifest folder of the source tree.
 */
#include "framework/manifest.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "framework/application.hpp"
#include "framework/assets.hpp"
#include "framework/files.hpp"

namespace app {
namespace {

// Built at the first call and then kept. It is handed out as const because the tests of this
// process share it.
const AppContext& context() {
    static const AppContext ctx = build_app_context();
    return ctx;
}

TEST(Manifest, Identity) {
    const Identity& id = context().identity;
    EXPECT_EQ(id.product_name, "Quorvane");
    EXPECT_EQ(id.version, "1.6.0");
    EXPECT_EQ(id.package_name, "quorvane-desktop");
    EXPECT_EQ(id.description, "Quorvane \u2014 everything you need to get things done");
    // Counts bytes, not characters: 49 characters, of which the dash takes three bytes in UTF-8,
    // make 51.
    EXPECT_EQ(id.description.size(), 51u);
    EXPECT_EQ(id.authors, "Quorvane");
    // Requires exactly three lower-case parts joined by dots, each starting with a letter.
    EXPECT_TRUE(
        std::regex_match(id.identifier, std::regex{"[a-z][a-z0-9-]*\\.[a-z][a-z0-9-]*\\.[a-z][a-z0-9-]*"}))
        << id.identifier;
}

TEST(Manifest, MainWindow) {
    const WindowConfig& w = context().main_window;
    EXPECT_EQ(w.label, "main");
    EXPECT_EQ(w.page, "index.html");
    EXPECT_EQ(w.title, "Quorvane");
    EXPECT_EQ(w.width, 1280);
    EXPECT_EQ(w.height, 800);
    EXPECT_EQ(w.min_width, 720);
    EXPECT_EQ(w.min_height, 480);
    EXPECT_FALSE(w.background_throttling);
    EXPECT_TRUE(context().dev_url.empty());  // this build embeds its pages
}

TEST(Manifest, SecurityPolicyOfAReleaseBuild) {
    // Spelled out in full, because the order and spacing of the directives are part of the check.
    // The loopback address isn't among the endpoints passed in below, so the policy must add it
    // itself.
    const std::string expected =
        "default-src 'self'; "
        "img-src 'self' data: blob: https://api.quorvane.app http://127.0.0.1:8787 "
        "https://lh3.googleusercontent.com https://*.googleusercontent.com; "
        "media-src 'self' blob: https://api.quorvane.app http://127.0.0.1:8787; "
        "style-src 'self' 'unsafe-inline'; "
        "connect-src 'self' https://api.quorvane.app https://releases.quorvane.app http://127.0.0.1:8787 "
        "ipc: "
        "http://ipc.localhost https://login.microsoftonline.com https://graph.microsoft.com; "
        "object-src 'none'; base-uri 'none'";
    // Three of these carry a path, but the expected policy holds their origins alone.
    const ServiceEndpoints release{"https://api.quorvane.app", "https://releases.quorvane.app/latest.json",
                                   "https://login.microsoftonline.com/common/oauth2/v2.0",
                                   "https://graph.microsoft.com/v1.0"};
    const std::string policy = content_security_policy(release, {});
    EXPECT_EQ(policy, expected);
    EXPECT_EQ(policy.size(), 485u);
    // Hashes add a script-src directive at the very end. With an empty list, as above, there is no
    // such directive at all.
    EXPECT_EQ(content_security_policy(release, {"'sha256-a'", "'sha256-b'"}),
              expected + "; script-src 'self' 'sha256-a' 'sha256-b'");
}

TEST(Manifest, SecurityPolicyOfThisBuildCarriesEveryScriptHash) {
    const std::string base = content_security_policy(built_endpoints(), {});
    const std::string& csp = context().csp;
    // Stops here if the policy has no hash at all, since the space after 'self' is written only in
    // front of one.
    ASSERT_TRUE(csp.starts_with(base + "; script-src 'self' ")) << csp;
    EXPECT_NE(base.find(origin_of(QUORVANE_SERVICE_ORIGIN)), std::string::npos);
    EXPECT_NE(base.find(origin_of(QUORVANE_UPDATE_ENDPOINT)), std::string::npos);
    EXPECT_NE(base.find(origin_of(QUORVANE_MICROSOFT_AUTH_BASE)), std::string::npos);
    EXPECT_NE(base.find(origin_of(QUORVANE_MICROSOFT_GRAPH_BASE)), std::string::npos);

    const auto hashes = script_hash_sources();
    const auto paths = asset_paths();
    // The number of embedded .js files must equal the number of hashes. A script without its hash
    // isn't covered by the list.
    const auto scripts = std::count_if(paths.begin(), paths.end(), [](auto p) { return p.ends_with(".js"); });
    EXPECT_EQ(static_cast<long>(hashes.size()), scripts);
    std::string sources;
    for (const auto& h : hashes) {
        // A SHA-256 value is 32 bytes, which Base64 writes as 43 characters and one "=". With
        // "sha256-" and the two quotes that makes 7 + 44 + 2 = 53.
        EXPECT_TRUE(std::regex_match(h, std::regex{"'sha256-[A-Za-z0-9+/]{43}='"})) << h;
        EXPECT_EQ(h.size(), 53u);
        sources += " " + h;
    }
    // Also fixes the order of the hashes and rules out any further source behind them.
    EXPECT_EQ(csp, base + "; script-src 'self'" + sources);
    EXPECT_EQ(csp.find("unsafe-eval"), std::string::npos);
}

TEST(Manifest, OriginOfAUrl) {
    struct Case {
        const char* url;
        const char* origin;
    };
    // The origin ends at the first slash, question mark or hash after the host and keeps its port.
    // A bare scheme such as "ipc:" comes back unchanged.
    const Case cases[] = {
        {"https://releases.quorvane.app/latest.json", "https://releases.quorvane.app"},
        {"http://127.0.0.1:8787/latest.json", "http://127.0.0.1:8787"},
        {"https://api.quorvane.app", "https://api.quorvane.app"},
        {"https://h.example?x=1", "https://h.example"},
        {"https://h.example#f", "https://h.example"},
        {"ipc:", "ipc:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(origin_of(c.url), c.origin);
    }
}

TEST(Manifest, PagesComeFromTheDevelopmentServerOnlyInADevelopmentBuild) {
    // A copy, so that the address set below doesn't reach the other tests through the shared
    // context.
    AppContext ctx = context();
    EXPECT_EQ(ctx.dev_url, "");  // this build embeds its pages
    EXPECT_EQ(page_origin(ctx), kPageOrigin);
    ctx.dev_url = "http://127.0.0.1:5173/";
    // The slash at the end of the address must go, as an origin has no path.
    EXPECT_EQ(page_origin(ctx), "http://127.0.0.1:5173");
}

TEST(Manifest, PluginSettings) {
    const Json& p = context().plugins;
    EXPECT_EQ(p.at("deep-link"), (Json{{"desktop", {{"schemes", {"quorvane"}}}}}));
    const Json& u = p.at("updater");
    EXPECT_EQ(u.at("endpoints"), Json::array({QUORVANE_UPDATE_ENDPOINT}));
    EXPECT_EQ(u.at("pubkey"), QUORVANE_UPDATER_PUBKEY);
    EXPECT_EQ(u.at("windows"), (Json{{"installMode", "passive"}}));
    // Together with the lookups above, this leaves no room for settings of a third plugin.
    EXPECT_EQ(p.size(), 2u);
    EXPECT_EQ(p.dump().find('$'), std::string::npos);  // every build setting was filled in
}

TEST(Manifest, PackagingIconsExistInTheirSizes) {
    // Found from the path of this source file, so the test needs the source tree and not just the
    // built program.
    const auto manifest = std::filesystem::path{__FILE__}.parent_path() / "../../manifest";
    const auto data = nlohmann::json::parse(read_whole_file(manifest / "app.json").value());
    const struct {
        const char* path;
        int size;  // 0: a container of several sizes
    } expected[] = {{"icons/32x32.png", 32},
                    {"icons/128x128.png", 128},
                    {"icons/128x128@2x.png", 256},
                    {"icons/icon.icns", 0},
                    {"icons/icon.ico", 0}};
    ASSERT_EQ(data.at("bundleIcons").size(), std::size(expected));
    // Compares position by position, so the order of the icons in the manifest counts too.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(data.at("bundleIcons").at(i), expected[i].path);
        GError* error = nullptr;
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file((manifest / expected[i].path).c_str(), &error);
        // On failure the pixbuf is null and the loader's message, if it left one, explains why.
        ASSERT_NE(pixbuf, nullptr) << (error ? error->message : "");
        // The two containers, listed with size 0, only have to load. For "128x128@2x" the real
        // size is twice the name's, 256.
        if (expected[i].size) {
            EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), expected[i].size);
            EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), expected[i].size);
        }
        g_object_unref(pixbuf);
    }
}

TEST(Manifest, DefaultWindowIconIsThePackagingPicture) {
    const AppContext& ctx = context();
    ASSERT_EQ(ctx.default_icon_size, 32);
    // 32 x 32 pixels of 4 bytes each.
    ASSERT_EQ(ctx.default_icon_rgba.size(), 4096u);
    // The raw pixels are compiled in; they must stay the pixels of the 32 x 32 packaging icon.
    const auto png = std::filesystem::path{__FILE__}.parent_path() / "../../manifest/icons/32x32.png";
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(png.c_str(), &error);
    ASSERT_NE(pixbuf, nullptr) << (error ? error->message : "");
    ASSERT_EQ(gdk_pixbuf_get_width(pixbuf), 32);
    ASSERT_EQ(gdk_pixbuf_get_height(pixbuf), 32);
    // Needed for the comparison below: without an alpha channel a pixel would take 3 bytes and not
    // 4.
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf));
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < 32; ++y) {
        // Compares row by row, because a pixbuf may pad its rows while the compiled-in pixels are
        // packed. Row 2 starts at 2 * stride in the picture and at byte 256 in the array; 128 is
        // 32 pixels of 4 bytes.
        ASSERT_TRUE(std::equal(pixels + y * stride, pixels + y * stride + 128,
                               ctx.default_icon_rgba.begin() + y * 128))
            << "row " << y;
    }
    g_object_unref(pixbuf);
}

}  // namespace
}  // namespace app
