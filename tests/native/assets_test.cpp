/*
 * Checks the lookup that answers page requests from the embedded assets, and the build script that
 * embeds them. The first tests use the set built into the program: each listed path, the fallbacks
 * for other requests, content types and the script hashes. The last test runs the script on a
 * small directory of its own, then reads the generated table and blob back and unpacks each body
 * to compare it with its source file. That test needs node and is skipped without it.
 */
#include "framework/assets.hpp"

#include <brotli/decode.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "temp_dir.hpp"

namespace app {
namespace {

// A failed lookup is recorded but does not stop the test; the caller goes on with an empty body.
std::string body_of(std::string_view path) {
    auto answer = answer_asset_request(path);
    EXPECT_TRUE(answer.ok()) << path;
    return answer.ok() ? answer->body : std::string{};
}

// Finds a module by its shape, so that the tests need not spell out the name of a built file.
// Gives an empty string if none matches, which the caller has to check.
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
        // Unknown paths get the main page with success, so ok() alone does not prove that a script
        // was found under its own path.
        if (path.ends_with(".js")) {
            EXPECT_NE(answer->body, main_page);  // not the fallback
        }
    }
    const auto size = asset_set_size();
    EXPECT_GT(size.compressed, 0u);
    EXPECT_LT(size.compressed, size.unpacked);
    // The sum above counts a body once per path, while the set size counts a shared body once. The
    // two are equal when no files are identical, hence not a strict comparison.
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
        // A std::string and not a C string, because one request holds a NUL. Its length of 15 is
        // the 14 characters of /quickadd.html plus that NUL, which must keep it from matching the
        // page.
        std::string request;
        std::string body;  // expected body
    };
    // An exact path wins, then the path with .html added, then the main page. The leading slash
    // may be missing. Escapes are decoded before the lookup, so /quick%61dd becomes /quickadd and
    // then finds /quickadd.html. A broken escape such as %zz leads to the main page. Dot-dot parts
    // are not resolved: /assets/../quickadd.html gets the main page, not the quick add page. Case
    // matters too.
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
        // Cut to 80 characters because one request is over a million characters long.
        SCOPED_TRACE(c.request.substr(0, 80));
        auto answer = answer_asset_request(c.request);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer->body, c.body);
    }
}

