/*
 * Checks how Paths works out the program's own folders and the user's download, document and
 * desktop folders. Most tests hand from_env a literal environment, so the process's own variables
 * play no part; the last one reads the real environment. User folders come from a user-dirs.dirs
 * file in the configuration home, which the tests write into a temporary folder. The getters and
 * folder_variable lead to the same values and are held to the same expectations.
 */
#include "framework/paths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "temp_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first because an ofstream does not make them; the .config case below
// needs this.
void write_file(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream{file} << text;
}

constexpr const char* id = "app.quorvane.desktop";

TEST(Paths, ProgramFoldersFollowXdgVariablesElseTheHomeFolder) {
    struct Case {
        const char* name;
        Environment env;
        std::string config, data, cache;
    };
    // The trailing slashes in "/x/data/" and "/home/ada/" must not double up in the result.
    const Case cases[] = {
        {"fallbacks",
         {{"HOME", "/home/ada"}},
         "/home/ada/.config/app.quorvane.desktop",
         "/home/ada/.local/share/app.quorvane.desktop",
         "/home/ada/.cache/app.quorvane.desktop"},
        {"xdg set",
         {{"HOME", "/home/ada"},
          {"XDG_CONFIG_HOME", "/x/conf"},
          {"XDG_DATA_HOME", "/x/data/"},
          {"XDG_CACHE_HOME", "/x/cache"}},
         "/x/conf/app.quorvane.desktop",
         "/x/data/app.quorvane.desktop",
         "/x/cache/app.quorvane.desktop"},
        // Relative and empty values are invalid by the base-directory rules and ignored.
        {"relative or empty ignored",
         {{"HOME", "/home/ada/"},
          {"XDG_CONFIG_HOME", "conf"},
          {"XDG_DATA_HOME", ""},
          {"XDG_CACHE_HOME", "./c"}},
         "/home/ada/.config/app.quorvane.desktop",
         "/home/ada/.local/share/app.quorvane.desktop",
         "/home/ada/.cache/app.quorvane.desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Paths p = Paths::from_env(c.env, id);
        EXPECT_EQ(p.config_dir(), c.config);
        EXPECT_EQ(p.data_dir(), c.data);
        EXPECT_EQ(p.cache_dir(), c.cache);
        EXPECT_EQ(p.folder_variable("$APPCACHE"), c.cache);
    }
}

TEST(Paths, UserFoldersFollowTheUserDirsSettings) {
    using Opt = std::optional<std::string>;
    struct Case {
        const char* name;
        const char* file;  // user-dirs.dirs, or nullptr for none
        Opt download, document, desktop;
    };
    // Two ways of lacking a setting must stay apart: a desktop set to $HOME is switched off and
    // gives nothing, while a missing or malformed desktop line falls back to $HOME/Desktop.
    // Download and document have no such fallback. An escaped quote stays in the value as a plain
    // quote, and a trailing slash is dropped.
    const Case cases[] = {
        {"the usual file",
         "# written by xdg-user-dirs-update\n"
         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
         "/h/Downloads", "/h/Documents", "/h/Desktop"},
        {"absolute values, blanks, escapes and a trailing slash",
         "  XDG_DOWNLOAD_DIR = \"/data/my \\\"dl\\\"/\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Files/Docs\"\n"
         "XDG_DESKTOP_DIR=\"/srv/desk\"\n",
         "/data/my \"dl\"", "/h/Files/Docs", "/srv/desk"},
        {"no file: only the desktop has a fallback", nullptr, std::nullopt, std::nullopt, "/h/Desktop"},
        {"set to the home folder turns a folder off",
         "XDG_DOWNLOAD_DIR=\"$HOME\"\nXDG_DOCUMENTS_DIR=\"$HOME/\"\nXDG_DESKTOP_DIR=\"$HOME\"\n",
         std::nullopt, std::nullopt, std::nullopt},
        {"malformed lines are ignored",
         "XDG_DOWNLOAD_DIR=$HOME/Downloads\n"     // not quoted
         "XDG_DOCUMENTS_DIR=\"relative/docs\"\n"  // neither $HOME nor absolute
         "XDG_DESKTOP_DIR=\"$HOMEDesk\"\n"        // $HOME glued to a name
         "XDG_MUSIC_DIR=\"$HOME/Music\n",         // unterminated
         std::nullopt, std::nullopt, "/h/Desktop"},
        {"the last of repeated lines wins", "XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"\n",
         "/h/b", std::nullopt, "/h/Desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the row without a file does not find one written earlier.
        TempDir tmp;
        if (c.file != nullptr) write_file(tmp.path / "user-dirs.dirs", c.file);
        // The settings are found through XDG_CONFIG_HOME, so HOME can be the short literal /h that
        // the expected paths start with.
        const Paths p = Paths::from_env({{"HOME", "/h"}, {"XDG_CONFIG_HOME", tmp.path.string()}}, id);
        EXPECT_EQ(p.download_dir(), c.download);
        EXPECT_EQ(p.document_dir(), c.document);
        EXPECT_EQ(p.desktop_dir(), c.desktop);
        EXPECT_EQ(p.folder_variable("$DOWNLOAD"), c.download);
        EXPECT_EQ(p.folder_variable("$DOCUMENT"), c.document);
        EXPECT_EQ(p.folder_variable("$DESKTOP"), c.desktop);
    }
}

// With XDG_CONFIG_HOME unset, the file is looked for in .config below HOME, and $HOME inside it
// expands to that same folder.
TEST(Paths, SettingsAreReadFromTheDefaultConfigurationHome) {
    TempDir tmp;
    write_file(tmp.path / ".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\n");
    const Paths p = Paths::from_env({{"HOME", tmp.path.string()}}, id);
    EXPECT_EQ(p.download_dir(), (tmp.path / "Fetched").string());
    EXPECT_EQ(p.home_dir(), tmp.path.string());
}

TEST(Paths, UnknownFolderVariablesResolveToNothing) {
    const Paths p = Paths::from_env({{"HOME", "/h"}}, id);
    // Names must match whole, with the dollar sign and in capitals; $HOME is not accepted even
    // though the home folder is known.
    for (const char* name : {"$HOME", "$APPDATA", "DOWNLOAD", "", "$download"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(p.folder_variable(name), std::nullopt);
    }
}

TEST(Paths, FromTheProcessEnvironment) {
    TempDir tmp;
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", tmp.path.c_str(), 1), 0);
    const Paths p = Paths::from_environment(id);
    ::unsetenv("XDG_CACHE_HOME");
    // The variable is already unset here, so this also shows that p took the value when it was
    // built.
    EXPECT_EQ(p.cache_dir(), (tmp.path / id).string());
    EXPECT_FALSE(p.home_dir().empty());
}

}  // namespace
}  // namespace app
