/*
 * Exercises the permission table that decides which window may run which operation, and on which
 * paths or URLs. The first tests read the resolved table itself. The GrantCheck tests send calls
 * through is_allowed with a window label, a key of the form "plugin:area|operation" and JSON
 * arguments, against a home folder built on disk, because links and missing names have to be real
 * for the path rules to be tried. The last tests take the parts on their own: glob_match for
 * patterns, normalise_path for paths and resolve_grants for turning declarations into a table.
 */
#include "framework/grants.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/manifest.hpp"
#include "framework/paths.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Built on first use and kept for the whole run, so the tests share one table. It is handed out
// const because a change made in one test would show up in the next.
const GrantTable& table() {
    static const GrantTable t = build_app_context().grants;
    return t;
}

// Unites the labels over all grants of a key, so an operation granted twice to main still gives
// the single label main. The key must be in the table.
std::set<std::string> windows_of(const std::string& key) {
    std::set<std::string> labels;
    for (const auto& g : table().keys.at(key)) labels.insert(g.windows.begin(), g.windows.end());
    return labels;
}

// Pins the size of the table: 92 operations shared by three windows and 35 for main alone make 127
// keys. Adding, dropping or moving an operation in the declarations means changing these counts
// too, so a widened grant shows up here.
TEST(Grants, TheResolvedTableHasEveryOperationOnceSortedByKey) {
    const auto& keys = table().keys;
    EXPECT_EQ(keys.size(), 127u);
    std::size_t all_three = 0, main_only = 0, main_grants = 0;
    for (const auto& [key, grants] : keys) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(key.starts_with("plugin:") && key.find('|') != std::string::npos);
        const auto labels = windows_of(key);
        // Two shapes are accepted, all three windows or main alone. A shared operation must have
        // one grant with scope 0, which stands for no scope of its own, so the three windows
        // cannot end up with different limits.
        if (labels == std::set<std::string>{"main", "panel", "quickadd"}) {
            ++all_three;
            ASSERT_EQ(grants.size(), 1u);
            EXPECT_EQ(grants[0].scope, 0);
        } else {
            EXPECT_EQ(labels, std::set<std::string>{"main"});
            ++main_only;
            main_grants += grants.size();
        }
    }
    EXPECT_EQ(all_three, 92u);
    EXPECT_EQ(main_only, 35u);
    EXPECT_EQ(main_grants, 36u);  // "open_url" is granted twice
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; }));
}

// A grant without a scope carries 0 and declared scopes count from 1, so scope n is found at
// scopes[n - 1]. Reordering the declarations changes the numbers expected here.
TEST(Grants, ScopesAreNumberedInDeclarationOrder) {
    const auto scope_of = [](const std::string& key) {
        std::vector<int> numbers;
        for (const auto& g : table().keys.at(key)) numbers.push_back(g.scope);
        return numbers;
    };
    EXPECT_EQ(scope_of("plugin:opener|open_url"), (std::vector<int>{0, 1}));
    for (const char* key : {"plugin:fs|open", "plugin:fs|write", "plugin:fs|write_file"}) {
        EXPECT_EQ(scope_of(key), std::vector<int>{2}) << key;
    }
    EXPECT_EQ(scope_of("plugin:fs|mkdir"), std::vector<int>{3});
    EXPECT_EQ(scope_of("plugin:fs|exists"), std::vector<int>{4});
    EXPECT_EQ(scope_of("plugin:opener|open_path"), std::vector<int>{5});
    EXPECT_EQ(scope_of("plugin:opener|reveal_item_in_dir"), std::vector<int>{0});
    // Ends the test on a shorter list, which the indexing below would overrun.
    ASSERT_EQ(table().scopes.size(), 5u);
    const std::vector<std::string> folders{"$DOWNLOAD/**", "$DOCUMENT/**", "$DESKTOP/**", "$APPCACHE/**"};
    // Scopes 2, 3 and 4 hold the same four patterns and still keep their own numbers: equal
    // contents are not folded together. Scope 3, for example, is read from index 2.
    for (int n : {2, 3, 4}) {
        std::vector<std::string> patterns;
        for (const auto& v : table().scopes[n - 1]) patterns.push_back(v.pattern);
        EXPECT_EQ(patterns, folders) << "scope " << n;
    }
    ASSERT_EQ(table().scopes[4].size(), 1u);
    EXPECT_EQ(table().scopes[4][0].pattern, "$APPCACHE/**");
    ASSERT_TRUE(table().global_scopes.contains("opener"));
    EXPECT_EQ(table().global_scopes.size(), 1u);
}

