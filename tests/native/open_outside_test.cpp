/*
 * Checks how links and files are handed to the desktop's opener, mostly by starting real processes
 * that are small shell scripts in a temporary folder. The first tests cover the pure parts:
 * cleaning AppImage entries out of an environment and listing the openers to try. The fixture then
 * puts its own folder on PATH, writes a script named like an opener, calls open_outside_in and
 * waits for the script's record file to see which arguments and environment arrived. The record is
 * written by another process after the call has returned, so each check on it has to wait.
 */
#include "desk/open_outside.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.hpp"

namespace app::outside {
namespace {

namespace fs = std::filesystem;

// Makes missing parent folders and replaces an existing file. The stream is a temporary that
// closes at the end of its statement, so a script written this way is complete before it is run.
void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream{p} << text;
}

// A stand-in opener that records its arguments (one per line) and its environment.
void stub_program(const fs::path& dir, const std::string& name, const fs::path& record) {
    // The record is written under a temporary name and moved into place last, so once it exists it
    // is whole and the .env file beside it is finished too. Tools are called by full path because
    // the tests' PATH does not lead to them.
    write_file(dir / name, "#!/bin/sh\n{ echo \"" + name +
                               "\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + record.string() +
                               ".tmp'\n/usr/bin/env > '" + record.string() + ".env'\n/bin/mv '" +
                               record.string() + ".tmp' '" + record.string() + "'\n");
    // Includes the execute right, without which the script could not be started.
    fs::permissions(dir / name, fs::perms::owner_all);
}

std::vector<std::string> wait_for_lines(const fs::path& record) {
    // Waits up to 200 times 20 ms, about four seconds. If the record never appears the result is
    // an empty list, which fails the caller's comparison.
    for (int i = 0; i < 200 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in{record};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StripAppdirEntries, KeepsShortensOrDrops) {
    struct Case {
        const char* value;
        // Empty means the variable is to be removed; an empty string means it stays with an empty
        // value, as the case with "" shows.
        std::optional<std::string> expected;
    };
    const std::string appdir = "/tmp/.mount_q";
    // A value changes only if some entry lies inside the AppImage folder.
    // ":/tmp/.mount_q/bin::/bin:" has one such entry, so it is rebuilt without it and without its
    // three empty entries, leaving "/bin"; "/usr/bin::/bin:" has none and keeps its empty ones.
    const Case cases[] = {
        {"/tmp/.mount_q/usr/bin:/usr/bin", "/usr/bin"},
        {"/tmp/.mount_q/usr/lib:/tmp/.mount_q/lib", std::nullopt},
        {"/tmp/.mount_q", std::nullopt},                                 // the folder itself counts as inside
        {"/tmp/.mount_qx/bin:/usr/bin", "/tmp/.mount_qx/bin:/usr/bin"},  // a sibling with the same start
        {"/usr/bin::/bin:", "/usr/bin::/bin:"},                          // untouched: empty entries stay
        {":/tmp/.mount_q/bin::/bin:", "/bin"},                           // touched: empty entries go
        {"en_US.UTF-8", "en_US.UTF-8"},
        {"", ""},
        {"/tmp//.mount_q/share/", std::nullopt},   // compared as paths, not as text
        {"\xff\xfe:/tmp/.mount_q/x", "\xff\xfe"},  // raw bytes pass through
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(strip_appdir_entries("V", c.value, appdir), c.expected);
    }
}

TEST(HostCommand, CleansTheEnvironmentOnlyAsAnAppImage) {
    // Covers three fates: PATH and XDG_DATA_DIRS lose one entry, LD_LIBRARY_PATH goes because its
    // sole entry is inside the folder, and APPIMAGE, APPDIR, ARGV0, OWD, GDK_BACKEND and GTK_THEME
    // go by name.
    const EnvEntries appimage = {
        "PATH=/tmp/.mount_q/usr/bin:/usr/bin",
        "LD_LIBRARY_PATH=/tmp/.mount_q/usr/lib",
        "APPIMAGE=/home/u/Quorvane.AppImage",
        "APPDIR=/tmp/.mount_q",
        "ARGV0=Quorvane.AppImage",
        "OWD=/home/u",
        "GDK_BACKEND=x11",
        "GTK_THEME=Adwaita",
        "LANG=de_DE.UTF-8",
        "XDG_DATA_DIRS=/tmp/.mount_q/usr/share:/usr/share",
        "gdk_backend=kept, names are case-sensitive",
    };
    auto command = host_command("xdg-open", appimage);
    // A missing env tells the starter to inherit everything, so having a value here is itself part
    // of the result.
    ASSERT_TRUE(command.env.has_value());
    // The comparison is ordered: what survives keeps its place from the input.
    EXPECT_EQ(*command.env, (EnvEntries{"PATH=/usr/bin", "LANG=de_DE.UTF-8", "XDG_DATA_DIRS=/usr/share",
                                        "gdk_backend=kept, names are case-sensitive"}));

    // APPIMAGE without APPDIR is not an AppImage: everything is inherited.
    EXPECT_FALSE(host_command("xdg-open", EnvEntries{"APPIMAGE=/x", "PATH=/usr/bin"}).env.has_value());
    // APPDIR alone is not enough either. Both variables must be present, but they may be empty, as
    // the next check shows.
    EXPECT_FALSE(appimage_dir(EnvEntries{"APPDIR=/x"}).has_value());
    EXPECT_EQ(appimage_dir(EnvEntries{"APPIMAGE=", "APPDIR="}), std::optional<std::string>{""});
}

TEST(OpenerCandidates, InOrderWithTheAppImagesOwnLast) {
    // Outside an AppImage there are two openers to try; gio needs the extra word "open" before the
    // target.
    auto plain = opener_candidates("https://x", EnvEntries{"PATH=/usr/bin"});
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].program, "xdg-open");
    EXPECT_EQ(plain[0].args, std::vector<std::string>{"https://x"});
    EXPECT_EQ(plain[1].program, "gio");
    EXPECT_EQ(plain[1].args, (std::vector<std::string>{"open", "https://x"}));