// The whole lists are compared, so there must be one source for each .js path, in the order of the
// paths, and none besides. An inline script with a source of its own in an embedded page would
// therefore fail this test.
TEST(Assets, ScriptHashesAreTheSha256OfTheScriptBodies) {
    std::vector<std::string> expected;
    for (auto path : asset_paths()) {
        if (!path.ends_with(".js")) continue;
        const std::string body = body_of(path);
        GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
        g_checksum_update(sum, reinterpret_cast<const guchar*>(body.data()),
                          static_cast<gssize>(body.size()));
        guint8 digest[32];
        // Passed in as the room in the buffer and set by GLib to the bytes written, 32 for
        // SHA-256.
        gsize length = sizeof digest;
        g_checksum_get_digest(sum, digest, &length);
        g_checksum_free(sum);
        gchar* b64 = g_base64_encode(digest, length);
        // The form a content security policy expects, with the single quotes as part of the
        // source.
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
    // The type follows from the text after the last dot of the final path component, whatever its
    // case, so .JPEG works. A dot in a directory name does not count, and a name that only starts
    // or ends with a dot has no known extension. These and unknown extensions get
    // application/octet-stream.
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

// A file that can't be opened reads as empty, so a missing table shows up later as a wrong number
// of entries.
std::string read_all(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The build step on a small set of its own: every file is embedded, dot-files and odd names
// included, identical files share one stored body, and each body unpacks to the file's bytes.
TEST(EmbedScript, EmbedsEveryFileAndSharesIdenticalBodies) {
    namespace fs = std::filesystem;
    if (std::system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
    TempDir temp;
    // A reference into temp, which must therefore outlive every use of these paths.
    const fs::path& root = temp.path;
    const fs::path dist = root / "dist";
    // The two icons have the same bytes, to be stored once. Their length of 8 is the seven bytes
    // written plus the literal's closing NUL. The odd name holds a space, a quote and a non-ASCII
    // letter, to test the escaping in the table.
    const std::map<std::string, std::string> files{
        {"/index.html", "<!doctype html><script>boot()</script><script src=\"/a.js\"></script>"},
        {"/a.js", "export const a = 1;\n"},
        {"/.well-known/assetlinks.json", "[]"},
        {"/_headers", "/*\n  X: y\n"},
        {"/app-icons/one-64.png", std::string("\x89PNG\0\x01\x02", 8)},
        {"/app-icons/two-64.png", std::string("\x89PNG\0\x01\x02", 8)},
        {"/odd name \"\xc3\xa9\".txt", "odd"},
        {"/empty.txt", ""},
    };
    for (const auto& [path, body] : files) {
        // The leading slash is dropped because joining an absolute path would replace dist instead
        // of extending it.
        fs::create_directories((dist / path.substr(1)).parent_path());
        std::ofstream{dist / path.substr(1), std::ios::binary} << body;
    }
    // Found from this source file's own path, so the source tree must still be in place when the
    // test runs.
    const auto script = fs::path{__FILE__}.parent_path() / "../../scripts/embed-assets.mjs";
    const std::string command = "node '" + script.string() + "' --dist '" + dist.string() + "' --out '" +
                                (root / "out").string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Keyword lines of the perfect-hash input: "path", offset, size, unpacked size.
    const std::string table = read_all(root / "out/table.gperf");
    const std::string blob = read_all(root / "out/blob.bin");
    std::map<std::string, std::array<std::size_t, 3>> entries;
    // Inside the quotes a backslash and the character after it are taken as a pair, so an escaped
    // quote does not end the name.
    const std::regex line{R"re(^"((?:[^"\\]|\\.)*)", (\d+), (\d+), (\d+)$)re", std::regex::multiline};
    for (std::sregex_iterator it{table.begin(), table.end(), line}, end; it != end; ++it) {
        std::string name;
        const std::string quoted = (*it)[1];
        // Undoes the table's string escapes. A backslash and digit start three octal digits: \303
        // is 3 * 64 + 3 = 195, the byte 0xC3. Skipping 3 here and 1 in the loop header passes all
        // four characters. After any other backslash the next character stands for itself.
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] != '\\') {
                name += quoted[i];
            } else if (std::isdigit(static_cast<unsigned char>(quoted[i + 1]))) {
                name += static_cast<char>(std::stoi(quoted.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                name += quoted[++i];
            }
        }
        entries[name] = {std::stoul((*it)[2]), std::stoul((*it)[3]), std::stoul((*it)[4])};
    }
    // With equal counts, finding every file below also proves that the table has no extra entries.
    ASSERT_EQ(entries.size(), files.size());
    for (const auto& [path, body] : files) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(entries.contains(path));
        const auto [offset, size, raw] = entries[path];
        // Checked before decoding, so that a wrong offset or size can't make the decoder read past
        // the blob.
        ASSERT_LE(offset + size, blob.size());
        // One byte more than the table's unpacked size, so even the empty file has a buffer. The
        // decoder reads the room from decoded and leaves there the number of bytes it wrote.
        std::string out(raw + 1, '\0');
        std::size_t decoded = out.size();
        ASSERT_EQ(BrotliDecoderDecompress(size, reinterpret_cast<const uint8_t*>(blob.data()) + offset,
                                          &decoded, reinterpret_cast<uint8_t*>(out.data())),
                  BROTLI_DECODER_RESULT_SUCCESS);
        EXPECT_EQ(out.substr(0, decoded), body);
    }
    // Offset, size and unpacked size all agree, so both names point at the same stored bytes.
    EXPECT_EQ(entries["/app-icons/one-64.png"], entries["/app-icons/two-64.png"]);
    // The script file and the page's inline script each have a hash source.
    std::size_t hashes = 0;
    for (auto at = table.find("'sha256-"); at != std::string::npos; at = table.find("'sha256-", at + 1))
        ++hashes;
    // The page has two script elements, but the one with a src has no body to hash. That leaves
    // boot() and a.js.
    EXPECT_EQ(hashes, 2u);
}

}  // namespace
}  // namespace app