TEST(Grants, NoGrantForTheShellsOwnPlugins) {
    for (const auto& [key, grants] : table().keys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(key.starts_with("plugin:global-shortcut|"));
        EXPECT_FALSE(key.starts_with("plugin:window-state|"));
        // The bar ties the match to the start of the operation name, and find catches longer names
        // too: "plugin:window|show_menu" would fail on "|show".
        for (const char* changing : {"|set_size", "|set_position", "|show", "|hide", "|close", "|minimize"}) {
            if (key.starts_with("plugin:window|")) {
                EXPECT_EQ(key.find(changing), std::string::npos);
            }
        }
    }
}

// A home with the user's folders, a cache folder and a few traps: a link out of the downloads, a
// dangling link in them, a look-alike folder next to them and a downloads folder reached by a link.
class GrantCheck : public ::testing::Test {
protected:
    // Runs before each test, so a test may delete or relink folders without disturbing the others.
    // The folders come first because ofstream does not create missing parents and would fail
    // without a word.
    void SetUp() override {
        home_ = root_ / "home";
        for (const char* d :
             {"home/Downloads/sub", "home/Documents", "home/Desktop", "home/DownloadsEvil",
              "cache/app.quorvane.desktop/exports", "elsewhere/real-dl", "picked/deep/deeper"})
            fs::create_directories(root_ / d);
        std::ofstream{home_ / "Downloads/existing.txt"} << "x";
        std::ofstream{root_ / "picked/file.txt"} << "x";
        std::ofstream{root_ / "secret.txt"} << "x";
        fs::create_symlink(root_ / "secret.txt", home_ / "Downloads/link-out");
        // The link's target does not exist but its folder does, so writing through the link would
        // create a file outside the downloads.
        fs::create_symlink(root_ / "elsewhere/new-file", home_ / "Downloads/dangling");
        fs::create_symlink(root_ / "elsewhere", home_ / "Downloads/dir-out");
        // With XDG_CONFIG_HOME unset, ~/.config is the standard place for this file. It is written
        // before paths_ is made, so the user's folders can be found from it.
        fs::create_directories(home_ / ".config");
        std::ofstream{home_ / ".config/user-dirs.dirs"} << "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                                                           "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
                                                           "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n";
        paths_ = Paths::from_env({{"HOME", home_.string()}, {"XDG_CACHE_HOME", (root_ / "cache").string()}},
                                 "app.quorvane.desktop");
    }

    // Asks as a window would, with the "plugin:" prefix added here so that the tables can use
    // short keys such as "fs|open". The context points at paths_, so a test that replaces paths_
    // changes the answers of later calls.
    bool allowed(const char* label, const std::string& key, const Json& args,
                 std::vector<PickedPath> picked = {}) {
        return is_allowed(table(), label, "plugin:" + key, args, ScopeContext{&paths_, std::move(picked)});
    }
    std::string in(const std::string& rel) const { return (root_ / rel).string(); }

    TempDir temp_;
    // Must stay below temp_: members are initialised in declaration order, and root_ copies its
    // path.
    fs::path root_ = temp_.path, home_;
    Paths paths_ = Paths::from_env({}, "x");
};

// With empty arguments the answer rests on the label and key alone. A key absent from the table is
// refused even for main, and an unknown or empty label is refused even for an operation shared by
// the three windows.
TEST_F(GrantCheck, OperationsWithoutAScopedArgumentDependOnTheWindowOnly) {
    struct Case {
        const char* label;
        const char* key;
        bool allowed;
    };
    const Case cases[] = {
        {"main", "dialog|save", true},
        {"quickadd", "dialog|save", false},
        {"panel", "dialog|open", false},
        {"main", "notification|notify", true},
        {"quickadd", "notification|notify", false},
        {"panel", "notification|is_permission_granted", false},
        {"main", "window|set_focus", true},
        {"panel", "window|set_focus", false},
        {"quickadd", "window|internal_toggle_maximize", true},
        {"panel", "window|is_visible", true},
        {"quickadd", "app|version", true},
        {"panel", "event|emit_to", true},
        {"quickadd", "path|resolve_directory", true},
        {"main", "process|restart", true},
        {"panel", "process|exit", false},
        {"main", "updater|download_and_install", true},
        {"quickadd", "updater|check", false},
        {"main", "deep-link|get_current", true},
        {"main", "opener|reveal_item_in_dir", true},
        {"quickadd", "opener|reveal_item_in_dir", false},
        // Not in the table at all, or a window that does not exist.
        {"main", "window|set_size", false},
        {"main", "window|hide", false},
        {"main", "global-shortcut|register", false},
        {"main", "window-state|save_window_state", false},
        {"main", "fs|remove", false},
        {"tray", "app|version", false},
        {"", "app|version", false},
        {"main", "app|", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.label} + " " + c.key);
        EXPECT_EQ(allowed(c.label, c.key, Json::object()), c.allowed);
    }
    // The program's own commands are not operations of the table.
    EXPECT_FALSE(is_allowed(table(), "quickadd", "quick_add_hide", Json::object(), {&paths_, {}}));
}

