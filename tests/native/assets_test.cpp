#include "framework/assets.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace app {
namespace {

std::string body_of(std::string_view path) {
    auto answer = answer_asset_request(path);
    EXPECT_TRUE(answer.ok()) << path;
    return answer.ok() ? answer->body : std::string{};
}

std::string first_path_with(std::string_view prefix, std::string_view suffix) {
    for (auto p : asset_paths())
        if (p.starts_with(prefix) && p.ends_with(suffix)) return std::string{p};
    return {};
}

TEST(Assets, EveryEmbeddedPathAnswersWithItsOwnBody) {
    const auto paths = asset_paths();
    ASSERT_FALSE(paths.empty());
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
    for (const char* page : {"/index.html", "/quickadd.html", "/menubar.html"}) {
        EXPECT_TRUE(std::find(paths.begin(), paths.end(), page) != paths.end()) << page;
    }
    const std::string main_page = body_of("/index.html");
    std::size_t unpacked = 0;
    for (auto path : paths) {
        SCOPED_TRACE(std::string{path});
        auto answer = answer_asset_request(path);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer->content_type, content_type_for(path));
        EXPECT_EQ(answer->is_html, path.ends_with(".html"));
        unpacked += answer->body.size();
        if (path.ends_with(".js")) {
            EXPECT_NE(answer->body, main_page);  // not the fallback
        }
    }
    const auto size = asset_set_size();
    EXPECT_GT(size.compressed, 0u);
    EXPECT_LT(size.compressed, size.unpacked);
    EXPECT_LE(size.unpacked, unpacked);  // shared bodies count once
}

TEST(Assets, EntryPagesAreBareDocumentsWithOneModuleScript) {
    for (const char* page : {"/index.html", "/quickadd.html", "/menubar.html"}) {
        SCOPED_TRACE(page);
        auto answer = answer_asset_request(page);
        ASSERT_TRUE(answer.ok());
        EXPECT_TRUE(answer->is_html);
        EXPECT_EQ(answer->content_type, "text/html");
        EXPECT_NE(answer->body.find("<div id=\"root\"></div>"), std::string::npos);
        EXPECT_NE(answer->body.find("<script type=\"module\""), std::string::npos);
    }
}

TEST(Assets, FallbacksAndOddPaths) {
    const std::string main_page = body_of("/index.html");
    const std::string quick_add = body_of("/quickadd.html");
    const std::string module = first_path_with("/assets/", ".js");
    ASSERT_FALSE(module.empty());
    struct Case {
        std::string request;
        std::string body;  // expected body
    };
    const Case cases[] = {
        {"/quickadd", quick_add},
        {"/quickadd/", main_page},
        {"/menubar", body_of("/menubar.html")},
        {"/", main_page},
        {"", main_page},
        {"index.html", main_page},
        {"quickadd.html", quick_add},
        {module, body_of(module)},
        // A module of an older build gets the main page's document, and its load fails in the page.
        {"/assets/index-0ldHash0.js", main_page},
        {"/assets/", main_page},
        {"/../../etc/passwd", main_page},
        {"/assets/../quickadd.html", main_page},
        {"/%71uickadd.html", quick_add},
        {"/quick%61dd", quick_add},
        {"/%2e%2e/%2e%2e/etc/passwd", main_page},
        {"/quickadd.html%", main_page},
        {"/quickadd.html%0", main_page},
        {"/%zzquickadd.html", main_page},
        {"/quickadd.html%00", main_page},
        {std::string{"/quickadd.html\0", 15}, main_page},
        {"/quickadd.html?x=1", main_page},  // a query is the caller's to strip
        {"/QUICKADD.HTML", main_page},
        {"/" + std::string(1 << 20, 'a'), main_page},
        {std::string(100000, '/'), main_page},
        {"/\xff\xfe", main_page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.substr(0, 80));
        auto answer = answer_asset_request(c.request);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer->body, c.body);
    }
}

TEST(Assets, ScriptHashesAreTheSha256OfTheScriptBodies) {
    std::vector<std::string> expected;
    for (auto path : asset_paths()) {
        if (!path.ends_with(".js")) continue;
        const std::string body = body_of(path);
        GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
        g_checksum_update(sum, reinterpret_cast<const guchar*>(body.data()),
                          static_cast<gssize>(body.size()));
        guint8 digest[32];
        gsize length = sizeof digest;
        g_checksum_get_digest(sum, digest, &length);
        g_checksum_free(sum);
        gchar* b64 = g_base64_encode(digest, length);
        expected.push_back(std::string{"'sha256-"} + b64 + "'");
        g_free(b64);
    }
    EXPECT_EQ(script_hash_sources(), expected);
}

TEST(Assets, ContentTypesByExtension) {
    struct Case {
        const char* path;
        const char* type;
    };
    const Case cases[] = {
        {"/index.html", "text/html"},
        {"/assets/index-AbC.js", "text/javascript"},
        {"/a.mjs", "text/javascript"},
        {"/assets/index-AbC.css", "text/css"},
        {"/.well-known/assetlinks.json", "application/json"},
        {"/manifest.webmanifest", "application/manifest+json"},
        {"/app-icons/ocean-64.png", "image/png"},
        {"/news-default.jpg", "image/jpeg"},
        {"/a.JPEG", "image/jpeg"},
        {"/logo.svg", "image/svg+xml"},
        {"/favicon.ico", "image/vnd.microsoft.icon"},
        {"/f.woff2", "font/woff2"},
        {"/robots.txt", "text/plain"},
        {"/m.wasm", "application/wasm"},
        {"/sounds/done.mp3", "audio/mpeg"},
        {"/_headers", "application/octet-stream"},
        {"/.well-known/apple-app-site-association", "application/octet-stream"},
        {"/.hidden", "application/octet-stream"},
        {"/dir.d/file", "application/octet-stream"},
        {"/x.unknown", "application/octet-stream"},
        {"", "application/octet-stream"},
        {"/trailing.", "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(content_type_for(c.path), c.type);
    }
}

}  // namespace
}  // namespace app