    auto appimage =
        opener_candidates("mailto:", EnvEntries{"APPIMAGE=/a", "APPDIR=/tmp/m", "PATH=/tmp/m/bin"});
    ASSERT_EQ(appimage.size(), 3u);
    // Given by full path inside APPDIR, so it is found even though the cleaned PATH no longer
    // leads there.
    EXPECT_EQ(appimage[2].program, "/tmp/m/usr/bin/xdg-open");
    // An empty list, not a missing one: the opener starts with no variables instead of inheriting
    // the AppImage's.
    EXPECT_EQ(appimage[2].env, EnvEntries{});  // PATH held only AppImage folders
}

class OpenOutside : public ::testing::Test {
protected:
    // Has to stay the first member, because the paths below are built from it in order of
    // declaration.
    TempDir root;
    fs::path cache = root.path / "cache";
    fs::path bin = root.path / "bin";
    fs::path record = root.path / "record";
    // Empty if PATH was not set at all, in which case TearDown removes it again instead of setting
    // it to "".
    std::optional<std::string> saved_path;
    // Outside an AppImage the opener inherits the process's own environment, so the stand-ins are
    // put on the process's PATH.
    EnvEntries env() const { return process_environment(); }
    // PATH is replaced, not extended, so a real xdg-open or gio on the machine cannot be started
    // by mistake.
    void SetUp() override {
        fs::create_directories(cache / "exports");
        fs::create_directories(bin);
        if (const char* p = std::getenv("PATH")) saved_path = p;
        ::setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override {
        if (saved_path)
            ::setenv("PATH", saved_path->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
};

TEST_F(OpenOutside, AllowedUrlsOpenAsGivenWithoutLookingFurther) {
    stub_program(bin, "xdg-open", record);
    const char* urls[] = {"https://example.com/a?b=c d", "mailto:", "http://localhost:5173/",
                          "http://localhost:", "https://'; rm -rf ~; '"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        // A record left from the previous round would end the wait at once with the wrong text.
        fs::remove(record);
        // The cache folder does not exist, so success shows that it is not consulted for such a
        // URL.
        auto answer = open_outside_in(url, "/nonexistent/cache", env());
        ASSERT_TRUE(answer.ok()) << answer.failure().text;
        EXPECT_TRUE(answer->is_null());
        // One argument, passed on byte for byte with no shell in between.
        EXPECT_EQ(wait_for_lines(record), (std::vector<std::string>{"xdg-open", url}));
    }
}

// What does not match a URL form is resolved as a path, links and dots included, and must end up
// in the cache folder. A link from outside that leads in is accepted, and one from inside that
// leads out is refused.
TEST_F(OpenOutside, OtherTargetsAreTakenAsPathsInsideTheCacheFolder) {
    stub_program(bin, "xdg-open", record);
    TempDir outside;
    write_file(cache / "exports" / "review.html", "<p>");
    write_file(outside.path / "secret.txt", "s");
    fs::create_symlink(cache / "exports" / "review.html", outside.path / "link-in");  // resolves inside
    fs::create_symlink(outside.path / "secret.txt", cache / "exports" / "link-out");  // resolves outside
    // Its name starts with the cache folder's name, so a check that merely compared text would let
    // it through.
    fs::create_directories(root.path / "cache-sibling");
    // Taken from the system at run time, so the expected text matches the C library's own wording.
    const std::string missing = std::strerror(ENOENT);

    struct Case {
        std::string target;
        std::string failure;  // empty: opens
    };
    // Capital HTTPS, http to another host, localhost without the colon and file: are not accepted
    // as URLs. They are looked up as file names instead, and since no such files exist the answer
    // is "no such file", not "not allowed".
    const Case cases[] = {
        {(cache / "exports" / "review.html").string(), ""},
        {cache.string(), ""},  // the folder itself counts as inside
        {(outside.path / "link-in").string(), ""},
        {(cache / "exports" / "link-out").string(), "not allowed"},
        {outside.path.string(), "not allowed"},
        {(cache / ".." / "cache-sibling").string(), "not allowed"},
        {(root.path / "cache-sibling").string(), "not allowed"},
        {(cache / "exports" / "gone.html").string(), missing},
        {"HTTPS://example.com", missing},
        {"http://example.com/", missing},
        {"http://localhost", missing},
        {"file:///etc/passwd", missing},
        {"", missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        fs::remove(record);
        auto answer = open_outside_in(c.target, cache.string(), env());
        if (c.failure.empty()) {
            ASSERT_TRUE(answer.ok()) << answer.failure().text;
            // The text as given is handed on, not the resolved path.
            EXPECT_EQ(wait_for_lines(record), (std::vector<std::string>{"xdg-open", c.target}));
        } else {
            ASSERT_FALSE(answer.ok());
            EXPECT_EQ(answer.failure().text, c.failure);
        }
    }
}

// A folder that cannot be resolved is answered with a failure carrying the system's text; no
// exception leaves the call.
TEST_F(OpenOutside, ACacheFolderThatDoesNotExistFailsWithTheSystemsMessage) {
    auto answer = open_outside_in((root.path / "x").string(), (root.path / "no-cache").string(), env());
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.failure().text, std::strerror(ENOENT));
}

TEST_F(OpenOutside, FallsBackToGioThenFailsWithTheLastMessage) {
    // Only gio exists on the PATH, so starting xdg-open fails and the next candidate gets its
    // turn.
    stub_program(bin, "gio", record);
    auto answer = open_outside_in("https://example.com", cache.string(), env());
    ASSERT_TRUE(answer.ok()) << answer.failure().text;
    EXPECT_EQ(wait_for_lines(record), (std::vector<std::string>{"gio", "open", "https://example.com"}));

    // Now no candidate can be started, and the caller gets the reason the last one gave. This
    // needs the call to learn whether a program started, though not how it ended.
    fs::remove(bin / "gio");
    auto none = open_outside_in("https://example.com", cache.string(), env());
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.failure().text, std::strerror(ENOENT));
}

TEST_F(OpenOutside, AsAnAppImageTheOpenerSeesACleanedEnvironment) {
    fs::path appdir = root.path / "mount";
    fs::create_directories(appdir / "usr" / "bin");
    fs::create_directories(appdir / "usr" / "lib");
    stub_program(bin, "xdg-open", record);
    // Passed in as a list, so the test process itself does not have to look like an AppImage.
    EnvEntries appimage = {"PATH=" + (appdir / "usr" / "bin").string() + ":" + bin.string(),
                           "LD_LIBRARY_PATH=" + (appdir / "usr" / "lib").string(),
                           "APPIMAGE=" + (root.path / "Q.AppImage").string(),
                           "APPDIR=" + appdir.string(),
                           "ARGV0=Q.AppImage",
                           "OWD=/",
                           "GDK_BACKEND=x11",
                           "GTK_THEME=Adwaita:dark",
                           "LANG=de_DE.UTF-8"};
    ASSERT_TRUE(open_outside_in("https://example.com", cache.string(), appimage).ok());
    // Also the signal that the .env file can be read, because the script writes it before moving
    // the record into place.
    ASSERT_FALSE(wait_for_lines(record).empty());
    std::ifstream in{record.string() + ".env"};
    std::stringstream text;
    text << in.rdbuf();
    // The newline in front lets the first variable be found by the same "\nNAME=" search as the
    // rest, and that search cannot match in the middle of a longer name.
    const std::string seen = "\n" + text.str();
    EXPECT_NE(seen.find("\nPATH=" + bin.string() + "\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("\nLANG=de_DE.UTF-8\n"), std::string::npos);
    for (const char* gone :
         {"LD_LIBRARY_PATH=", "APPIMAGE=", "APPDIR=", "ARGV0=", "OWD=", "GDK_BACKEND=", "GTK_THEME="}) {
        SCOPED_TRACE(gone);
        EXPECT_EQ(seen.find(std::string{"\n"} + gone), std::string::npos);
    }
}

TEST_F(OpenOutside, AsAnAppImageFallsBackToItsOwnOpener) {
    fs::path appdir = root.path / "mount";
    stub_program(appdir / "usr" / "bin", "xdg-open", record);
    // PATH points to a folder without openers, so xdg-open and gio both fail to start and the
    // third candidate, inside APPDIR, is used.
    EnvEntries appimage = {"PATH=" + bin.string(), "APPIMAGE=/q", "APPDIR=" + appdir.string()};
    ASSERT_TRUE(open_outside_in("mailto:a@b.c", cache.string(), appimage).ok());
    EXPECT_EQ(wait_for_lines(record), (std::vector<std::string>{"xdg-open", "mailto:a@b.c"}));
}

TEST_F(OpenOutside, NeverWaitsForTheOpener) {
    // An opener that takes its time: two calls both answer at once.
    write_file(bin / "xdg-open", "#!/bin/sh\n/bin/sleep 2\n");
    // The script sleeps for two seconds, so waiting for even one of the two calls would break the
    // one-second limit below.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(open_outside_in("https://a", cache.string(), env()).ok());
    EXPECT_TRUE(open_outside_in("https://b", cache.string(), env()).ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(OpenOutside, TheOpenerInheritsOnlyTheStandardStreams) {
    // A descriptor opened without close-on-exec, as a library or a just-accepted socket may be.
    int fds[2];
    // Plain pipe() sets no close-on-exec flag, so both ends would survive into the opener unless
    // the call closes them there.
    ASSERT_EQ(::pipe(fds), 0);
    // The script looks for the two descriptor numbers under its own /proc entry and prints those
    // that are open. The closing "checked" proves that it ran, so an empty record is not taken for
    // success.
    write_file(bin / "xdg-open",
               "#!/bin/sh\n{ for fd in " + std::to_string(fds[0]) + " " + std::to_string(fds[1]) +
                   "; do [ -e /proc/$$/fd/$fd ] && echo $fd; done; echo checked; } > '" + record.string() +
                   ".tmp'\n/bin/mv '" + record.string() + ".tmp' '" + record.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    ASSERT_TRUE(open_outside_in("https://a", cache.string(), env()).ok());
    // A leaked descriptor would add its number as a line before "checked".
    EXPECT_EQ(wait_for_lines(record), (std::vector<std::string>{"checked"}));
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
}  // namespace app::outside