// The path is resolved before it is compared with the folders. So
// "Downloads/./sub/../existing.txt" passes, while "Downloads/sub/../../notes.txt" climbs to the
// home folder and is refused although its text starts with an allowed folder.
TEST_F(GrantCheck, FilePathsMustLieInAnAllowedFolderAfterNormalising) {
    const std::string dl = (home_ / "Downloads").string();
    struct Case {
        const char* label;
        const char* key;
        std::string path;
        bool allowed;
    };
    // A folder pattern covers the folder itself and names that do not exist yet, however deep.
    // "$DOWNLOAD/x.txt" is refused because such names are expanded in patterns and not in the
    // caller's path. The length 4 in the case with a zero byte is needed, since the string would
    // otherwise end at "/a".
    const Case cases[] = {
        {"main", "fs|write_file", dl + "/export.csv", true},
        {"main", "fs|write_file", dl + "/existing.txt", true},
        {"main", "fs|write", dl + "/new/deeper/still/file.txt", true},
        {"main", "fs|open", dl + "/./sub/../existing.txt", true},
        {"main", "fs|exists", dl, true},
        {"main", "fs|exists", dl + "/", true},
        {"main", "fs|write_file", (home_ / "Documents/a.md").string(), true},
        {"main", "fs|write_file", (home_ / "Desktop/a.md").string(), true},
        {"main", "fs|mkdir", in("cache/app.quorvane.desktop/exports/2024"), true},
        {"main", "fs|write_file", in("cache/app.quorvane.desktop/exports/x.html"), true},
        {"quickadd", "fs|write_file", dl + "/export.csv", false},
        {"panel", "fs|exists", dl, false},
        // Outside every allowed folder, or only looking as if inside.
        {"main", "fs|write_file", (home_ / "notes.txt").string(), false},
        {"main", "fs|write_file", dl + "/../notes.txt", false},
        {"main", "fs|write_file", dl + "/sub/../../notes.txt", false},
        {"main", "fs|write_file", dl + "/missing/../../notes.txt", false},
        {"main", "fs|write_file", (home_ / "DownloadsEvil/x").string(), false},
        {"main", "fs|write_file", dl + "/link-out", false},
        {"main", "fs|write_file", dl + "/dangling", false},
        {"main", "fs|write_file", dl + "/dir-out/real-dl/x", false},
        {"main", "fs|write_file", dl + "/existing.txt/../../notes.txt", false},
        {"main", "fs|write_file", "$DOWNLOAD/x.txt", false},
        {"main", "fs|write_file", "Downloads/x.txt", false},
        {"main", "fs|write_file", "", false},
        {"main", "fs|write_file", dl + std::string{"/a\0b", 4}, false},
        {"main", "fs|write_file", "/", false},
        {"main", "fs|write_file", in("cache/other-program/x"), false},
        {"main", "fs|write_file", "/etc/passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.label} + " " + c.key + " " + c.path);
        EXPECT_EQ(allowed(c.label, c.key, Json{{"path", c.path}}), c.allowed);
    }
}

// Without a usable string under the right name there is nothing to compare with the scope, so the
// call has to be refused and not treated as unscoped.
TEST_F(GrantCheck, MissingOrMistypedScopedArgumentsAreRefused) {
    const std::string file = (home_ / "Downloads/x.txt").string();
    // In order: no argument, a number, null, a wrong name, a list under the right name, and two
    // argument values that are not objects at all. The path inside is an allowed one, so the shape
    // alone causes the refusal.
    for (const Json& args : {Json::object(), Json{{"path", 7}}, Json{{"path", nullptr}}, Json{{"file", file}},
                             Json{{"path", Json::array({file})}}, Json::array({file}), Json(file)}) {
        SCOPED_TRACE(args.dump());
        EXPECT_FALSE(allowed("main", "fs|write_file", args));
    }
    // The URL operation reads "url", so an address passed as "path" does not count.
    EXPECT_FALSE(allowed("main", "opener|open_url", Json{{"path", "https://x.org"}}));
}

// The rule is narrower than for the file operations: a file in the downloads may be written
// through "fs|write_file", yet it may not be opened here.
TEST_F(GrantCheck, OpeningPathsIsLimitedToTheCacheFolder) {
    EXPECT_TRUE(
        allowed("main", "opener|open_path", {{"path", in("cache/app.quorvane.desktop/exports/a.html")}}));
    EXPECT_FALSE(
        allowed("main", "opener|open_path", {{"path", (home_ / "Downloads/existing.txt").string()}}));
    // A dialog picking opens files for the file operations only.
    const std::vector<PickedPath> picked{{in("picked/file.txt"), false}};
    EXPECT_FALSE(allowed("main", "opener|open_path", {{"path", in("picked/file.txt")}}, picked));
}

// The URL is matched as it was given, without trimming, so a leading blank is enough to refuse an
// https address. For a custom scheme the host counts as well: another host under the same scheme
// is refused.
TEST_F(GrantCheck, UrlsMatchTheOpenersScopes) {
    struct Case {
        const char* label;
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"main", "mailto:ada@example.org", true},
        {"main", "tel:+441234567", true},
        {"main", "https://example.org/a?b#c", true},
        {"main", "http://example.org/", true},
        {"main", "http://127.0.0.1:27827/mcp", true},
        {"main", "cursor://anysphere.cursor-deeplink/mcp/install?name=quorvane&config=e30", true},
        {"main", "file:///etc/passwd", false},
        {"main", "javascript:alert(1)", false},
        {"main", "cursor://elsewhere/mcp/install", false},
        {"main", "quorvane://auth", false},
        {"main", "ftp://example.org/", false},
        {"main", "", false},
        {"main", " https://example.org", false},
        {"quickadd", "https://example.org", false},
        {"panel", "mailto:ada@example.org", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.label} + " " + c.url);
        EXPECT_EQ(allowed(c.label, "opener|open_url", {{"url", c.url}}), c.allowed);
    }
}

