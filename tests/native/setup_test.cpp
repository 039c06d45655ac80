/*
 * Checks how the application registers itself as the handler of its URL scheme: the text of the
 * desktop entry, the quoting of its Exec path, when an AppImage gets a registration job, and what
 * carrying out a job does to files and programs. The environment and the program runner are passed
 * in as functions, so the tests supply a map and a recording lambda, and files go into a TempDir.
 * The last test covers the separate --quick-add argument.
 */
#include "lib/setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "desk/url_scheme.hpp"
#include "temp_dir.hpp"

namespace app::url_scheme {
namespace {

using Env = std::map<std::string, std::string>;

// The returned function refers to env without copying it, so the map must outlive it. A missing
// name gives nullptr, as getenv does, while an empty value gives "", which lets a case tell unset
// from empty.
GetEnv from(const Env& env) {
    return [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a
// difference in the comparison.
std::string read(const std::filesystem::path& p) {
    std::ifstream in{p, std::ios::binary};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text lives in a static string, so the returned pointer is good only until the next call.
// Each assertion calls it once and uses the result at once.
const char* entry_for(const char* exec) {
    static std::string text;
    text = std::string{"[Desktop Entry]\nType=Application\nName=Quorvane\nExec="} + exec +
           " %u\nTerminal=false\nMimeType=x-scheme-handler/quorvane;\nNoDisplay=true\n";
    return text.c_str();
}

TEST(HandlerEntryTest, SevenLinesByteForByte) {
    EXPECT_EQ(handler_entry("Quorvane", "/home/a/Apps/Quorvane-1.6.0.AppImage", {mime_type}),
              entry_for("\"/home/a/Apps/Quorvane-1.6.0.AppImage\""));
    // An empty name must still give the same Name line as the case above.
    EXPECT_EQ(handler_entry("", "/opt/q", {mime_type}), entry_for("\"/opt/q\""));
}

TEST(HandlerEntryTest, ExecArgumentKeepsOddPathsOneArgument) {
    // Two layers of escaping add up. Quoting puts a backslash before a quote, dollar sign,
    // backtick or backslash, then the desktop entry format doubles every backslash. A quote thus
    // gets two backslashes in front, and a single backslash becomes four. A percent sign is
    // doubled so that it is not read as a field code, and each invalid byte becomes U+FFFD.
    struct Case {
        std::string path;
        std::string exec;
    } cases[] = {
        {"/home/a/My Apps/Q.AppImage", "\"/home/a/My Apps/Q.AppImage\""},
        {"/tmp/a\"b", "\"/tmp/a\\\\\"b\""},
        {"/tmp/$HOME`x`", "\"/tmp/\\\\$HOME\\\\`x\\\\`\""},
        {"/tmp/back\\slash", "\"/tmp/back\\\\\\\\slash\""},
        {"/tmp/100%u", "\"/tmp/100%%u\""},
        {"/tmp/a\nExec=evil", "\"/tmp/a\\nExec=evil\""},
        {"/tmp/\xff\xfeq", "\"/tmp/\xef\xbf\xbd\xef\xbf\xbdq\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string exec = exec_argument(c.path);
        EXPECT_EQ(exec, c.exec);
        // A raw line feed would end the Exec line and turn the rest of the path into a key of its
        // own.
        EXPECT_EQ(exec.find('\n'), std::string::npos);
    }
}

TEST(AppImageJobTest, OnlyForAnAppImageWithAKnownExecutableName) {
    const std::optional<std::string> exe = "/tmp/.mount_Q/usr/bin/quorvane";
    // A job needs both APPIMAGE and APPDIR to be set, though APPDIR may be empty. XDG_DATA_HOME is
    // preferred over HOME, and with neither there is no folder and no job. The executable's name
    // must be known and valid UTF-8.
    struct Case {
        const char* name;
        Env env;
        std::optional<std::string> executable;
        std::optional<std::string> folder;  // nothing: no job
    } cases[] = {
        {"AppImage, data home set",
         {{"APPIMAGE", "/opt/Q.AppImage"},
          {"APPDIR", "/tmp/.mount_Q"},
          {"XDG_DATA_HOME", "/d"},
          {"HOME", "/h"}},
         exe,
         "/d/applications"},
        {"AppImage, data home from HOME",
         {{"APPIMAGE", "/opt/Q.AppImage"}, {"APPDIR", ""}, {"HOME", "/h"}},
         exe,
         "/h/.local/share/applications"},
        {"APPIMAGE without APPDIR is not an AppImage",
         {{"APPIMAGE", "/opt/Q.AppImage"}, {"HOME", "/h"}},
         exe,
         std::nullopt},
        {"no data folder", {{"APPIMAGE", "/opt/Q.AppImage"}, {"APPDIR", "/tmp/.mount_Q"}}, exe, std::nullopt},
        {"executable unknown",
         {{"APPIMAGE", "/opt/Q.AppImage"}, {"APPDIR", "/x"}, {"HOME", "/h"}},
         std::nullopt,
         std::nullopt},
        {"executable name not text",
         {{"APPIMAGE", "/opt/Q.AppImage"}, {"APPDIR", "/x"}, {"HOME", "/h"}},
         "/usr/bin/quor\xffvane",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto job = appimage_job("Quorvane", from(c.env), c.executable);
        ASSERT_EQ(job.has_value(), c.folder.has_value());
        if (!job) continue;
        EXPECT_EQ(job->applications_dir, *c.folder);
        EXPECT_EQ(job->file_name, "quorvane-handler.desktop");
        // The entry starts the AppImage file itself, not the executable inside the mount, because
        // that path is gone once the application exits.
        EXPECT_EQ(job->content, entry_for("\"/opt/Q.AppImage\""));
        EXPECT_EQ(job->mime_type, "x-scheme-handler/quorvane");
    }
}

TEST(RegisterUrlHandlerTest, WritesOnlyWhatChangedAndRunsBothProgramsEachTime) {
    TempDir dir;
    const auto folder = dir.path / "share" / "applications";
    std::vector<std::string> ran;
    RunProgram run = [&](const std::string& program, const std::vector<std::string>& args) {
        std::string line = program;
        for (const auto& a : args) line += " " + a;
        // Program and arguments are joined into one line, so the comparison covers the order of
        // the calls as well as their arguments.
        ran.push_back(line);
    };
    RegistrationJob job{folder.string(), "quorvane-handler.desktop",
                        handler_entry("Quorvane", "/opt/Q.AppImage", {mime_type}), mime_type};
    const auto file = folder / job.file_name;
    const std::vector<std::string> both = {
        "update-desktop-database " + folder.string(),
        "xdg-mime default quorvane-handler.desktop x-scheme-handler/quorvane"};

    // The test never creates the folder, so the first call has to make it before it can write the
    // entry.
    register_url_handler(job, run);
    EXPECT_EQ(read(file), job.content);
    EXPECT_EQ(ran, both);

    // Already current: not rewritten, but both programs run again.
    const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours{1};
    // Moving the time back an hour makes a rewrite show even where file times are coarse.
    std::filesystem::last_write_time(file, old_time);
    ran.clear();
    register_url_handler(job, run);
    EXPECT_EQ(std::filesystem::last_write_time(file), old_time);
    EXPECT_EQ(ran, both);

    // The AppImage moved: the entry follows it.
    job.content = handler_entry("Quorvane", "/home/a/Q.AppImage", {mime_type});
    ran.clear();
    register_url_handler(job, run);
    EXPECT_EQ(read(file), job.content);
    EXPECT_EQ(ran, both);
}

TEST(RegisterUrlHandlerTest, AFolderOrFileThatCannotBeMadeSkipsBothPrograms) {
    TempDir dir;
    // Two different failures are set up: a plain file where a parent folder is needed, and a
    // folder that already has the entry's file name, so the entry cannot be written.
    std::ofstream{dir.path / "blocker"} << "x";
    std::filesystem::create_directories(dir.path / "apps" / "quorvane-handler.desktop");
    std::vector<std::string> ran;
    RunProgram run = [&](const std::string& program, const std::vector<std::string>&) {
        ran.push_back(program);
    };
    register_url_handler(
        {(dir.path / "blocker" / "applications").string(), "quorvane-handler.desktop", "c", mime_type}, run);
    register_url_handler({(dir.path / "apps").string(), "quorvane-handler.desktop", "c", mime_type}, run);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(read(dir.path / "blocker"), "x");
}

TEST(SetupTest, QuickAddArgumentMatchesExactlyAnywhere) {
    // The whole argument must match, in any position including the first, so a suffix or other
    // letter case does not count.
    EXPECT_TRUE(asks_for_quick_add({"/usr/bin/quorvane", "--quick-add"}));
    EXPECT_TRUE(asks_for_quick_add({"--quick-add"}));
    EXPECT_TRUE(asks_for_quick_add({"/usr/bin/quorvane", "quorvane://x", "--quick-add"}));
    EXPECT_FALSE(asks_for_quick_add({"/usr/bin/quorvane", "--quick-add=1"}));
    EXPECT_FALSE(asks_for_quick_add({"/usr/bin/quorvane", "--QUICK-ADD"}));
    EXPECT_FALSE(asks_for_quick_add({}));
}

}  // namespace
}  // namespace app::url_scheme
