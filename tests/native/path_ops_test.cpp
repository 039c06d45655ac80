// The page's path operations: text work on Unix paths.
#include "framework/path_ops.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace app {
namespace {

// Folds three outcomes into one Json so that a table row can state any of them: "unknown" when
// path_operation does not answer the operation, an object with the failure's text when it refuses,
// else the value itself.
Json run(std::string_view op, const Json& args) {
    auto answer = path_operation(op, Args{"plugin:path|op", args});
    if (!answer) return "unknown";
    if (!answer->ok()) return Json{{"failure", answer->failure().text}};
    return answer->value();
}

TEST(PathOperations, WorkOnTheTextAsUnixPaths) {
    // Read at run time because resolve starts at the working directory when no part is absolute,
    // as the row for "x" expects.
    const std::string cwd = [] {
        char buffer[4096];
        return std::string{::getcwd(buffer, sizeof buffer)};
    }();
    struct Case {
        const char* op;
        Json args;
        Json answer;
    };
    // join puts "/a", "b/" and "../c" together as /a/b/../c, which becomes /a/c, and skips the
    // empty part. resolve drops what comes before the last absolute path, so "/b" replaces "/a"
    // and "c/.." cancels out. In "../a/../../b/" the "a" is cancelled but two ".." parts stay,
    // since a relative path has nothing for them to remove; at the root they vanish. An extension
    // starts after the last dot, and a name's leading dot does not count.
    const Case cases[] = {
        {"basename", {{"path", "/home/a/notes.md"}}, "notes.md"},
        {"basename", {{"path", "/home/a/notes.md"}, {"ext", ".md"}}, "notes"},
        {"basename", {{"path", "/home/a/"}}, "a"},
        {"basename", {{"path", "/"}}, ""},
        {"dirname", {{"path", "/home/a/notes.md"}}, "/home/a"},
        {"dirname", {{"path", "/home//"}}, "/"},
        {"dirname", {{"path", "notes.md"}}, "."},
        {"extname", {{"path", "/a/b.tar.gz"}}, "gz"},
        {"extname", {{"path", "/a/.profile"}}, Json{{"failure", "the path has no extension"}}},
        {"is_absolute", {{"path", "/a"}}, true},
        {"is_absolute", {{"path", "a/b"}}, false},
        {"normalize", {{"path", "/a//b/./c/../d"}}, "/a/b/d"},
        {"normalize", {{"path", "/../a"}}, "/a"},
        {"normalize", {{"path", "../a/../../b/"}}, "../../b/"},
        {"normalize", {{"path", ""}}, "."},
        {"join", {{"paths", {"/a", "b/", "../c", ""}}}, "/a/c"},
        {"resolve", {{"paths", {"/a", "/b", "c/.."}}}, "/b"},
        {"resolve", {{"paths", {"x"}}}, cwd + "/x"},
        {"join",
         {{"paths", "/a"}},
         Json{{"failure", "invalid args `paths` for command `plugin:path|op`: expected an array of texts"}}},
        {"basename", Json::object(),
         Json{{"failure",
               "invalid args `path` for command `plugin:path|op`: command plugin:path|op missing required "
               "key path"}}},
        {"resolve_directory", {{"path", "x"}}, "unknown"},  // needs the folders: answered below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.op} + " " + c.args.dump());
        EXPECT_EQ(run(c.op, c.args), c.answer);
    }
}

TEST(PathOperations, ResolveDirectoryGivesAFolderAndStaysInsideIt) {
    // No user-dirs settings below this configuration home: only the program folders are set.
    const Paths paths =
        Paths::from_env({{"HOME", "/h"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_CONFIG_HOME", "/nowhere"}}, "a.b.c");
    struct Case {
        Json args;
        Json answer;
    };
    // A path may use ".." as long as it ends up inside: "opened/./x/../y.pdf" becomes
    // opened/y.pdf, while "a/../../b" has one ".." too many and is refused. A null path counts as
    // absent. Home is refused as a name although HOME is set, whereas Download is a known name
    // without a folder here, so their failures differ.
    const Case cases[] = {
        {{{"directory", "AppCache"}}, "/c/a.b.c"},
        {{{"directory", "AppCache"}, {"path", nullptr}}, "/c/a.b.c"},
        {{{"directory", "AppCache"}, {"path", "opened"}}, "/c/a.b.c/opened"},
        {{{"directory", "AppCache"}, {"path", "opened/./x/../y.pdf"}}, "/c/a.b.c/opened/y.pdf"},
        {{{"directory", "AppCache"}, {"path", "a/../../b"}},
         Json{{"failure", "the path must stay inside the folder"}}},
        {{{"directory", "AppCache"}, {"path", ".."}},
         Json{{"failure", "the path must stay inside the folder"}}},
        {{{"directory", "AppCache"}, {"path", "/etc"}},
         Json{{"failure", "the path must stay inside the folder"}}},
        {{{"directory", "Download"}}, Json{{"failure", "the folder Download is not set"}}},
        {{{"directory", "Home"}},
         Json{{"failure",
               "invalid args `directory` for command `plugin:path|op`: expected AppCache, Download, Document "
               "or "
               "Desktop"}}},
        {{{"directory", 3}},
         Json{{"failure",
               "invalid args `directory` for command `plugin:path|op`: expected text, found a number"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        auto answer = resolve_directory(Args{"plugin:path|op", c.args}, paths);
        // There is no "unknown" outcome here, since resolve_directory returns a Result directly.
        const Json got = answer.ok() ? answer.value() : Json{{"failure", answer.failure().text}};
        EXPECT_EQ(got, c.answer);
    }
}

}  // namespace
}  // namespace app