// The picked paths lie outside the folders of the table, so a true result here comes from the
// picking alone.
TEST_F(GrantCheck, DialogPickingsAllowTheirFileOrFolder) {
    struct Case {
        const char* name;
        // The flag says whether a picked folder also covers what lies deeper. Without it
        // "picked/out.csv" is allowed and "picked/deep/out.csv" is not.
        PickedPath picked;
        std::string path;
        bool allowed;
    };
    // The picking is resolved like the requested path, so one made as "picked/deep/../file.txt"
    // fits "picked/file.txt". Comparing bare prefixes would not do, as "pickedX/file" also starts
    // with "picked". The flag does not turn a file into a folder.
    const Case cases[] = {
        {"picked file", {in("picked/file.txt"), false}, in("picked/file.txt"), true},
        {"sibling of a picked file", {in("picked/file.txt"), false}, in("picked/other.txt"), false},
        {"picked file is no folder", {in("picked/file.txt"), true}, in("picked/file.txt/x"), false},
        {"file saved under a new name", {in("picked/new.csv"), false}, in("picked/new.csv"), true},
        {"folder: direct entry", {in("picked"), false}, in("picked/out.csv"), true},
        {"folder: deeper entry", {in("picked"), false}, in("picked/deep/out.csv"), false},
        {"recursive folder: deeper entry", {in("picked"), true}, in("picked/deep/deeper/x"), true},
        {"recursive folder: climbing out", {in("picked"), true}, in("picked/deep/../../secret.txt"), false},
        {"recursive folder: look-alike", {in("picked"), true}, in("pickedX/file"), false},
        {"picked through dots", {in("picked/deep/../file.txt"), false}, in("picked/file.txt"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allowed("main", "fs|write_file", {{"path", c.path}}, {c.picked}), c.allowed);
        // A picking widens the paths of an operation the window already has; it does not give the
        // operation to a window without a grant.
        EXPECT_FALSE(allowed("quickadd", "fs|write_file", {{"path", c.path}}, {c.picked}));
    }
}

// Both the link and its target have to match, so links are followed in the allowed folder as well
// as in the requested path. The folder above the target stays closed.
TEST_F(GrantCheck, AFolderReachedThroughALinkStillMatches) {
    // Removes the links inside the folder without following them, so "elsewhere" survives as the
    // target below. The folder has to go first, because a link cannot be created over an existing
    // name.
    fs::remove_all(home_ / "Downloads");
    fs::create_symlink(root_ / "elsewhere/real-dl", home_ / "Downloads");
    EXPECT_TRUE(allowed("main", "fs|write_file", {{"path", (home_ / "Downloads/a.txt").string()}}));
    EXPECT_TRUE(allowed("main", "fs|write_file", {{"path", in("elsewhere/real-dl/a.txt")}}));
    EXPECT_FALSE(allowed("main", "fs|write_file", {{"path", in("elsewhere/a.txt")}}));
}

TEST_F(GrantCheck, AnUnconfiguredFolderAllowsNothing) {
    fs::remove(home_ / ".config/user-dirs.dirs");
    // Made again because the paths from SetUp were set up while the file still existed.
    paths_ = Paths::from_env({{"HOME", home_.string()}}, "app.quorvane.desktop");
    EXPECT_FALSE(allowed("main", "fs|write_file", {{"path", (home_ / "Downloads/a.txt").string()}}));
    EXPECT_FALSE(allowed("main", "fs|write_file", {{"path", (home_ / "a.txt").string()}}));
    // The desktop differs from the downloads: it keeps its default of Desktop under the home
    // folder when nothing is configured.
    EXPECT_TRUE(allowed("main", "fs|write_file", {{"path", (home_ / "Desktop/a.txt").string()}}));
    // Without paths the "$" names cannot be turned into folders, so even the desktop that was
    // allowed just above is refused.
    const ScopeContext no_paths{nullptr, {}};
    EXPECT_FALSE(is_allowed(table(), "main", "plugin:fs|write_file",
                            {{"path", (home_ / "Desktop/a").string()}}, no_paths));
}

TEST(GlobMatch, PathAndUrlPatterns) {
    struct Case {
        const char* pattern;
        const char* text;
        bool url;
        bool matches;
    };
    const Case cases[] = {
        {"/a/**", "/a", false, true},
        {"/a/**", "/a/b", false, true},
        {"/a/**", "/a/b/c/d", false, true},
        {"/a/**", "/ab", false, false},
        {"/a/**", "/", false, false},
        {"/**", "/anything/at/all", false, true},
        {"/a/*", "/a/b", false, true},
        {"/a/*", "/a/b/c", false, false},
        {"/a/*.txt", "/a/b.txt", false, true},
        {"/a/*.txt", "/a/b/c.txt", false, false},
        {"/a/b", "/a/b", false, true},
        {"/a/b", "/a/b/", false, false},
        {"https://*", "https://x.org/a/b", true, true},
        {"https://*", "https://", true, true},
        {"https://*", "http://x.org", true, false},
        {"https://*", "HTTPS://x.org", true, false},
        {"mailto:*", "mailto:", true, true},
        {"http://127.0.0.1:*", "http://127.0.0.1:8080/x", true, true},
        {"http://127.0.0.1:*", "http://127.0.0.2:8080/x", true, false},
        {"a*b*c", "aXXbYYc", true, true},
        {"a*b*c", "aXXbYY", true, false},
        {"", "", true, true},
        {"", "x", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.pattern} + " ~ " + c.text);
        EXPECT_EQ(glob_match(c.pattern, c.text, c.url), c.matches);
    }
    // Long texts against many stars stay fast (no backtracking blow-up).
    EXPECT_FALSE(glob_match("*a*a*a*a*a*a*a*a*b", std::string(20000, 'a'), true));
}

