/*
 * Runs the file plug-in's operations on real folders in a temporary home. A request goes from
 * write or call through is_allowed, with the built grant table, the window's label and the picked
 * paths, and reaches the plug-in's handle only if that agrees; a refusal comes back as a failure
 * ending in "not allowed". The tests then mostly look at the disk directly, to see what was
 * written and that nothing else was. SetUp has to run first, as it makes the folders and builds
 * the paths that the check uses.
 */
#include "plugins/fs.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>

#include "framework/application.hpp"
#include "framework/manifest.hpp"
#include "temp_dir.hpp"

namespace app::plugins {
namespace {

namespace files = std::filesystem;

// A file that cannot be opened reads as an empty text, so a missing file fails a comparison with
// expected bytes.
std::string read_text(const files::path& p) {
    std::ifstream in{p};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Real folders in a temporary home, the program's real grant table, and the plug-in behind the
// same check the framework makes before any operation runs.
class FileAccess : public ::testing::Test {
protected:
    // Declared first because root_ is initialised from it; it is also destroyed last, after the
    // members that refer to its folders.
    TempDir temp_;
    files::path root_ = temp_.path;
    files::path home_, downloads_, elsewhere_;
    // Holds a value built from an empty environment until SetUp knows the home folder and replaces
    // it.
    Paths paths_ = Paths::from_env({}, "x");
    // Read anew by each call, so a pick added in the middle of a test counts from the next
    // operation on.
    std::vector<PickedPath> picked_;
    Plugin plugin_ = fs();

    void SetUp() override {
        home_ = root_ / "home";
        downloads_ = home_ / "Downloads";
        elsewhere_ = root_ / "elsewhere";
        files::create_directories(downloads_ / "deep" / "er");
        files::create_directories(elsewhere_);
        files::create_directories(home_ / ".config");
        // The XDG file that names the user's folders; it ties the download folder to this home
        // instead of the machine's own.
        std::ofstream{home_ / ".config" / "user-dirs.dirs"} << "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n";
        paths_ = Paths::from_env({{"HOME", home_.string()}}, "app.quorvane.desktop");
    }

    Result<Json> call(const std::string& op, Json args, const std::string& label = "main") {
        // Built on the first call and shared by all tests of the process.
        static const GrantTable grants = build_app_context().grants;
        // For mkdir the key is "plugin:fs|mkdir"; the plug-in itself gets the bare operation name.
        const std::string key = "plugin:fs|" + op;
        // Has to come before the call is built, because args is moved into it there.
        if (!is_allowed(grants, label, key, args, ScopeContext{&paths_, picked_}))
            return Failure{key + " not allowed"};
        ShellApp shell{AppContext{}, paths_};
        // The responder writes to this local by reference, so the plug-in must answer before
        // handle returns. The check below fails when no answer has come by then.
        std::optional<Result<Json>> answer;
        CommandCall c{key, std::move(args), label,
                      Responder{[&answer](Result<Json> r) { answer = std::move(r); }}};
        EXPECT_TRUE(plugin_.handle(shell, op, c));
        EXPECT_TRUE(answer.has_value());
        return answer ? *answer : Result<Json>{Failure{"no answer"}};
    }

    // Sends the bytes as a list of numbers, "ab" as 97 and 98. Where char is signed, a byte above
    // 127 would turn negative, so the text should be ASCII; the test with a check mark uses the
    // "write" operation, which takes a string.
    Result<Json> write(const files::path& p, const std::string& text, const std::string& label = "main") {
        return call("write_file",
                    {{"path", p.string()}, {"data", Json(std::vector<int>(text.begin(), text.end()))}},
                    label);
    }
};

TEST_F(FileAccess, WritesOnlyInsideTheScopesAfterResolvingLinksAndDots) {
    files::create_symlink(elsewhere_, downloads_ / "out");                // a link that leaves the scope
    files::create_symlink(downloads_ / "deep", elsewhere_ / "in");        // a link into the scope
    files::create_symlink(elsewhere_ / "gone", downloads_ / "dangling");  // pointing nowhere
    struct Case {
        files::path path;
        bool allowed;
        files::path lands;  // where the bytes must end up when allowed
    };
    // The place a path leads to decides, not its spelling: elsewhere/in/d.txt is allowed because
    // the link ends in Downloads/deep. Downloads/missing/../i.txt is refused although cancelling
    // the dots as text would give Downloads/i.txt. Writing to the dangling link would create
    // elsewhere/gone.
    const Case cases[] = {
        {downloads_ / "a.txt", true, downloads_ / "a.txt"},
        {downloads_ / "deep" / "er" / "b.txt", true, downloads_ / "deep" / "er" / "b.txt"},
        {downloads_ / "deep" / ".." / "c.txt", true, downloads_ / "c.txt"},
        {elsewhere_ / "in" / "d.txt", true, downloads_ / "deep" / "d.txt"},
        {elsewhere_ / "e.txt", false, {}},
        {downloads_ / ".." / "f.txt", false, {}},
        {downloads_ / "deep" / ".." / ".." / "g.txt", false, {}},
        {downloads_ / "out" / "h.txt", false, {}},
        {downloads_ / "dangling", false, {}},
        {downloads_ / "missing" / ".." / "i.txt", false, {}},
        {"relative/j.txt", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto answer = write(c.path, "bytes");
        if (c.allowed) {
            ASSERT_TRUE(answer.ok()) << answer.failure().text;
            // Read at the place where the bytes should land, which differs from the path asked for
            // in the dot and link cases.
            EXPECT_EQ(read_text(c.lands), "bytes");
        } else {
            ASSERT_FALSE(answer.ok());
            // The exact text shows that the check in call refused, before the plug-in ran.
            EXPECT_EQ(answer.failure().text, "plugin:fs|write_file not allowed");
        }
    }
    // Nothing reached the folder outside, not even through the link, and the links stay links.
    EXPECT_EQ(std::distance(files::directory_iterator{elsewhere_}, files::directory_iterator{}), 1);
    EXPECT_TRUE(files::is_symlink(downloads_ / "dangling"));
    // Downloads/../f.txt would have landed here.
    EXPECT_FALSE(files::exists(root_ / "home" / "f.txt"));
}

TEST_F(FileAccess, OnlyTheMainWindowMayTouchFiles) {
    for (const char* label : {"panel", "quickadd", "other"}) {
        SCOPED_TRACE(label);
        // The main window may write in this folder, so the label alone causes the refusal.
        EXPECT_FALSE(write(downloads_ / "x.txt", "x", label).ok());
        EXPECT_FALSE(call("mkdir", {{"path", (downloads_ / "n").string()}}, label).ok());
    }
    EXPECT_FALSE(files::exists(downloads_ / "x.txt"));
}

TEST_F(FileAccess, PickedPathsAreAllowedForTheRun) {
    files::create_directories(elsewhere_ / "folder" / "sub");
    // Refused first, to show that the pick below is what opens the path.
    EXPECT_FALSE(write(elsewhere_ / "saved.csv", "a").ok());

    picked_.push_back({(elsewhere_ / "saved.csv").string(), false});  // a save dialog's answer
    EXPECT_TRUE(write(elsewhere_ / "saved.csv", "a").ok());
    // A picked file opens just its own path, not the others in its folder.
    EXPECT_FALSE(write(elsewhere_ / "sibling.csv", "a").ok());

    // Without recursive, a picked folder covers what lies directly in it and stops at its
    // subfolders.
    picked_.push_back({(elsewhere_ / "folder").string(), false});
    EXPECT_TRUE(write(elsewhere_ / "folder" / "direct.txt", "a").ok());
    EXPECT_FALSE(write(elsewhere_ / "folder" / "sub" / "nested.txt", "a").ok());

    // Nothing but the flag changes, so the nested write that was just refused must now pass.
    picked_.back().recursive = true;
    EXPECT_TRUE(write(elsewhere_ / "folder" / "sub" / "nested.txt", "a").ok());
    EXPECT_TRUE(call("mkdir", {{"path", (elsewhere_ / "folder" / "x" / "y").string()},
                               {"options", {{"recursive", true}}}})
                    .ok());
    EXPECT_TRUE(files::is_directory(elsewhere_ / "folder" / "x" / "y"));
}

TEST_F(FileAccess, ReplacesWholeFilesAndKeepsTheirMode) {
    const files::path file = downloads_ / "notes.md";
    // Longer than the text that follows, so bytes left over from it would show in the comparison.
    ASSERT_TRUE(write(file, "first version, rather long").ok());
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(call("write", {{"path", file.string()}, {"data", "second ✓"}}).ok());
    EXPECT_EQ(read_text(file), "second ✓");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mode was narrowed to 0600 between the writes; a replacement made with a default mode
    // would differ. The mask drops the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(
        call("write", {{"path", file.string()}, {"data", " + more"}, {"options", {{"append", true}}}}).ok());
    EXPECT_EQ(read_text(file), "second ✓ + more");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(files::directory_iterator{downloads_}, files::directory_iterator{}),
              2);  // deep, notes.md
}

TEST_F(FileAccess, FailuresAreTextsAndLeaveNothingBehind) {
    files::create_directories(downloads_ / "a-folder");
    struct Case {
        const char* op;
        Json args;
        std::string starts_with;
    };
    // The cases cover a target that is a folder, a missing parent, a number too large for a byte,
    // no data at all, a folder that already exists and a parent that mkdir may not make without
    // recursive.
    const Case cases[] = {
        {"write_file", {{"path", (downloads_ / "a-folder").string()}, {"data", {1}}}, "cannot write "},
        {"write_file", {{"path", (downloads_ / "no" / "x.txt").string()}, {"data", {1}}}, "cannot write "},
        {"write_file", {{"path", (downloads_ / "x.bin").string()}, {"data", {256}}}, "invalid args"},
        {"write_file", {{"path", (downloads_ / "x.bin").string()}}, "invalid args"},
        {"mkdir", {{"path", (downloads_ / "a-folder").string()}}, "cannot create "},
        {"mkdir", {{"path", (downloads_ / "p" / "q").string()}}, "cannot create "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        auto answer = call(c.op, c.args);
        ASSERT_FALSE(answer.ok());
        // rfind from position 0 can match at the start only, which makes it a prefix test. The
        // rest of the text is left open, and the whole of it is printed on failure.
        EXPECT_EQ(answer.failure().text.rfind(c.starts_with, 0), 0u) << answer.failure().text;
    }
    EXPECT_EQ(std::distance(files::directory_iterator{downloads_}, files::directory_iterator{}),
              2);  // deep, a-folder
}

TEST_F(FileAccess, NamesUpToTheLongestTheFolderAllows) {
    // 247 leaves room for eight more bytes below the limit of 255, 248 for seven and 255 for none,
    // so a temporary name made by lengthening the file's own would fail at some of these.
    for (std::size_t length : {200u, 247u, 248u, 255u}) {
        SCOPED_TRACE(length);
        const files::path file = downloads_ / std::string(length, 'n');
        // The message repeats the write to get its text, but is evaluated only when the first
        // attempt has failed.
        ASSERT_TRUE(write(file, "whole").ok()) << write(file, "whole").failure().text;
        ASSERT_TRUE(
            call("write", {{"path", file.string()}, {"data", "+"}, {"options", {{"append", true}}}}).ok());
        EXPECT_EQ(read_text(file), "whole+");
        // Removed so that the count at the end finds nothing but "deep", unless a temporary file
        // was left.
        files::remove(file);
    }
    EXPECT_FALSE(write(downloads_ / std::string(256, 'n'), "x").ok());
    EXPECT_EQ(std::distance(files::directory_iterator{downloads_}, files::directory_iterator{}), 1);  // deep
}

TEST_F(FileAccess, AppendingToANamedPipeIsRefusedAtOnce) {
    const files::path pipe = downloads_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Nobody reads it: opening it for writing would wait for ever.
    auto pending = std::async(std::launch::async, [&] {
        return call("write", {{"path", pipe.string()}, {"data", "x"}, {"options", {{"append", true}}}});
    });
    // The write runs on its own thread so that one that blocks fails the test after five seconds
    // instead of hanging it.
    if (pending.wait_for(std::chrono::seconds{5}) != std::future_status::ready) {
        ADD_FAILURE() << "the write waits for a reader";
        int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // lets the stuck open go on
        // The reader stays open until the write is over. Returning with the write still stuck
        // would hang, since the future of std::async waits in its destructor.
        pending.wait();
        ::close(reader);
        return;
    }
    auto answer = pending.get();
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.failure().text, "cannot write " + pipe.string() + ": not a regular file");
    // The pipe must still be there, neither removed nor replaced by a regular file.
    EXPECT_TRUE(files::is_fifo(pipe));
}

TEST_F(FileAccess, FoldersAndExistence) {
    // A missing path inside the scope is a successful answer of false, not a failure.
    EXPECT_EQ(call("exists", {{"path", (downloads_ / "n").string()}}).value(), false);
    ASSERT_TRUE(call("mkdir", {{"path", (downloads_ / "n").string()}}).ok());
    EXPECT_EQ(call("exists", {{"path", (downloads_ / "n").string()}}).value(), true);
    // With recursive an existing folder is accepted, while a plain mkdir on one fails with "cannot
    // create".
    ASSERT_TRUE(
        call("mkdir", {{"path", (downloads_ / "n").string()}, {"options", {{"recursive", true}}}}).ok());
    ASSERT_TRUE(
        call("mkdir", {{"path", (downloads_ / "n" / "o" / "p").string()}, {"options", {{"recursive", true}}}})
            .ok());
    EXPECT_TRUE(files::is_directory(downloads_ / "n" / "o" / "p"));
    EXPECT_FALSE(call("exists", {{"path", (elsewhere_).string()}}).ok());  // outside: refused, not "false"
}

}  // namespace
}  // namespace app::plugins