// The result is an absolute path without dots, doubled slashes or a closing slash. Missing names
// are kept, since a file may be about to be created, but ".." after a missing name is refused: the
// system could not step through it either.
TEST(NormalisePath, ResolvesDotsAndRefusesWhatTheSystemWouldNotReach) {
    // Made canonical first, because the expected results are built from it and would differ if the
    // temporary folder were reached through a link.
    const std::string tmp = fs::canonical(fs::temp_directory_path()).string();
    struct Case {
        std::string in;
        std::optional<std::string> out;
    };
    // At the root ".." stays at the root. The length 7 keeps the zero byte and the "/x" after it
    // in the string. The last case would shrink to the bare folder once its slashes were joined,
    // yet it is refused for being too long as given.
    const Case cases[] = {
        {"/", "/"},
        {"//", "/"},
        {"/.", "/"},
        {"/..", "/"},
        {tmp + "/./", tmp},
        {tmp + "//new-name", tmp + "/new-name"},
        {tmp + "/new/./name/", tmp + "/new/name"},
        {tmp + "/../" + fs::path{tmp}.filename().string(), tmp},
        {tmp + "/missing/../x", std::nullopt},
        {"relative/path", std::nullopt},
        {"", std::nullopt},
        {"~/x", std::nullopt},
        {std::string{"/tmp\0/x", 7}, std::nullopt},
        {tmp + std::string(PATH_MAX, '/'), std::nullopt},
    };
    for (const auto& c : cases) {
        // Shortened because one of the inputs is longer than PATH_MAX.
        SCOPED_TRACE(c.in.substr(0, 80));
        EXPECT_EQ(normalise_path(c.in), c.out);
    }
    // Grows by two characters a step to just under the limit. With "/tmp" and a PATH_MAX of 4096
    // it goes on from 4092 and stops at 4094, which leaves room for the closing zero byte.
    std::string deep = tmp;
    while (deep.size() < PATH_MAX - 3) deep += "/a";
    EXPECT_EQ(normalise_path(deep), deep);  // long but usable: every missing part kept
}

// The texts are valid JSON, so the failure comes from resolve_grants and not from the parser. They
// cover wrong types, an unknown set, a missing area or operation list, and scope entries with
// neither or both of "path" and "url".
TEST(ResolveGrants, MalformedDeclarationsFailWithAReason) {
    const char* bad[] = {
        R"([])",
        R"({})",
        R"({"windows": []})",
        R"({"windows": {"main": {}}})",
        R"({"windows": {"main": [7]}})",
        R"({"windows": {"main": [{"set": "missing"}]}})",
        R"({"windows": {"main": [{"area": "fs"}]}})",
        R"({"windows": {"main": [{"area": 5, "operations": ["write"]}]}})",
        R"({"windows": {"main": [{"operations": ["write"]}]}})",
        R"({"windows": {"main": [{"area": "fs", "operations": [1]}]}})",
        R"({"windows": {"main": [{"area": "fs", "operations": ["write"], "scope": {"path": "/x"}}]}})",
        R"({"windows": {"main": [{"area": "fs", "operations": ["write"], "scope": [{"file": "/x"}]}]}})",
        R"({"windows": {"main": [{"area": "fs", "operations": ["write"], "scope": [{"path": 1}]}]}})",
        R"({"windows": {"main": [{"area": "fs", "operations": ["write"], "scope": [{"path": "/a", "url": "b"}]}]}})",
        R"({"globalScopes": [], "windows": {}})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto r = resolve_grants(Json::parse(text));
        // Has to hold before the failure text is read on the next line.
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.failure().text.empty());
    }
}

// Grants are merged when key and scope agree. Window a asks for "write" twice without a scope and
// gets one grant; window b asks with a scope, so its grant stays apart under the same key.
TEST(ResolveGrants, SetsAndRepeatedGrantsMergeByKeyAndScope) {
    const auto r = resolve_grants(Json::parse(R"({
        "sets": {"base": {"app": ["version"]}},
        "windows": {
            "b": [{"set": "base"}, {"area": "fs", "operations": ["write"], "scope": [{"path": "/x/**"}]}],
            "a": [{"set": "base"}, {"area": "fs", "operations": ["write"]}, {"area": "fs", "operations": ["write"]}]
        }})"));
    ASSERT_TRUE(r.ok()) << r.failure().text;
    ASSERT_EQ(r->keys.size(), 2u);
    const auto& version = r->keys.at("plugin:app|version");
    ASSERT_EQ(version.size(), 1u);
    // Both windows get this through the set, and the labels come out sorted although b is declared
    // first.
    EXPECT_EQ(version[0].windows, (std::vector<std::string>{"a", "b"}));
    const auto& write = r->keys.at("plugin:fs|write");
    // Five declared entries end up as three grants: one for "version" and these two, ordered by
    // scope number.
    ASSERT_EQ(write.size(), 2u);
    EXPECT_EQ(write[0].windows, std::vector<std::string>{"a"});
    EXPECT_EQ(write[0].scope, 0);
    EXPECT_EQ(write[1].windows, std::vector<std::string>{"b"});
    EXPECT_EQ(write[1].scope, 1);
}

}  // namespace
}  // namespace app
